#pragma once

#include "platform/Component.h"

namespace story {

class EventManager;

// Carried by each ending picture: its animation asks the story screen for the next picture.
class EndingBG : public platform::Component {
public:
    void Awake() override;

    void CreateBG();

    EventManager* eventManager = nullptr;
};

}  // namespace story
