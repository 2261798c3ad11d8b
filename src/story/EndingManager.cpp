/*
 * Runs the end screen: ShowTitle sets the animator's TitleOn flag and schedules ShowEndButtons,
 * while the remaining methods serve the choices offered after that.
 */
#include "story/EndingManager.h"

#include "platform/Animator.h"
#include "platform/Engine.h"

namespace story {

// The screen's opening animation calls it.
void EndingManager::Awake() { RegisterOperation("ShowTitle", [this] { ShowTitle(); }); }

void EndingManager::ShowTitle() {
    anim->SetBool("TitleOn", true);
    Invoke([this] { ShowEndButtons(); }, kButtonsDelay);
}

void EndingManager::ShowEndButtons() {
    for (auto* button : endButtons) button->SetActive(true);
}

void EndingManager::TitleBack() { engine().LoadScreen("Title"); }

void EndingManager::ShowReview() {
    // With no address set, the call does nothing.
    if (!storePageUrl.empty()) engine().OpenURL(storePageUrl);
}

void EndingManager::CrearSave() { savePanel->SetActive(true); }

}  // namespace story
