/*
 * Draws one save-list entry and writes the run into its slot on a tap. Start must run first, since
 * it fetches the shared data; despite its name, LoadData only redraws the entry.
 */
#include "title/PlayDataSaveNode.h"

#include "audio/SoundManager.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"

namespace title {

void PlayDataSaveNode::Start() {
    gameData = state::GameData::instanceGD;
    playerData = state::PlayerData::instancePD;
    soundManager = audio::SoundManager::instanceSM;
    LoadData();
}

void PlayDataSaveNode::LoadData() { view.Show(gameData->playData.at(static_cast<std::size_t>(dataIndex)), dataIndex); }

void PlayDataSaveNode::SavePlayData() {
    if (soundManager) soundManager->Save();
    // Comes before DataSave, which is handed this same player data.
    playerData->SetCardBaseData();
    const bool saved = gameData->DataSave(dataIndex, *playerData);
    if (!saved && failureWindow) {
        failureText->text = gameData->SaveFailureText();
        failureWindow->SetActive(true);
    }
    LoadData();
}

}  // namespace title
