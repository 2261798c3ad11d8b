#include "app/StartScreen.h"

#include "audio/AudioServices.h"
#include "base/BaseScreens.h"
#include "battle/BattleScreens.h"
#include "content/ContentServices.h"
#include "field/FieldScreens.h"
#include "state/StateServices.h"
#include "story/StoryScreens.h"
#include "story/StoryServices.h"
#include "title/TitleScreens.h"
#include "title/TitleServices.h"

namespace app {

namespace {

// Services finish their set-up in their Start, in the order they were added, before any
// screen component starts (the persistent root is updated first). Then the title opens.
class StartupManager : public platform::Component {
public:
    void Start() override { engine().LoadScreen("Title"); }
};

// The long-lived services, in the start-up order: tables, profile and run, audio, the
// narration store, advertising and support purchase.
void BuildStart(platform::Node& root) {
    auto& services = root.engine().PersistentRoot();
    content::AddContentServices(services);
    state::AddStateServices(services);
    audio::AddAudioServices(services);
    story::AddStoryServices(services);
    title::AddTitleServices(services);
    root.AddChild("StartupManager").AddComponent<StartupManager>();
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

}  // namespace app
