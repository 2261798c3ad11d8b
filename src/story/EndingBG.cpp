/*
 * Passes the "CreateBG" operation on to the EventManager found under the screen root at Awake, and
 * does nothing if none was found.
 */
#include "story/EndingBG.h"

#include "platform/Engine.h"
#include "story/EventManager.h"

namespace story {

void EndingBG::Awake() {
    eventManager = engine().ScreenRoot().GetComponentInChildren<EventManager>(true);
    RegisterOperation("CreateBG", [this] { CreateBG(); });
}

void EndingBG::CreateBG() {
    if (eventManager) eventManager->CreateBG();
}

}  // namespace story
