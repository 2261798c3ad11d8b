#pragma once

#include "platform/Component.h"

namespace services {

// Marks the tracking-consent dialog of the title screen; it has no behaviour of its own.
class AttDialog : public platform::Component {};

}  // namespace services
