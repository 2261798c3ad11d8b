#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/GameSettings.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Sequence.h"

namespace audio {
class MusicManager;
}
namespace platform {
class DialogueRunner;
class Image;
class Text;
}  // namespace platform
namespace state {
class GameData;
class PlayerData;
}  // namespace state

namespace story {

class NarationText;

// The story screen "Event": it plays the scene named by the run's event key and offers the
// scene its operations (background, character pictures, music, the way to the first dungeon
// and to the ending). FadeOutBackground starts the ending: the narration, the credit roll
// over the ending pictures, then the epilogue scene. Holding the screen during the credit
// roll plays it at double speed; nothing cuts it short.
class EventManager : public platform::Component {
public:
    static constexpr int kCharaCount = 5;
    static constexpr float kFadeStep = 0.05f;
    static constexpr float kFadeWait = 0.1f;
    static constexpr float kAfterFadeOut = 1;
    static constexpr float kLineTime = 5;
    static constexpr float kAfterNarration = 8;
    static constexpr float kEntryInterval = 12;
    static constexpr float kAfterRoll = 20;
    static constexpr float kFastForward = 2;
    // The messages the screen itself sends: a new game's first scene, the scene after the
    // last capture, and the scene after the credit roll.
    static constexpr const char* kAwakening = "目覚め";
    static constexpr const char* kEnding = "エンディング";
    static constexpr const char* kEpilogue = "エピローグ";

    using LineTemplate = std::function<NarationText&(platform::Node& parent)>;
    using EntryTemplate = std::function<platform::Node&(platform::Node& parent)>;
    using BackgroundTemplate = std::function<platform::Image&(platform::Node& parent)>;

    void Start() override;
    void Update(float dt) override;
    bool NeedsFrames() const override;
    void OnDestroy() override;

    // The operations of the scenes.
    void TalkEventStart(const std::string& message);
    void ShowBackGround();
    platform::RunningSequence FadeInBackground();
    void FadeOutBackground();
    void ShowFirst();
    void ShowSecond();
    void ShowThird();
    void ShowForce();
    void FirstMap();
    void ResetEventKey();
    void FieldMusicFadeOut();
    void MichaelMusicOn();
    void YukidokeMusicOn();
    void WasureMusicOn();
    void EndingScene();
    void AddHide();
    void CreateBG();
    void TextCreate(const std::string& text);
    void RollCreateText();
    void NameSet(int count);

    platform::Sequence FadeIn();
    platform::Sequence FadeOut();
    platform::Sequence ShowText();
    platform::Sequence RollStart();

    // 2 while the credit roll runs and a finger holds the screen, else 1.
    float RollSpeed() const;

    state::GameData* gameData = nullptr;
    state::PlayerData* playerData = nullptr;
    audio::MusicManager* musicManager = nullptr;
    platform::DialogueRunner* dialogue = nullptr;

    platform::Node* panel = nullptr;
    platform::Image* backgroundImage = nullptr;
    std::array<platform::Image*, kCharaCount> charaObj{};
    std::vector<std::string> serifText;
    LineTemplate narationTextObj;
    platform::NodeRef nowText;
    int createCount = 0;
    EntryTemplate rollObj;
    std::vector<content::ContentSettings::Credit> credits;
    std::string subText;
    std::string nameText;
    platform::Node* bgCanvas = nullptr;
    BackgroundTemplate bgObj;
    std::vector<std::string> bgSprites;
    int bgCount = 0;
    // "長押しで早送り", shown when the credit roll starts; it fades out by itself.
    platform::Node* rollHint = nullptr;

private:
    void RegisterOperations();
    void StartScene(const std::string& message);
    void ShowChara(int index);
    void SetBackgroundAlpha(float alpha);
    // The credit roll's own clock: the game clock plus the time won by holding the screen.
    double RollClock() const;
    platform::WaitUntil RollWait(float seconds);

    bool endingStarted = false;
    double endingStartedAt = 0;
    bool rolling = false;
    double rollTimeGained = 0;
    double rollDeadline = 0;
};

}  // namespace story
