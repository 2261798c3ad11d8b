/*
 * Gives the content tests the path of a fixture folder and a set of table holders that a CsvReader
 * can fill without an engine. A test builds the set, passes Holders() to a reader and then looks
 * at the rows in the same members. The reader gets pointers into the set, so the set must outlive
 * it.
 */
#pragma once

#include <filesystem>
#include <string>

#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/CsvReader.h"
#include "content/FieldItemCardDatabase.h"
#include "content/MonsterCardDatabase.h"
#include "content/MonsterDatabase.h"
#include "content/OptionDatabase.h"
#include "content/TalkDatabase.h"

namespace content::test {

inline std::filesystem::path ContentFixture(const std::string& name) {
#ifdef RERAD_TEST_DATA
    return std::filesystem::path(RERAD_TEST_DATA) / "content" / name;
#else
    // Goes up from this header's own folder, tests/content, to tests, so the name "valid" gives
    // tests/data/content/valid.
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "content" / name;
#endif
}

// The eight holders as the running game has them: each claimed as its class's instance
// (cards read their crystals through OptionDatabase::instance). Released on destruction.
struct ClaimedTables {
    ClaimedTables() {
        options.Awake();
        monsters.Awake();
        monsterCards.Awake();
        battleItemCards.Awake();
        fieldItemCards.Awake();
        actionCards.Awake();
        axeCards.Awake();
        talks.Awake();
    }

    // The braces fill Holders by position, so this order has to follow the order of its members.
    CsvReader::Holders Holders() {
        return {&options,        &monsters,    &monsterCards, &battleItemCards,
                &fieldItemCards, &actionCards, &axeCards,     &talks};
    }

    OptionDatabase options;
    MonsterDatabase monsters;
    MonsterCardDatabase monsterCards;
    BattleItemCardDatabase battleItemCards;
    FieldItemCardDatabase fieldItemCards;
    ActionCardDatabase actionCards;
    AxeCardDatabase axeCards;
    TalkDatabase talks;
};

}  // namespace content::test
