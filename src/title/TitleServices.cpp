#include "title/TitleServices.h"

#include "content/GameSettings.h"
#include "platform/Engine.h"
#include "services/AdvertisingService.h"
#include "title/IAPExample.h"
#include "services/local/HouseAdNetwork.h"
#include "services/local/LocalGameBackend.h"
#include "services/local/LocalStore.h"

namespace title {

// This machine has no phone advertising network, store or game backend, so their local
// stand-ins are added with the services, each keeping its files in its own folder of the
// data directory. Later nodes draw above earlier ones: the banner, then full-screen
// advertisements, then the store's purchase panel.
void AddTitleServices(platform::Node& servicesRoot) {
    auto& engine = servicesRoot.engine();
    const auto& settings = content::GameSettings::Current().build;
    const services::local::StoreSigningKey storeKey(engine.DataDir() / "store");
    auto& backend = servicesRoot.AddChild("GameBackend").AddComponent<services::local::LocalGameBackend>(
        settings, engine.DataDir() / "backend", storeKey);
    auto& advertising = servicesRoot.AddChild("AdvertisingService");
    auto& houseAds = servicesRoot.AddChild("HouseAds").AddComponent<services::local::HouseAdNetwork>(
        settings.advertising.fillRate, settings.advertising.loadDelay, settings.storePageUrl);
    advertising.AddComponent<services::AdvertisingService>(houseAds);
    auto& store = servicesRoot.AddChild("Store").AddComponent<services::local::LocalStore>(settings, storeKey);
    servicesRoot.AddChild("IAPExample").AddComponent<IAPExample>(backend, store, settings);
}

}  // namespace title
