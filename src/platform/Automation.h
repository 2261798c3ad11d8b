#pragma once

#include <functional>
#include <map>
#include <set>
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
    // False when no such operation exists. A call that ran is told to the observer first
    // (the replay recorder: a script's calls are input from outside).
    bool Call(const std::string& name) const;
    void SetCallObserver(std::function<void(const std::string&)> observer) { callObserver = std::move(observer); }
    // Registered operations that look like `name`: the same service, or nearly the same spelling.
    std::vector<std::string> CloseMatches(const std::string& name) const;

    // A service whose state is partly the device's word (a sound still playing on the real
    // audio device) reports it as DeviceState: it is shown, but a replay does not compare it.
    enum class StateKind { RunState, DeviceState };
    void RegisterState(const std::string& key, std::function<nlohmann::ordered_json()> provider,
                       StateKind kind = StateKind::RunState) {
        states[key] = std::move(provider);
        if (kind == StateKind::DeviceState)
            deviceStates.insert(key);
        else
            deviceStates.erase(key);
    }
    void UnregisterState(const std::string& key) {
        states.erase(key);
        deviceStates.erase(key);
    }
    nlohmann::ordered_json State() const;
    // The run state alone, which two plays of one replay must share.
    nlohmann::ordered_json RunState() const;
    // One service's state; null when no service reports under that key.
    nlohmann::ordered_json State(const std::string& key) const;

private:
    std::map<std::string, std::function<void()>> operations;
    std::function<void(const std::string&)> callObserver;
    std::map<std::string, std::function<nlohmann::ordered_json()>> states;
    std::set<std::string> deviceStates;
};

}  // namespace platform
