#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// What scripts and tests may reach inside the game: public operations of long-lived services
// ("PlayerData.NewGameData") and the state the services report ("PlayerData" -> JSON).
class Automation {
public:
    void RegisterOperation(const std::string& name, std::function<void()> op) { operations[name] = std::move(op); }
    void UnregisterOperation(const std::string& name) { operations.erase(name); }
    // False when no such operation exists.
    bool Call(const std::string& name) const;
    // Registered operations that look like `name`: the same service, or nearly the same spelling.
    std::vector<std::string> CloseMatches(const std::string& name) const;

    void RegisterState(const std::string& key, std::function<nlohmann::ordered_json()> provider) {
        states[key] = std::move(provider);
    }
    void UnregisterState(const std::string& key) { states.erase(key); }
    nlohmann::ordered_json State() const;
    // One service's state; null when no service reports under that key.
    nlohmann::ordered_json State(const std::string& key) const;

private:
    std::map<std::string, std::function<void()>> operations;
    std::map<std::string, std::function<nlohmann::ordered_json()>> states;
};

}  // namespace platform
