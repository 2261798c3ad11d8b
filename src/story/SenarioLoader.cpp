#include "story/SenarioLoader.h"

#include <algorithm>

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "state/GameData.h"
#include "story/NarationDatabase.h"
#include "story/NarationText.h"

namespace story {

void SenarioLoader::Start() {
    gameData = state::GameData::instanceGD;
    NarationDatabaseGet();
    MusicManagerGet();
    senarioNum = 0;
    backGround->sprite = backGroundSprits[0];
    StartSequence(FadeInImage());
    CreateText();
}

void SenarioLoader::CreateText() {
    if (titleShown) return;
    if (auto* line = nowText.get()) line->Destroy();
    nowText = {};
    if (createCount < LineCount()) {
        // The second half of the narration is the monologue of the two souls.
        if (createCount == LineCount() / 2) Monologue();
        TextCreate(narationDatabase->naration[senarioNum].chapter[createCount].text);
    } else {
        ShowTitle();
    }
    ++createCount;
}

void SenarioLoader::TextCreate(const std::string& text) {
    NarationText& line = narationText(*panel);
    nowText = line.node().Ref();
    line.Serif(text);
}

void SenarioLoader::ShowTitle() {
    if (titleShown) return;
    titleShown = true;
    // A skip comes in the middle of a line, which must not stay under the title.
    if (auto* line = nowText.get()) line->Destroy();
    nowText = {};
    skipButton->node().SetActive(false);
    if (advanceArea) advanceArea->SetActive(false);
    StopAllSequences();  // a fade-in still running gives way to the fade-out
    StartSequence(FadeOutImage());
    anim->SetBool("TitleOn", true);
    if (musicManager) musicManager->FadeOutMusic();
    Invoke([this] { ChangeBaseScene(); }, kHandOverDelay);
}

void SenarioLoader::ChangeBaseScene() { engine().LoadScreen("Event"); }

void SenarioLoader::Monologue() { backGround->sprite = backGroundSprits[1]; }

void SenarioLoader::MusicManagerGet() {
    musicManager = audio::MusicManager::instanceMM;
    soundManager = audio::SoundManager::instanceSM;
}

void SenarioLoader::NarationDatabaseGet() { narationDatabase = NarationDatabase::instanceNDB; }

platform::Sequence SenarioLoader::FadeInImage() {
    float alpha = 0;
    while (alpha < 1) {
        alpha += kImageFadeStep;
        SetImageAlpha(alpha);
        co_await platform::NextFrame();
    }
}

// Starts from where the picture is, so a skip during the fade-in does not flash it bright.
platform::Sequence SenarioLoader::FadeOutImage() {
    float alpha = std::min(backGround->color.a, 1.0f);
    while (alpha > 0) {
        alpha -= kImageFadeStep;
        SetImageAlpha(alpha);
        co_await platform::NextFrame();
    }
}

int SenarioLoader::LineCount() const {
    if (!narationDatabase || senarioNum < 0 || senarioNum >= static_cast<int>(narationDatabase->naration.size()))
        return 0;
    return static_cast<int>(narationDatabase->naration[senarioNum].chapter.size());
}

void SenarioLoader::SetImageAlpha(float alpha) { backGround->color = {1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)}; }

}  // namespace story
