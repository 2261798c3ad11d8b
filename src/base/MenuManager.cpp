/*
 * Runs the camp menu: it locks and unlocks the buttons, opens panels and plays story dialogues. A
 * scene's name travels through PlayerData's eventKey: TalkCheck reads it, locks the menu and
 * starts the dialogue, which calls back through the operations registered in
 * AddDialogueOperations. Update then starts the next queued scene or lifts the lock. The locked
 * flag joins both sides, as Show and ShowDeck refuse while it is set.
 */
#include "base/MenuManager.h"

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "base/RepositoryPanel.h"
#include "base/UpGradeListPanel.h"
#include "cards/CardInfoPanel.h"
#include "cards/DeckListPanel.h"
#include "field/PlayerStatus.h"
#include "platform/Automation.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Notice.h"
#include "platform/dialogue/DialogueRunner.h"
#include "state/PlayerData.h"

namespace base {

namespace {
constexpr const char* kStateKey = "Menu";
}

// Cure comes before RefreshStatus so that the status bar loads the party as restored. The
// instances are fetched first because the later steps use them.
void MenuManager::Start() {
    playerData = state::PlayerData::instancePD;
    soundManager = audio::SoundManager::instanceSM;
    musicManager = audio::MusicManager::instanceMM;
    if (playerData) playerData->Cure();
    RefreshStatus();
    if (musicManager) musicManager->FieldMusic("First");
    engine().automation().RegisterState(kStateKey, [this] { return StateJson(); });
    TalkCheck();
    if (playerData && playerData->defeatToTell) {
        // Cleared as the notice goes up, so one defeat is not told again on the next visit.
        playerData->defeatToTell = false;
        platform::ShowNotice(engine(), state::PlayerData::kDefeatNotice, 3);
    }
}

// Scenes are chained by polling. The early return after TalkCheck keeps the menu locked between
// two scenes; a later call that finds the queue empty lifts the lock.
void MenuManager::Update(float) {
    if (SceneRunning()) return;
    if (!nextScenes.empty() && playerData) {
        playerData->eventKey = nextScenes.front();
        nextScenes.pop_front();
        TalkCheck();
        return;
    }
    if (locked) ButtonsOn();
}

// Must be true whenever Update has work to do, or a queued scene would wait and a finished one
// could leave the menu locked.
bool MenuManager::NeedsFrames() const { return !SceneRunning() && (locked || !nextScenes.empty()); }

bool MenuManager::SceneRunning() const { return dialogue && dialogue->IsDialogueRunning(); }

// With "献上" and "死神" the first goes into eventKey and starts, while the second waits in
// nextScenes. An empty list must stop here, since front() and begin() + 1 need an element.
void MenuManager::PlayScenes(const std::vector<std::string>& scenes) {
    if (scenes.empty() || !playerData) return;
    nextScenes.insert(nextScenes.end(), scenes.begin() + 1, scenes.end());
    playerData->eventKey = scenes.front();
    TalkCheck();
}

// The registered callback captures this, so it must be gone before the object is.
void MenuManager::OnDestroy() { engine().automation().UnregisterState(kStateKey); }

void MenuManager::AddDialogueOperations() {
    if (!dialogue) return;
    dialogue->AddOperation("TalkEventStart", std::function<void(const std::string&)>([this](const std::string& talk) {
                               TalkEventStart(talk);
                           }));
    dialogue->AddOperation("ResetTalkEvent", std::function<void()>([this] { ResetTalkEvent(); }));
    dialogue->AddOperation("ButtonsOff", std::function<void()>([this] { ButtonsOff(); }));
    dialogue->AddOperation("ButtonsOn", std::function<void()>([this] { ButtonsOn(); }));
    dialogue->AddOperation("TanuTengMusicOn", std::function<void()>([this] { TanuTengMusicOn(); }));
    dialogue->AddOperation("MenuMusicOn", std::function<void()>([this] { MenuMusicOn(); }));
}

// eventKey stays set after the start, until the ResetTalkEvent operation clears it. Without a
// dialogue object the menu is still locked, and Update unlocks it because SceneRunning is then
// false.
void MenuManager::TalkCheck() {
    if (!playerData || playerData->eventKey.empty()) return;
    ButtonsOff();
    TalkEventStart(playerData->eventKey);
}

void MenuManager::TalkEventStart(const std::string& eventTalk) {
    if (dialogue) dialogue->StartDialogue(eventTalk);
}

void MenuManager::ResetTalkEvent() {
    if (playerData) playerData->eventKey.clear();
}

void MenuManager::ButtonsOff() {
    locked = true;
    for (auto* button : menuButtons) button->interactable = false;
    for (auto* object : buttonObject) object->SetActive(false);
}

// Leaves nextScenes alone: if a script calls this with scenes still queued, Update starts the next
// one and TalkCheck locks again.
void MenuManager::ButtonsOn() {
    locked = false;
    for (auto* button : menuButtons) button->interactable = true;
    for (auto* object : buttonObject) object->SetActive(true);
}

void MenuManager::RefreshStatus() {
    if (!playerStatus) return;
    playerStatus->LoadPlayerData();
    playerStatus->LoadMaterials();
}

void MenuManager::TanuTengMusicOn() {
    if (musicManager) musicManager->TanuTengMusic();
}

void MenuManager::MenuMusicOn() {
    if (musicManager) musicManager->MenuMusic();
}

// The menu's own operations refuse while a dialogue holds the menu, as its buttons do.
void MenuManager::Show(platform::Node* panel) {
    if (locked || !panel) return;
    if (soundManager) soundManager->Select();
    panel->SetActive(true);
}

void MenuManager::ShowCardInfo(content::BattleCard& card) {
    if (cardInfoPanel) cardInfoPanel->LoadCardData(card);
}

void MenuManager::ShowDeck() {
    if (locked || !deckListPanel) return;
    if (soundManager) soundManager->Select();
    deckListPanel->Open();
}

void MenuManager::ShowRepository() { Show(reipositoryPanel); }
void MenuManager::ShowDungeonPanel() { Show(dungeonPanel); }
void MenuManager::ShowUpGradeListPanel() { Show(upGradeListPanel); }
void MenuManager::ShowOfferListPanel() { Show(offerListPanel); }
void MenuManager::ShowOfferShopPanel() { Show(offerShopPanel); }
void MenuManager::ShowImageTablePanel() { Show(imageTablePanel); }
void MenuManager::ShowItemShopPanel() { Show(itemShopPanel); }
void MenuManager::ShowTutorialPanel() { Show(tutorialPanel); }
void MenuManager::ShowSaveDataPanel() { Show(saveDataPanel); }

nlohmann::ordered_json MenuManager::StateJson() const {
    nlohmann::ordered_json state;
    std::string open;
    const platform::Node* panels[] = {reipositoryPanel, upGradeListPanel, offerListPanel, itemShopPanel,
                                      dungeonPanel,     offerShopPanel,   imageTablePanel, saveDataPanel,
                                      tutorialPanel};
    // A later entry overwrites an earlier one: with upGradeListPanel and offerShopPanel both
    // active, the second is reported. The deck list is tested last and wins over them all.
    for (const auto* panel : panels)
        if (panel && panel->activeSelf()) open = panel->name;
    if (deckListPanel && deckListPanel->IsShown()) open = "deckListPanel";
    state["openPanel"] = open;
    state["locked"] = locked;
    if (repository) {
        state["repositoryIndex"] = repository->repositoryIndex;
        state["sortIndex"] = repository->sortIndex;
        state["aligning"] = repository->IsAligning();
    }
    if (workshop && workshop->container->activeSelf()) state["workshopMode"] = workshop->mode;
    state["cardInfoShown"] = cardInfoPanel && cardInfoPanel->IsShown();
    return state;
}

}  // namespace base
