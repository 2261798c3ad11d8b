#include "story/StoryScreens.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace story {

namespace {

// Until the opening narration exists: a plain page that goes on to the first scene (or, while
// the story screen is not there either, to the base camp) on a tap.
void BuildOpening(platform::Node& root) {
    auto& page = root.AddChild("OpeningContinue");
    page.size = {720, 1280};
    page.AddComponent<platform::Image>("", platform::Color::Black());
    page.AddComponent<platform::Button>([&engine = root.engine()] {
        engine.LoadScreen(engine.HasScreen("Event") ? "Event" : "Menu");
    });
    auto& title = page.AddChild("titleText");
    title.size = {600, 100};
    title.position = {0, 100};
    title.AddComponent<platform::Text>("Opening", 56, platform::Color::White());
    auto& hint = page.AddChild("hintText");
    hint.size = {600, 60};
    hint.position = {0, -200};
    hint.AddComponent<platform::Text>("タップして進む", 32, platform::Color::White());
}

// Until the story screen exists: a plain page that goes to the base camp on a tap.
void BuildEventPlaceholder(platform::Node& root) {
    auto& page = root.AddChild("EventContinue");
    page.size = {720, 1280};
    page.AddComponent<platform::Image>("", platform::Color::Black());
    page.AddComponent<platform::Button>([&engine = root.engine()] { engine.LoadScreen("Menu"); });
    auto& title = page.AddChild("titleText");
    title.size = {600, 100};
    title.AddComponent<platform::Text>("Event", 56, platform::Color::White());
}

}  // namespace

void RegisterStoryScreens(platform::Engine& engine) {
    engine.RegisterScreen("Opening", BuildOpening);
    engine.RegisterScreen("Event", BuildEventPlaceholder);
}

}  // namespace story
