/*
 * Fills one load-list entry from its slot and runs the load when it is tapped. Start fetches the
 * shared game data that Show and LoadData depend on; LoadData then leads to ChangeScene through a
 * timer.
 */
#include "title/PlayDataNode.h"

#include "audio/SoundManager.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "state/GameData.h"
#include "title/TitleManager.h"

namespace title {

void PlayDataNode::Start() {
    gameData = state::GameData::instanceGD;
    soundManager = audio::SoundManager::instanceSM;
    Show();
}

void PlayDataNode::Show() {
    // An index outside the slot list throws here.
    const auto& slot = gameData->playData.at(static_cast<std::size_t>(dataIndex));
    view.Show(slot, dataIndex);
    view.button->interactable = !slot.IsEmpty();
}

void PlayDataNode::LoadData() {
    antenAnim->node().SetActive(true);
    antenAnim->SetBool("Anten", true);
    if (soundManager) soundManager->Warp();
    gameData->DataLoad(dataIndex);
    Invoke([this] { ChangeScene(); }, kChangeSceneDelay);
}

void PlayDataNode::ChangeScene() { titleManager->LoadMenuScene(); }

}  // namespace title
