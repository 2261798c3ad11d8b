#include "app/StartScreen.h"

#include <filesystem>


#include "audio/AudioServices.h"
#include "base/BaseScreens.h"
#include "battle/BattleScreens.h"
#include "content/ContentServices.h"
#include "content_check/ContentContract.h"
#include "field/FieldScreens.h"
#include "settings/SettingsServices.h"
#include "state/StateServices.h"
#include "story/StoryScreens.h"
#include "story/StoryServices.h"
#include "title/ConnectionPanel.h"
#include "title/TitleScreens.h"
#include "title/TitleServices.h"
#include "platform/headless/HeadlessBackend.h"

namespace app {

namespace {

// The long-lived services, in the start-up order: tables, profile and run, the player's
// settings, audio, the narration store, advertising and support purchase. Each finishes its
// set-up in its Start, in the order it was added; the support purchase then connects and
// opens the title, or leaves the connection message on this screen.
void BuildStart(platform::Node& root) {
    auto& services = root.engine().PersistentRoot();
    content::AddContentServices(services);
    content_check::AddContentContract(services);
    state::AddStateServices(services);
    settings::AddSettingsServices(services);
    audio::AddAudioServices(services);
    story::AddStoryServices(services);
    title::AddTitleServices(services);
    title::AddConnectionPanel(root);
}

}  // namespace

void RegisterStartScreen(platform::Engine& engine) {
    engine.RegisterScreen("Start", BuildStart);
    title::RegisterTitleScreens(engine);
    base::RegisterBaseScreens(engine);
    field::RegisterFieldScreens(engine);
    battle::RegisterBattleScreens(engine);
    story::RegisterStoryScreens(engine);
}

std::unique_ptr<platform::Engine> StartHeadlessToTitle(platform::EngineConfig config) {
    std::filesystem::create_directories(config.dataDir);
    auto engine = std::make_unique<platform::Engine>(config, std::make_unique<platform::HeadlessBackend>());
    RegisterStartScreen(*engine);
    engine->LoadScreen("Start");
    // The services come up, the start-up connection is made, then the title opens.
    constexpr float kFrame = 1.0f / 60;
    for (int frame = 0; frame < 10 * 60 && engine->CurrentScreen() != "Title"; ++frame) engine->Frame(kFrame);
    if (engine->CurrentScreen() != "Title") return nullptr;
    return engine;
}

}  // namespace app
