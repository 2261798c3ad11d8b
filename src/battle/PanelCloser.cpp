/*
 * Registers "Close", an operation that hides the node this component sits on.
 */
#include "battle/PanelCloser.h"

#include "platform/Node.h"

namespace battle {

void PanelCloser::Awake() { RegisterOperation("Close", [this] { node().SetActive(false); }); }

}  // namespace battle
