#include "field/FieldScreens.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "state/PlayerData.h"

namespace field {

namespace {

// Until the field exists: a plain page naming the dungeon, that goes to the base camp on a tap.
void BuildFieldPlaceholder(platform::Node& root) {
    auto& page = root.AddChild("FieldContinue");
    page.size = {platform::kCanvasWidth, platform::kCanvasHeight};
    page.AddComponent<platform::Image>("", platform::Color{0.2f, 0.3f, 0.2f, 1});
    page.AddComponent<platform::Button>([&engine = root.engine()] { engine.LoadScreen("Menu"); });
    const auto* run = state::PlayerData::instancePD;
    auto& title = page.AddChild("titleText");
    title.size = {600, 100};
    title.position = {0, 100};
    title.AddComponent<platform::Text>("Field " + (run ? run->dungeonName : std::string()), 56, platform::Color::White());
    auto& hint = page.AddChild("hintText");
    hint.size = {600, 60};
    hint.position = {0, -200};
    hint.AddComponent<platform::Text>("タップして拠点へ", 32, platform::Color::White());
}

}  // namespace

void RegisterFieldScreens(platform::Engine& engine) { engine.RegisterScreen("Field", BuildFieldPlaceholder); }

}  // namespace field
