#pragma once

#include <optional>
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

// The value as a 32-bit integer when it is a JSON integer in that range: never a truth
// value, a fraction, or a giant wrapped around.
std::optional<int> Int32Of(const nlohmann::ordered_json& value);

}  // namespace platform
