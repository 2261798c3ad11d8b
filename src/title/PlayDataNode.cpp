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
    const auto& slot = gameData->playData.at(static_cast<std::size_t>(dataIndex));
    view.Show(slot, dataIndex);
    if (slot.IsEmpty()) view.button->interactable = false;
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
