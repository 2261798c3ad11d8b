#pragma once

namespace platform {
class Node;
}

namespace title {

// The advertising and support-purchase services.
void AddTitleServices(platform::Node& servicesRoot);

}  // namespace title
