#pragma once

#include <string>

namespace platform {

class Engine;

// A brief message over whatever screen is up (why a greyed-out button does nothing). It lets
// taps through and goes by itself; a new message replaces the one shown.
// Long enough to read a short line; a message the player did not ask for stays longer.
inline constexpr float kNoticeSeconds = 1.6f;
void ShowNotice(Engine& engine, const std::string& message, float seconds = kNoticeSeconds);

// The node that shows it, under the persistent root, for tests and scripts.
inline constexpr const char* kNoticeNode = "notice";

}  // namespace platform
