/*
 * Both ways out load the same screen; TopScene first switches to the menu music if Start found a
 * music manager, while AdTopScene leaves the music alone.
 */
#include "title/ClearPanel.h"

#include "audio/MusicManager.h"
#include "platform/Engine.h"
#include "state/GameData.h"

namespace title {

void ClearPanel::Start() {
    gameData = state::GameData::instanceGD;
    musicManager = audio::MusicManager::instanceMM;
}

void ClearPanel::TopScene() {
    if (musicManager) musicManager->MenuMusic();
    engine().LoadScreen(kDungeonScreen);
}

void ClearPanel::AdTopScene() { engine().LoadScreen(kDungeonScreen); }

}  // namespace title
