#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace autoplay {

// What must hold of the run state at every step of a long game. Checked over the state the
// game reports to scripts ("PlayerData", "GameData"), so the bot sees what a test would.
class Invariants {
public:
    // Appends one line per broken rule to `violations`, each starting with `where`.
    void Check(const nlohmann::ordered_json& state, const std::string& where, std::vector<std::string>& violations);
    int checks() const { return checked; }

private:
    int checked = 0;
    long long highestOfferPoint = -1;
};

}  // namespace autoplay
