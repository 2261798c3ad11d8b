/*
 * Carries out what the title screen's buttons ask for: starting or resuming a game, opening
 * panels, passing support purchases on and showing messages. Start caches the shared instances and
 * build settings, and the handlers test those instance pointers before using them. Every text goes
 * through ShowMessage into one window, so a new message replaces the last.
 */
#include "title/TitleManager.h"

#include "title/PlayDataNode.h"

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "content/GameSettings.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "title/IAPExample.h"
#include "title/PlayDataNode.h"

namespace title {

void TitleManager::Start() {
    playerData = state::PlayerData::instancePD;
    musicManager = audio::MusicManager::instanceMM;
    soundManager = audio::SoundManager::instanceSM;
    if (musicManager) musicManager->OpeningMusic();
    gameData = state::GameData::instanceGD;
    iapExample = IAPExample::instanceIPA;

    const auto& build = content::GameSettings::Current().build;
    privacyPolicyUrl = build.privacyPolicyUrl;
    supportMail = build.supportMail;

    // Both notices are gathered before anything is shown, since two ShowMessage calls would leave
    // only the second on screen. When both are present a blank line parts them; a single one gets
    // no blank line.
    std::string notice = gameData ? gameData->TakeLoadNotice() : "";
    if (IAPExample::instanceIPA) {
        if (auto told = IAPExample::instanceIPA->TakePreferencesNotice(); !told.empty())
            notice += (notice.empty() ? "" : "\n\n") + told;
    }
    if (!notice.empty()) ShowMessage(notice);
    // Scripts see whether a report or the thanks is up.
    engine().automation().RegisterState("Title", [this] {
        return nlohmann::ordered_json{{"logShown", logObj && logObj->activeSelf()}};
    });
}

// The state reader registered in Start captures this, so it has to be withdrawn before the object
// goes.
void TitleManager::OnDestroy() { engine().automation().UnregisterState("Title"); }

void TitleManager::NewGame() {
    if (playerData) playerData->NewGameData();
    engine().LoadScreen("Opening");
}

void TitleManager::SaveDataPanelOn() { saveDataPanel->SetActive(true); }

void TitleManager::LoadMenuScene() {
    if (playerData) {
        playerData->LoadSelectSaveData();
        // Cleared after the load, so eventKey is empty when the menu opens, whatever the load put
        // there.
        playerData->eventKey.clear();
    }
    engine().LoadScreen("Menu");
}

void TitleManager::ShowCredit() { creditPanel->SetActive(true); }

void TitleManager::ShowPolicy() { engine().OpenURL(privacyPolicyUrl); }

void TitleManager::ShowPurchasesPanel() { purchasesPanel->SetActive(true); }

void TitleManager::CreatorSupport(const std::string& itemID) {
    if (iapExample) iapExample->BuyProductID(itemID);
}

void TitleManager::RestoreSupport() {
    if (iapExample) iapExample->RestorePurchases();
}

void TitleManager::Purchase() { logObj->SetActive(true); }

void TitleManager::ShowError(const std::string& log) {
    ShowMessage(kErrorLeadIn + supportMail + kErrorClosing + log);
}

void TitleManager::CompliteOn() { ShowMessage(kThanksText); }

void TitleManager::SavedGamesChanged() {
    // Entries are found by path, frame/PlayDataNode0 and up. A missing panel or node, or an entry
    // whose gameData is not set, is passed over, and the notice below is still shown.
    for (int i = 0; saveDataPanel && i < state::GameData::kSlots; ++i)
        if (auto* node = saveDataPanel->Find("frame/PlayDataNode" + std::to_string(i), true))
            if (auto* entry = node->GetComponent<PlayDataNode>(); entry && entry->gameData) entry->Show();
    if (gameData)
        if (auto notice = gameData->TakeLoadNotice(); !notice.empty()) ShowMessage(notice);
}

void TitleManager::TestBattle() {
    if (playerData) playerData->id = 1;
    engine().LoadScreen("Battle");
}

void TitleManager::TestMenu() {
    if (playerData) playerData->NewGameData();
    engine().LoadScreen("Menu");
}

void TitleManager::ShowMessage(const std::string& message) {
    logText->text = message;
    logObj->SetActive(true);
}

}  // namespace title
