#pragma once

#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Far beyond any layout the game writes or ships, and shallow enough that copying or
// destroying a value can never exhaust the stack.
constexpr int kMaxJsonDepth = 64;

class JsonTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// JSON from outside the program (settings, saves): throws JsonTextError for text that is not
// JSON (invalid UTF-8 included) or nests deeper than kMaxJsonDepth.
nlohmann::ordered_json ParseJsonText(std::string_view text);

}  // namespace platform
