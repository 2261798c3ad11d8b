#include "field/FieldScreens.h"

#include "platform/Engine.h"

namespace field {

void RegisterFieldScreens(platform::Engine&) {}

}  // namespace field
