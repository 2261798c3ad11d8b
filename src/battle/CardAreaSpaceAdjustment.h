#pragma once

#include "platform/Component.h"

namespace platform {
class PagedRow;
}

namespace battle {

// Keeps the battle hand readable however many cards it holds: the cards stand side by side,
// whole, and a hand wider than the screen is shown a page at a time (platform::PagedRow).
class CardAreaSpaceAdjustment : public platform::Component {
public:
    // After cards joined or left the hand: the page shown is kept, or the last one if it is gone.
    void HandAreaAjustment();

    platform::PagedRow* handRow = nullptr;
};

}  // namespace battle
