#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// A file handed to the game from outside (a replay, a save code): a regular file of at most
// `maxBytes`, read whole; nullopt with a reason otherwise. Every such read goes through here.
std::optional<std::string> ReadOutsideFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                           std::string& error);

}  // namespace platform
