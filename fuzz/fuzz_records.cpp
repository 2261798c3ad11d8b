// Saved slot records and saved cards from any JSON, then the card rebuild on load: a record
// may be refused (RecordError), and a card or crystal without a row is left out, never a crash.
// An object is read as a slot record, an array as a saved deck.

#include <cstdint>
#include <memory>
#include <string>

#include "FuzzWorkDir.h"
#include "content/ContentServices.h"
#include "platform/Engine.h"
#include "platform/JsonText.h"
#include "platform/headless/HeadlessBackend.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "state/SavedRecord.h"
#include "state/StateServices.h"

namespace {

// The shipped tables and the two state services, started once.
platform::Engine& Game() {
    static const std::unique_ptr<platform::Engine> engine = [] {
        platform::EngineConfig config;
        config.resourcesDir = RERAD_RESOURCES;
        config.dataDir = FuzzWorkDir("records");
        config.seed = 1;
        auto game = std::make_unique<platform::Engine>(config, std::make_unique<platform::HeadlessBackend>());
        content::AddContentServices(game->PersistentRoot());
        state::AddStateServices(game->PersistentRoot());
        game->Frame(1.0f / 60);
        return game;
    }();
    return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Game();
    nlohmann::ordered_json json;
    try {
        json = platform::ParseJsonText(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const platform::JsonTextError&) {
        return 0;
    }
    auto& profile = *state::GameData::instanceGD;
    auto& run = *state::PlayerData::instancePD;
    try {
        if (json.is_array()) {
            profile.deckList.clear();
            for (const auto& card : json) profile.deckList.push_back(state::BaseCardDataFromJson(card));
            run.level = 5;
            run.DeckCardCreate();
            run.DeckCostCheck();
        } else {
            const state::PlayData slot = state::PlayDataFromJson(json);
            run.level = slot.level;
            run.hpBonus = slot.hpBonus;
            run.SetParam();
        }
    } catch (const state::RecordError&) {
    }
    return 0;
}
