/*
 * Opens the stored url through the engine when PolicyPage is called.
 */
#include "title/PolicyLink.h"

#include "platform/Engine.h"

namespace title {

void PolicyLink::PolicyPage() { engine().OpenURL(url); }

}  // namespace title
