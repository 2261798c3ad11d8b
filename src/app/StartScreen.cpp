#include "app/StartScreen.h"

#include "platform/Text.h"

namespace app {

namespace {

// Until the title screen exists: the game's name on a plain canvas.
void BuildPlaceholderTitle(platform::Node& root) {
    auto& title = root.AddChild("titleText");
    title.size = {600, 120};
    title.position = {0, 200};
    title.AddComponent<platform::Text>("re＆rad", 72);
}

void BuildStart(platform::Node& root) {
    auto& engine = root.engine();
    auto& services = engine.PersistentRoot();
    (void)services;
    engine.LoadScreen("Title");
}

}  // namespace

void RegisterStartScreen(platform::Engine& engine) {
    engine.RegisterScreen("Start", BuildStart);
    engine.RegisterScreen("Title", BuildPlaceholderTitle);
}

}  // namespace app
