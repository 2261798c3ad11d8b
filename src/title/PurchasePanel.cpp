/*
 * Hides the panel together with its message window, if one is set.
 */
#include "title/PurchasePanel.h"

#include "platform/Node.h"

namespace title {

void PurchasePanel::ClosePanel() {
    if (logObj) logObj->SetActive(false);
    node().SetActive(false);
}

}  // namespace title
