#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Sequence.h"

namespace audio {
class MusicManager;
class SoundManager;
}  // namespace audio
namespace platform {
class Animator;
class Button;
class Image;
}  // namespace platform
namespace state {
class GameData;
}

namespace story {

class NarationDatabase;
class NarationText;

// The opening screen "Opening": the narration of chapter 0 one line at a time over a
// fading picture, then the game's title, and the story screen 8 s later. A tap advances
// the narration; the skip button goes straight to the title. The title hands over once:
// later taps and skips change nothing.
class SenarioLoader : public platform::Component {
public:
    static constexpr float kHandOverDelay = 8;
    static constexpr float kImageFadeStep = 0.02f;

    using LineTemplate = std::function<NarationText&(platform::Node& parent)>;

    void Start() override;

    void CreateText();
    void TextCreate(const std::string& text);
    void ShowTitle();
    void ChangeBaseScene();
    void Monologue();
    void MusicManagerGet();
    void NarationDatabaseGet();
    platform::Sequence FadeInImage();
    platform::Sequence FadeOutImage();

    state::GameData* gameData = nullptr;
    NarationDatabase* narationDatabase = nullptr;
    audio::MusicManager* musicManager = nullptr;
    audio::SoundManager* soundManager = nullptr;

    LineTemplate narationText;
    platform::Node* panel = nullptr;
    platform::Image* backGround = nullptr;
    std::array<std::string, 2> backGroundSprits;
    platform::Animator* anim = nullptr;
    platform::Button* skipButton = nullptr;
    // The tap area that advances the narration; it goes with the skip button.
    platform::Node* advanceArea = nullptr;

    int senarioNum = 0;
    int createCount = 0;
    platform::NodeRef nowText;
    bool titleShown = false;

private:
    int LineCount() const;
    void SetImageAlpha(float alpha);
};

}  // namespace story
