#include "title/TitleServices.h"

#include "content/GameSettings.h"
#include "platform/Engine.h"
#include "title/AdvertisingService.h"
#include "title/IAPExample.h"
#include "title/local/LocalGameBackend.h"
#include "title/local/LocalStore.h"

namespace title {

// This machine has no phone store or game backend, so their local stand-ins come first, each
// keeping its files in its own folder of the data directory.
void AddTitleServices(platform::Node& servicesRoot) {
    auto& engine = servicesRoot.engine();
    const auto& settings = content::GameSettings::Current().build;
    const local::StoreSigningKey storeKey(engine.DataDir() / "store");
    auto& backend = servicesRoot.AddChild("GameBackend").AddComponent<local::LocalGameBackend>(
        settings, engine.DataDir() / "backend", storeKey);
    auto& store = servicesRoot.AddChild("Store").AddComponent<local::LocalStore>(settings, storeKey);
    servicesRoot.AddChild("AdvertisingService").AddComponent<AdvertisingService>();
    servicesRoot.AddChild("IAPExample").AddComponent<IAPExample>(backend, store, settings);
}

}  // namespace title
