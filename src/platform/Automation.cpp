#include "platform/Automation.h"

namespace platform {

bool Automation::Call(const std::string& name) const {
    auto it = operations.find(name);
    if (it == operations.end()) return false;
    it->second();
    return true;
}

nlohmann::ordered_json Automation::State() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (auto& [key, provider] : states) out[key] = provider();
    return out;
}

}  // namespace platform
