#pragma once

#include <array>
#include <string>

#include "platform/Component.h"

namespace platform {
class Resources;
}

namespace content {

class OptionDatabase;
class MonsterDatabase;
class MonsterCardDatabase;
class BattleItemCardDatabase;
class FieldItemCardDatabase;
class ActionCardDatabase;
class AxeCardDatabase;
class TalkDatabase;

// Fills the eight content tables once at start-up. A table that breaks the table rules
// (content/TableRules.h, the same rules the content checker applies) throws TableError naming
// the file, line and column: the game cannot run on half a table, and a silently skipped row
// would only show up much later as a missing card.
//
// Each table is read whole before it reaches its holder, so a broken table leaves its holder
// as it was. Cards compute their numbers from OptionDatabase::instance while they are built,
// so the crystal table given here must be that instance, and it always loads first.
class CsvReader : public platform::Component {
public:
    struct Holders {
        OptionDatabase* options = nullptr;
        MonsterDatabase* monsters = nullptr;
        MonsterCardDatabase* monsterCards = nullptr;
        BattleItemCardDatabase* battleItemCards = nullptr;
        FieldItemCardDatabase* fieldItemCards = nullptr;
        ActionCardDatabase* actionCards = nullptr;
        AxeCardDatabase* axeCards = nullptr;
        TalkDatabase* talks = nullptr;
    };

    static constexpr const char* kOptionPath = "CSV/Option - data";
    static constexpr const char* kMonsterPath = "CSV/MonsterData - data";
    static constexpr const char* kMonsterCardPath = "CSV/MonsterCard - data";
    static constexpr const char* kBattleItemCardPath = "CSV/BattleItemCard - data";
    static constexpr const char* kFieldItemCardPath = "CSV/FieldItemCard - data";
    static constexpr const char* kActionCardPath = "CSV/ActionCard - data";
    static constexpr const char* kAxeCardPath = "CSV/AxeCard - data";
    static constexpr const char* kTalkPath = "CSV/TalkData - data";

    static CsvReader* instance;

    CsvReader() = default;
    // For loading without an engine: fills exactly these holders.
    explicit CsvReader(Holders holders) : holders(holders) {}
    ~CsvReader() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Start-up step one: finds the eight holders through their instances, fills them from
    // the engine's resources and checks that the rows the game names by id are there. Runs
    // once; a copy brought by a reloaded screen does nothing.
    void Setup();

    // All eight tables in the fixed order, crystals first, each under the row rules (but not
    // the game's needs of the whole set, so a small test set loads). Throws TableError.
    void LoadAll(const platform::Resources& resources);

    void OptionDatabaseLoad(const platform::Resources& resources);
    void MonsterDatabaseLoad(const platform::Resources& resources);
    void MonsterCardDatabaseLoad(const platform::Resources& resources);
    void BattleItemCardDatabaseLoad(const platform::Resources& resources);
    void FieldItemCardDatabaseLoad(const platform::Resources& resources);
    void ActionCardDatabaseLoad(const platform::Resources& resources);
    void AxeCardDatabaseLoad(const platform::Resources& resources);
    void TalkDatabaseLoad(const platform::Resources& resources);

    // One row buffer per table, reused for every row; its length is the table's field count.
    std::array<std::string, 10> monster;
    std::array<std::string, 15> monsterCard;
    std::array<std::string, 15> battleItemCard;
    std::array<std::string, 15> fieldItemCard;
    std::array<std::string, 15> actionCard;
    std::array<std::string, 15> axeCard;
    std::array<std::string, 10> option;
    std::array<std::string, 2> talks;

private:
    static Holders ClaimedHolders();
    template <class Holder>
    Holder& Require(Holder* holder, const char* name) const;
    void RequireClaimedCrystalTable() const;

    Holders holders;
    bool loaded = false;
};

}  // namespace content
