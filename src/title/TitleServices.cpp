#include "title/TitleServices.h"

#include "platform/Engine.h"

namespace title {

void AddTitleServices(platform::Node&) {}

}  // namespace title
