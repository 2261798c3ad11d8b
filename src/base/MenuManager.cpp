#include "base/MenuManager.h"

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "field/PlayerStatus.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "state/PlayerData.h"

namespace base {

void MenuManager::Start() {
    playerData = state::PlayerData::instancePD;
    soundManager = audio::SoundManager::instanceSM;
    musicManager = audio::MusicManager::instanceMM;
    if (playerData) playerData->Cure();
    if (playerStatus) {
        playerStatus->LoadPlayerData();
        playerStatus->LoadMaterials();
    }
    if (musicManager) musicManager->FieldMusic("First");
    TalkCheck();
}

void MenuManager::TalkCheck() {
    if (!playerData || playerData->eventKey.empty() || !dialogue) return;
    ButtonsOff();
    dialogue(playerData->eventKey);
}

void MenuManager::TalkEventStart(const std::string& eventTalk) {
    if (dialogue) dialogue(eventTalk);
}

void MenuManager::ResetTalkEvent() {
    if (playerData) playerData->eventKey.clear();
}

void MenuManager::ButtonsOff() {
    for (auto* button : menuButtons) button->interactable = false;
    for (auto* object : buttonObject) object->SetActive(false);
}

void MenuManager::ButtonsOn() {
    for (auto* button : menuButtons) button->interactable = true;
    for (auto* object : buttonObject) object->SetActive(true);
}

void MenuManager::ShowSaveDataPanel() {
    if (soundManager) soundManager->Select();
    saveDataPanel->SetActive(true);
}

void MenuManager::TanuTengMusicOn() {
    if (musicManager) musicManager->TanuTengMusic();
}

void MenuManager::MenuMusicOn() {
    if (musicManager) musicManager->MenuMusic();
}

}  // namespace base
