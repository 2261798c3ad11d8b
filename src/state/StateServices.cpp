#include "state/StateServices.h"

#include "platform/Engine.h"

namespace state {

void AddStateServices(platform::Node&) {}

}  // namespace state
