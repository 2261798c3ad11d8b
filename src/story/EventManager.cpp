#include "story/EventManager.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "audio/MusicManager.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/dialogue/DialogueRunner.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "story/NarationText.h"
#include "content/ScreenDialogues.h"
#include "services/AdvertisingService.h"

namespace story {

namespace {

// The operations a scene calls without an argument; scripted play reaches them as
// "Event.<name>" while the screen lives.
using Operation = void (EventManager::*)();
struct NamedOperation {
    const char* name;
    Operation op;
};
constexpr NamedOperation kOperations[] = {
    {"ShowBackGround", &EventManager::ShowBackGround},   {"FadeOutBackground", &EventManager::FadeOutBackground},
    {"ShowFirst", &EventManager::ShowFirst},             {"ShowSecond", &EventManager::ShowSecond},
    {"ShowThird", &EventManager::ShowThird},
    {"ShowForce", &EventManager::ShowForce},             {"FirstMap", &EventManager::FirstMap},
    {"ResetEventKey", &EventManager::ResetEventKey},     {"FieldMusicFadeOut", &EventManager::FieldMusicFadeOut},
    {"MichaelMusicOn", &EventManager::MichaelMusicOn},   {"YukidokeMusicOn", &EventManager::YukidokeMusicOn},
    {"WasureMusicOn", &EventManager::WasureMusicOn},     {"EndingScene", &EventManager::EndingScene},
    {"AddHide", &EventManager::AddHide},                 {"CreateBG", &EventManager::CreateBG},
    {"RollCreateText", &EventManager::RollCreateText},
};

// Added one by one: they take an argument, or hand back the sequence a `<<wait>>` waits for.
constexpr const char* kOwnOperations[] = {"TalkEventStart", "TextCreate", "NameSet", "FadeInBackground"};

std::string AutomationName(const char* operation) { return std::string("Event.") + operation; }

// The screen's scenes may call every operation of its table; one left out would fail only
// when a scene reached it, so the screen refuses to open instead.
void CheckEveryOperationIsImplemented() {
    std::set<std::string> implemented(std::begin(kOwnOperations), std::end(kOwnOperations));
    for (const auto& [name, op] : kOperations) implemented.insert(name);
    for (const auto& operation : content::EventDialogue().operations)
        if (!implemented.count(operation.name))
            throw std::logic_error("the story screen does not implement the operation " + operation.name);
}

// Frame times are sums of float frame lengths: a deadline met to within this is met, as
// for the engine's own waits.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

void EventManager::Start() {
    gameData = state::GameData::instanceGD;
    playerData = state::PlayerData::instancePD;
    musicManager = audio::MusicManager::instanceMM;
    RegisterOperations();
    AddHide();  // the story screen is never read beside an advertisement
    StartScene(playerData ? playerData->eventKey : "");
}

// The screen's own messages must never leave the player before a still picture: when the
// dialogue has no scene for one, the screen goes on as that scene would have.
void EventManager::StartScene(const std::string& message) {
    dialogue->StartDialogue(message);
    if (dialogue->IsDialogueRunning()) return;
    if (message == kAwakening) {
        ResetEventKey();
        FirstMap();
    } else if (message == kEnding) {
        ResetEventKey();
        AddHide();
        FadeOutBackground();
    } else if (message == kEpilogue) {
        EndingScene();
    } else {
        ResetEventKey();
        engine().LoadScreen("Menu");
    }
}

void EventManager::OnDestroy() {
    auto& automation = engine().automation();
    for (const auto& [name, op] : kOperations) automation.UnregisterOperation(AutomationName(name));
    automation.UnregisterOperation(AutomationName("FadeInBackground"));
    automation.UnregisterState("Event");
}

void EventManager::RegisterOperations() {
    CheckEveryOperationIsImplemented();
    auto& automation = engine().automation();
    for (const auto& [name, op] : kOperations) {
        dialogue->AddOperation(name, std::function<void()>([this, op = op] { (this->*op)(); }));
        automation.RegisterOperation(AutomationName(name), [this, op = op] { (this->*op)(); });
    }
    dialogue->AddOperation("FadeInBackground",
                           std::function<platform::RunningSequence()>([this] { return FadeInBackground(); }));
    automation.RegisterOperation(AutomationName("FadeInBackground"), [this] { FadeInBackground(); });
    dialogue->AddOperation("TalkEventStart", std::function<void(const std::string&)>(
                                                 [this](const std::string& message) { TalkEventStart(message); }));
    dialogue->AddOperation("TextCreate", std::function<void(const std::string&)>(
                                             [this](const std::string& text) { TextCreate(text); }));
    dialogue->AddOperation("NameSet", std::function<void(int)>([this](int count) { NameSet(count); }));
    dialogue->RequireOperations();
    automation.RegisterState("Event", [this] {
        return nlohmann::ordered_json{{"createCount", createCount}, {"bgCount", bgCount},   {"subText", subText},
                                      {"nameText", nameText},       {"rolling", rolling}, {"rollSpeed", RollSpeed()},
                                      {"endingStartedAt", endingStarted ? nlohmann::ordered_json(endingStartedAt) : nullptr}};
    });
}

void EventManager::Update(float dt) {
    const float speed = RollSpeed();
    if (speed > 1) rollTimeGained += static_cast<double>(dt) * (speed - 1);
    if (!bgCanvas) return;
    for (const auto& background : bgCanvas->children())
        if (auto* animator = background->GetComponent<platform::Animator>()) animator->speed = speed;
}

// Fast-forwarding counts time every frame; otherwise only a background behind the roll's speed.
bool EventManager::NeedsFrames() const {
    const float speed = RollSpeed();
    if (speed > 1) return true;
    if (!bgCanvas) return false;
    for (const auto& background : bgCanvas->children())
        if (auto* animator = background->GetComponent<platform::Animator>(); animator && animator->speed != speed)
            return true;
    return false;
}

float EventManager::RollSpeed() const { return rolling && engine().input().IsPressed() ? kFastForward : 1; }

double EventManager::RollClock() const { return engine().Time() + rollTimeGained; }

// Each wait ends a fixed stretch of roll time after the last one was due, so a wait that
// resumes a frame late does not push the rest of the roll back.
platform::WaitUntil EventManager::RollWait(float seconds) {
    rollDeadline += seconds;
    return platform::WaitUntil([this, deadline = rollDeadline] { return RollClock() + kTimeEpsilon >= deadline; });
}

void EventManager::TalkEventStart(const std::string& message) { dialogue->StartDialogue(message); }

void EventManager::ShowBackGround() { backgroundImage->color = platform::Color::White(); }

platform::RunningSequence EventManager::FadeInBackground() { return StartSequence(FadeIn()); }

// The ending runs once: a second call while it plays would double every line.
void EventManager::FadeOutBackground() {
    if (endingStarted) return;
    endingStarted = true;
    endingStartedAt = engine().Time();
    StartSequence(FadeOut());
}

void EventManager::ShowFirst() { ShowChara(0); }
void EventManager::ShowSecond() { ShowChara(1); }
void EventManager::ShowThird() {
    ShowChara(2);
    ShowChara(3);
}
void EventManager::ShowForce() { ShowChara(4); }

void EventManager::ShowChara(int index) { charaObj[static_cast<std::size_t>(index)]->node().SetActive(true); }

// The fields themselves: the field screen places the party from them when it opens.
void EventManager::FirstMap() {
    playerData->dungeonName = "First";
    playerData->dungeonFloor = 1;
    playerData->playerPosX = 2;
    playerData->playerPosY = 0;
    engine().LoadScreen("Field");
}

void EventManager::ResetEventKey() { playerData->eventKey.clear(); }

void EventManager::FieldMusicFadeOut() {
    if (musicManager) musicManager->FadeOutMusicF();
}
void EventManager::MichaelMusicOn() {
    if (musicManager) musicManager->MichaelMusic();
}
void EventManager::YukidokeMusicOn() {
    if (musicManager) musicManager->YukidokeMusic();
}
void EventManager::WasureMusicOn() {
    if (musicManager) musicManager->WasureMusic();
}

void EventManager::EndingScene() { engine().LoadScreen("End"); }

void EventManager::AddHide() {
    auto* advertising = services::AdvertisingService::instance;
    if (advertising && advertising->bannerView) advertising->bannerView->SetActive(false);
}

void EventManager::CreateBG() {
    if (bgCount >= static_cast<int>(bgSprites.size())) return;
    bgObj(*bgCanvas).sprite = bgSprites[static_cast<std::size_t>(bgCount)];
    ++bgCount;
}

void EventManager::TextCreate(const std::string& text) {
    NarationText& line = narationTextObj(*panel);
    nowText = line.node().Ref();
    line.Serif(text);
}

void EventManager::RollCreateText() {
    platform::Node& entry = rollObj(*panel);
    entry.GetComponent<platform::Text>()->text = subText;
    entry.FindChild("Text")->GetComponent<platform::Text>()->text = nameText;
}

void EventManager::NameSet(int count) {
    if (count < 0 || count >= static_cast<int>(credits.size())) return;
    subText = credits[static_cast<std::size_t>(count)].heading;
    nameText = credits[static_cast<std::size_t>(count)].names;
}

platform::Sequence EventManager::FadeIn() {
    float alpha = 0;
    do {
        alpha += kFadeStep;
        SetBackgroundAlpha(alpha);
        co_await platform::Wait(kFadeWait);
    } while (alpha < 1);
}

platform::Sequence EventManager::FadeOut() {
    float alpha = 1;
    do {
        alpha -= kFadeStep;
        SetBackgroundAlpha(alpha);
        for (auto* chara : charaObj) chara->color = {1, 1, 1, std::max(alpha, 0.0f)};
        co_await platform::Wait(kFadeWait);
    } while (alpha > 0);
    co_await platform::Wait(kAfterFadeOut);
    StartSequence(ShowText());
}

platform::Sequence EventManager::ShowText() {
    while (createCount < static_cast<int>(serifText.size())) {
        TextCreate(serifText[static_cast<std::size_t>(createCount)]);
        co_await platform::Wait(kLineTime);
        if (auto* line = nowText.get()) line->Destroy();
        ++createCount;
    }
    FieldMusicFadeOut();
    co_await platform::Wait(kAfterNarration);
    StartSequence(RollStart());
}

platform::Sequence EventManager::RollStart() {
    rolling = true;
    rollDeadline = RollClock();
    if (rollHint) rollHint->SetActive(true);
    WasureMusicOn();
    CreateBG();
    // Every entry of the credits, however many the content holds.
    for (std::size_t count = 0; count < credits.size(); ++count) {
        NameSet(static_cast<int>(count));
        RollCreateText();
        co_await RollWait(kEntryInterval);
    }
    co_await RollWait(kAfterRoll);
    rolling = false;
    StartScene(kEpilogue);
}

void EventManager::SetBackgroundAlpha(float alpha) { backgroundImage->color = {1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)}; }

}  // namespace story
