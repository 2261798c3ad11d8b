#pragma once

#include <optional>
#include <string>

namespace title {

// A new device id: a version-4 UUID text (122 random bits from the operating system's random
// source, lowercase hex). Nullopt when the random source cannot be read.
std::optional<std::string> NewDeviceId();

// True for a UUID text of the form above (any version), as a stored device id must be.
bool IsDeviceId(const std::string& text);

}  // namespace title
