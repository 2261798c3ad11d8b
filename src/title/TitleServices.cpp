#include "title/TitleServices.h"

#include "platform/Node.h"
#include "title/AdvertisingService.h"
#include "title/IAPExample.h"

namespace title {

void AddTitleServices(platform::Node& servicesRoot) {
    servicesRoot.AddChild("AdvertisingService").AddComponent<AdvertisingService>();
    servicesRoot.AddChild("IAPExample").AddComponent<IAPExample>();
}

}  // namespace title
