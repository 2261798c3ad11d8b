/*
 * Builds the content layer's service nodes: each service class gets its own child node under the
 * given root, carrying one component of that class. The table holders and their loader are not
 * wired to each other here; the loader finds the holders later through their static instance
 * pointers.
 */
#include "content/ContentServices.h"

#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/CsvReader.h"
#include "content/FieldItemCardDatabase.h"
#include "content/GameSettings.h"
#include "content/MonsterCardDatabase.h"
#include "content/MonsterDatabase.h"
#include "content/OptionDatabase.h"
#include "content/TalkDatabase.h"
#include "platform/Node.h"

namespace content {

namespace {

template <class Service>
void AddService(platform::Node& servicesRoot, const char* name) {
    servicesRoot.AddChild(name).AddComponent<Service>();
}

}  // namespace

void AddContentServices(platform::Node& servicesRoot) {
    AddService<GameSettings>(servicesRoot, "GameSettings");
    AddService<OptionDatabase>(servicesRoot, "OptionDatabase");
    AddService<MonsterDatabase>(servicesRoot, "MonsterDatabase");
    AddService<MonsterCardDatabase>(servicesRoot, "MonsterCardDatabase");
    AddService<BattleItemCardDatabase>(servicesRoot, "BattleItemCardDatabase");
    AddService<FieldItemCardDatabase>(servicesRoot, "FieldItemCardDatabase");
    AddService<ActionCardDatabase>(servicesRoot, "ActionCardDatabase");
    AddService<AxeCardDatabase>(servicesRoot, "AxeCardDatabase");
    AddService<TalkDatabase>(servicesRoot, "TalkDatabase");
    // The loader reads the holders' instance pointers in its Start, so each holder must have
    // claimed its pointer by then.
    AddService<CsvReader>(servicesRoot, "CsvReader");
}

}  // namespace content
