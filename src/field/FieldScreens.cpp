#include "field/FieldScreens.h"

#include "field/FieldLayout.h"
#include "platform/Engine.h"
#include "state/PlayerData.h"

namespace field {

void RegisterFieldScreens(platform::Engine& engine) {
    engine.RegisterScreen("Field", [](platform::Node& root) {
        // A run that never set out (the title's test battle, say) has no floor to stand on:
        // the field hands it to the base camp instead of looking for a floor that is not there.
        const auto* run = state::PlayerData::instancePD;
        if (!run || run->dungeonName.empty()) {
            root.engine().LoadScreen("Menu");
            return;
        }
        BuildFieldScreen(root);
    });
}

}  // namespace field
