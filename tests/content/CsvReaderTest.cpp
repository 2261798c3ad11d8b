/*
 * Fills table holders from fixture folders through a CsvReader, with no engine running. The tests
 * on the valid set check how cells become record fields, while the parameterised ones load a
 * single table and check line endings or the exact place an error reports. Card tables look up
 * their crystals in the claimed crystal table, so that table has to be loaded before them. The
 * last tests cover what a failed load leaves behind and the order in which tables are read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/TableError.h"
#include "platform/Resources.h"
#include "ContentTestSupport.h"

namespace content {
namespace {

using test::ClaimedTables;
using test::ContentFixture;

class CsvReaderTest : public testing::Test {
protected:
    ClaimedTables tables;
    // Holds pointers into tables, which is therefore declared first: members are built in the
    // order of declaration and destroyed in reverse.
    CsvReader reader{tables.Holders()};
    platform::Resources valid{ContentFixture("valid")};
};

TEST_F(CsvReaderTest, LoadsEveryTableOfAValidSet) {
    reader.LoadAll(valid);
    // Thirteen crystals have the ids 0 to 12, since an id must equal its row position. The broken
    // card fixtures rely on this: 13 is the first crystal without a row.
    EXPECT_EQ(tables.options.options.size(), 13u);
    EXPECT_EQ(tables.monsters.monsters.size(), 2u);
    EXPECT_EQ(tables.monsterCards.cards.size(), 2u);
    EXPECT_EQ(tables.battleItemCards.cards.size(), 2u);
    EXPECT_EQ(tables.fieldItemCards.cards.size(), 1u);
    EXPECT_EQ(tables.actionCards.cards.size(), 2u);
    EXPECT_EQ(tables.axeCards.cards.size(), 3u);
    EXPECT_EQ(tables.talks.talk.size(), 2u);
}

TEST_F(CsvReaderTest, RecordsTakeTheirColumns) {
    reader.LoadAll(valid);
    // Ids equal row positions, so index 1 is also the crystal with id 1.
    const Option& fire = tables.options.options[1];
    EXPECT_EQ(fire.id, 1);
    EXPECT_EQ(fire.attack, 5);
    EXPECT_EQ(fire.coolTime, 1);
    EXPECT_EQ(fire.elementType, Element::Fire);
    EXPECT_EQ(fire.elementNum, 1);
    EXPECT_EQ(fire.rank, 1);

    const Monster& goblin = tables.monsters.monsters[1];
    EXPECT_EQ(goblin.name, "ゴブリン");
    EXPECT_EQ(goblin.elementType, Element::Earth);
    EXPECT_EQ(goblin.rank, 2);
    EXPECT_EQ(goblin.exp, 12);
    EXPECT_EQ(goblin.hp, 50);
    // An action cell holds attack, guard and heal joined by dashes, so 12-0-3 reads as {12, 0, 3}.
    EXPECT_EQ(goblin.actions[2], (ActionData{0, 0, 0}));
    EXPECT_EQ(goblin.actions[3], (ActionData{12, 0, 3}));

    const BattleItemCard& bomb = tables.battleItemCards.cards[0];
    EXPECT_EQ(bomb.cardType, content::CardKind::BattleItem);
    EXPECT_EQ(bomb.typeName, "アイテム");
    EXPECT_EQ(bomb.cardName, "爆弾");
    EXPECT_EQ(bomb.cardLevel, 3);
    EXPECT_EQ(bomb.maxUseCount, 1);
    EXPECT_EQ(bomb.baseAttack, 10);

    EXPECT_EQ(tables.talks.talk[1].id, 1);
}

TEST_F(CsvReaderTest, CardsTakeTheirNumbersFromTheCrystalTable) {
    reader.LoadAll(valid);
    // The 99 from the row ends up in baseAttack, while attack must be 14. A reader that took
    // attack from the column would show 99 here and fail.
    const ActionCard& slash = tables.actionCards.cards[0];  // crystals 3 and 7, table columns 99
    EXPECT_EQ(slash.attack, 14);
    EXPECT_EQ(slash.guard, 8);
    EXPECT_EQ(slash.heal, 0);
    EXPECT_EQ(slash.baseAttack, 99);

    const ActionCard& dragon = tables.actionCards.cards[1];  // 0:12:12
    // A crystal may be listed twice: 0:12:12 keeps three entries in their written order, and the
    // repeated 12 is not merged.
    EXPECT_EQ(dragon.optionList, (std::vector<int>{0, 12, 12}));
    EXPECT_EQ(dragon.attack, 41);
    EXPECT_EQ(dragon.heal, 4);

    EXPECT_EQ(tables.axeCards.cards[0].attack, 0) << "an axe has no numbers until levelled";
}

TEST_F(CsvReaderTest, HeaderIsDroppedEvenWhenItLooksLikeData) {
    reader.LoadAll(valid);
    // The header goes by its position and not by its content. If it were kept, it would be record
    // 0 and push this talk to index 1.
    EXPECT_EQ(tables.talks.talk[0].talkName, "宝箱の声");
}

TEST_F(CsvReaderTest, WrittenLineBreaksExpandOnlyInCrystalAndCardTables) {
    reader.LoadAll(valid);
    // In the crystal and card tables a written backslash and n become a real line break. The
    // monster and talk tables keep the two characters, which is why their expected texts below
    // have a doubled backslash.
    EXPECT_EQ(tables.options.options[1].info, "炎の力を\n宿す結晶");
    EXPECT_EQ(tables.actionCards.cards[0].cardInfo, "一太刀\n浴びせる");
    EXPECT_EQ(tables.monsterCards.cards[0].cardInfo, "ぷるぷる\n震える");
    EXPECT_EQ(tables.monsters.monsters[0].name, "スライム\\n");
    EXPECT_EQ(tables.talks.talk[1].talkName, "旅人の\\n話");
}

TEST_F(CsvReaderTest, TextsKeepTheirSpacesAndNumbersMayHaveThem) {
    reader.LoadAll(valid);
    // The trailing space belongs to the name and must survive. Number cells may have spaces around
    // the digits but not between them: "1 0" is refused in the broken cases below.
    EXPECT_EQ(tables.options.options[1].name, "火の結晶 ");
    EXPECT_EQ(tables.options.options[2].attack, 0);
    EXPECT_EQ(tables.options.options[6].attack, 7);
    EXPECT_EQ(tables.options.options[11].attack, -2);
    EXPECT_EQ(tables.monsters.monsters[1].exp, 12);
}

TEST_F(CsvReaderTest, RowBufferHoldsTheLastRowOfEachTable) {
    reader.LoadAll(valid);
    // After a load the reader's buffer still has the cells of the last row as text. The valid set
    // has three axes, so the first cell is the id "2".
    EXPECT_EQ(reader.axeCard[0], "2");
    EXPECT_EQ(reader.axeCard[14], "0");
    EXPECT_EQ(reader.option[1], "竜の結晶");
    EXPECT_EQ(reader.talks[1], "旅人の\\n話");
}

class LineEndingTest : public testing::TestWithParam<std::string> {};

TEST_P(LineEndingTest, EveryBreakKindLoadsTheSameRows) {
    ClaimedTables tables;
    CsvReader reader(tables.Holders());
    // Loads the crystal table alone, so a line ending folder needs no other file.
    reader.OptionDatabaseLoad(platform::Resources(ContentFixture("line_endings/" + GetParam())));
    // A break at the end of the file must not add a fourth row, and a missing one must not lose
    // the third.
    ASSERT_EQ(tables.options.options.size(), 3u);
    EXPECT_EQ(tables.options.options[0].name, "無の結晶");
    EXPECT_EQ(tables.options.options[1].info, "炎の\n結晶");
    EXPECT_EQ(tables.options.options[2].rank, 1) << "no break character may stick to the last field";
}

INSTANTIATE_TEST_SUITE_P(Cases, LineEndingTest,
                         testing::Values("lf_final", "lf_nofinal", "crlf", "crlf_nofinal", "cr"));

// Each broken fixture holds only the table under test; card tables read their crystals from
// the valid set's crystal table.
struct BrokenCase {
    std::string fixture;
    // A pointer to the loader of the table under test, so a case runs that loader and not the
    // whole LoadAll.
    void (CsvReader::*load)(const platform::Resources&);
    std::string file;
    int line;
    // Counted from 0, so the id is column 0. It is -1 when the error belongs to no single cell, as
    // with a wrong number of fields.
    int column;
    std::string problem;
};

// GoogleTest finds this function through the argument's namespace and shows the fixture name in
// its output in place of the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.fixture; }

class BrokenTableTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTableTest, StopsWithFileLineAndColumn) {
    const BrokenCase& c = GetParam();
    ClaimedTables tables;
    CsvReader reader(tables.Holders());
    reader.OptionDatabaseLoad(platform::Resources(ContentFixture("valid")));
    const platform::Resources broken(ContentFixture("broken/" + c.fixture));
    try {
        (reader.*c.load)(broken);
        FAIL() << "loaded without complaint";
    } catch (const TableError& error) {
        // TextFile builds the expected path, extension included, so the cases give the table name
        // without ".csv".
        EXPECT_EQ(error.file(), broken.TextFile("CSV/" + c.file).string());
        EXPECT_EQ(error.line(), c.line);
        EXPECT_EQ(error.column(), c.column);
        EXPECT_NE(error.problem().find(c.problem), std::string::npos) << error.what();
        EXPECT_EQ(std::string(error.what()).size(), std::string_view(error.what()).size())
            << "no NUL byte cuts the message short";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTableTest,
    testing::Values(
        BrokenCase{"option_not_a_number", &CsvReader::OptionDatabaseLoad, "Option - data", 5, 2, "\"x\" is not a number"},
        BrokenCase{"option_empty_number", &CsvReader::OptionDatabaseLoad, "Option - data", 5, 5, "\"\" is not a number"},
        BrokenCase{"option_number_with_inner_space", &CsvReader::OptionDatabaseLoad, "Option - data", 2, 2,
                   "\"1 0\" is not a number"},
        BrokenCase{"option_too_few_fields", &CsvReader::OptionDatabaseLoad, "Option - data", 3, -1,
                   "expected 10 fields, found 9"},
        BrokenCase{"option_too_many_fields", &CsvReader::OptionDatabaseLoad, "Option - data", 3, -1,
                   "expected 10 fields, found 11"},
        BrokenCase{"option_blank_line", &CsvReader::OptionDatabaseLoad, "Option - data", 3, -1,
                   "expected 10 fields, found 1"},
        BrokenCase{"option_id_not_position", &CsvReader::OptionDatabaseLoad, "Option - data", 3, 0,
                   "id 2 differs from its row position 1"},
        BrokenCase{"monster_action_two_parts", &CsvReader::MonsterDatabaseLoad, "MonsterData - data", 2, 7,
                   "action \"0-5\" is not attack-guard-heal (three numbers"},
        BrokenCase{"monster_action_not_a_number", &CsvReader::MonsterDatabaseLoad, "MonsterData - data", 3, 8,
                   "\"a\" is not a number"},
        BrokenCase{"monster_hp_not_a_number", &CsvReader::MonsterDatabaseLoad, "MonsterData - data", 2, 5,
                   "\"三十\" is not a number"},
        BrokenCase{"monster_unknown_element", &CsvReader::MonsterDatabaseLoad, "MonsterData - data", 3, 2,
                   "element \"闇\" is not one of 火 水 風 土 聖 無"},
        BrokenCase{"card_unknown_crystal", &CsvReader::ActionCardDatabaseLoad, "ActionCard - data", 2, 14,
                   "crystal 13 has no row"},
        BrokenCase{"card_negative_crystal", &CsvReader::AxeCardDatabaseLoad, "AxeCard - data", 2, 14,
                   "crystal -1 has no row"},
        BrokenCase{"card_empty_crystal_piece", &CsvReader::MonsterCardDatabaseLoad, "MonsterCard - data", 2, 14,
                   "\"\" is not a number"},
        BrokenCase{"card_no_crystal", &CsvReader::FieldItemCardDatabaseLoad, "FieldItemCard - data", 2, 14,
                   "\"\" is not a number"},
        BrokenCase{"card_level_not_a_number", &CsvReader::BattleItemCardDatabaseLoad, "BattleItemCard - data", 3, 4,
                   "\"二\" is not a number"},
        BrokenCase{"talk_comma_in_name", &CsvReader::TalkDatabaseLoad, "TalkData - data", 3, -1,
                   "expected 2 fields, found 3"},
        BrokenCase{"no_such_set", &CsvReader::TalkDatabaseLoad, "TalkData - data", 0, -1,
                   "file is missing or cannot be read"},
        BrokenCase{"card_type_misspelled", &CsvReader::ActionCardDatabaseLoad, "ActionCard - data", 3, 1,
                   "cardType \"Actioncard\" should be \"ActionCard\""},
        BrokenCase{"table_header_only", &CsvReader::AxeCardDatabaseLoad, "AxeCard - data", 0, -1,
                   "table has a header but no rows"},
        BrokenCase{"table_empty", &CsvReader::MonsterDatabaseLoad, "MonsterData - data", 0, -1, "table is empty"},
        BrokenCase{"talk_invalid_utf8", &CsvReader::TalkDatabaseLoad, "TalkData - data", 3, -1, "invalid UTF-8"},
        BrokenCase{"option_utf16", &CsvReader::OptionDatabaseLoad, "Option - data", 1, -1,
                   "holds NUL bytes: the tables are UTF-8 text (is this UTF-16?)"}));

TEST(TableErrorTest, MessageNamesFileLineAndColumn) {
    EXPECT_STREQ(TableError("resources/CSV/Option - data.csv", 4, 2, "\"x\" is not a number").what(),
                 "resources/CSV/Option - data.csv:4: column 2: \"x\" is not a number");
    EXPECT_STREQ(TableError("a.csv", 3, -1, "expected 2 fields, found 3").what(), "a.csv:3: expected 2 fields, found 3");
    EXPECT_STREQ(TableError("a.csv", 0, -1, "file is missing or cannot be read").what(),
                 "a.csv: file is missing or cannot be read");
}

TEST_F(CsvReaderTest, BrokenTableLeavesItsHolderAsItWas) {
    reader.LoadAll(valid);
    EXPECT_THROW(reader.MonsterDatabaseLoad(platform::Resources(ContentFixture("broken/monster_action_not_a_number"))),
                 TableError);
    EXPECT_EQ(tables.monsters.monsters.size(), 2u);
    EXPECT_EQ(tables.monsters.monsters[0].name, "スライム\\n");
}

TEST_F(CsvReaderTest, StopsAtTheFirstBrokenTableInLoadOrder) {
    // The talk table of this set is broken, and every earlier table is missing: the crystals come first.
    try {
        reader.LoadAll(platform::Resources(ContentFixture("broken/talk_comma_in_name")));
        FAIL();
    } catch (const TableError& error) {
        EXPECT_NE(error.file().find("Option - data"), std::string::npos) << error.what();
    }
}

TEST(CsvReaderHoldersTest, CardTablesNeedTheClaimedCrystalTable) {
    ClaimedTables claimed;
    OptionDatabase unclaimed;
    CsvReader::Holders holders = claimed.Holders();
    // Awake was not called on this holder, so it is not the one behind OptionDatabase::instance,
    // where cards look up their crystals. The reader reports this as a logic_error and not as a
    // TableError, because the holders are wrong and not the table.
    holders.options = &unclaimed;
    CsvReader reader(holders);
    EXPECT_THROW(reader.ActionCardDatabaseLoad(platform::Resources(ContentFixture("valid"))), std::logic_error);
}

}  // namespace
}  // namespace content
