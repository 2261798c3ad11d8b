/*
 * Plays short battles with small made-up decks to pin down how a hit is worked out: element,
 * support, paralysis, guard, order of attack and the kill bonus. A test sets the monster, the
 * run's conditions and the deck before StartBattle, then selects cards and starts the attack.
 * NextHitEffect steps from one hit to the next, so label, damage and monster state can be read
 * between hits, while PlayTurn is used where just the outcome of the turn matters.
 */
#include "BattleTestSupport.h"

namespace battle::test {
namespace {

using content::ActionData;

class AttackResolutionTest : public BattleFixture {};

// Every card has attack 10, so a weak hit shows 20 and a resisted one 5. The four elements form a
// ring: water beats fire, fire beats earth, earth beats wind and wind beats water. A 聖 monster
// halves fire and wind here but takes a 無 card in full.
TEST_F(AttackResolutionTest, ElementsDecideWeakAndResistedHits) {
    struct Case {
        const char* monster;
        const char* card;
        const char* label;
        int damage;
    } cases[] = {
        {"火", "水", "WEAK!!", 20},   {"火", "土", "REGIST!!", 5}, {"水", "風", "WEAK!!", 20},
        {"水", "火", "REGIST!!", 5},  {"風", "土", "WEAK!!", 20},  {"風", "水", "REGIST!!", 5},
        {"土", "火", "WEAK!!", 20},   {"土", "風", "REGIST!!", 5}, {"火", "火", "", 10},
        {"火", "風", "", 10},         {"聖", "火", "REGIST!!", 5}, {"聖", "風", "REGIST!!", 5},
        {"聖", "無", "", 10},         {"無", "水", "", 10},        {"水", "無", "", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.monster) + " hit by " + c.card);
        BattleFixture::Dummy(c.monster, 100);
        std::vector<std::unique_ptr<content::BattleCard>> deck;
        deck.push_back(Card("剣", 10, 0, 0, c.card));
        Deck(std::move(deck));
        auto& battle = StartBattle();
        Tap("剣");
        TapButton("AttackStart");
        AttackEffectScript* hit = NextHitEffect();
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(Label(*hit), c.label);
        EXPECT_EQ(hit->damageText->text, std::to_string(c.damage));
        EXPECT_EQ(battle.battleMonster->hp, 100 - c.damage);
        // The weakness bonus must stay unset for neutral and resisted hits too.
        EXPECT_EQ(battle.bonus[content::VictoryBonus::HitWeakness], std::string(c.label) == "WEAK!!");
    }
}

// The badge tells the player what the hits will do: a 無 monster resists nothing.
TEST_F(AttackResolutionTest, TheMonsterBadgeAgreesWithTheHitRules) {
    struct Case {
        const char* element;
        const char* icon;
        const char* label;
        const char* weak;
        const char* regist;
    };
    // Icon numbers run fire, water, wind, earth, so 風 has 2 and 土 has 3. The weak and resisted
    // elements match the damage table of the test above.
    const Case cases[] = {
        {"火", "ElementBadge/0", "火属性", "水", "土"},     {"水", "ElementBadge/1", "水属性", "風", "火"},
        {"土", "ElementBadge/3", "土属性", "火", "風"},     {"風", "ElementBadge/2", "風属性", "土", "水"},
        {"無", "ElementBadge/5", "無属性", "なし", "なし"}, {"聖", "ElementBadge/4", "聖属性", "なし", "火水風土"},
    };
    Dummy();
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    deck.push_back(Card("拳", 0));
    Deck(std::move(deck));
    auto& monster = *StartBattle().battleMonster;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        // One battle serves all rows: the element is swapped on the live monster, and ElementBadge
        // must redraw icon and texts from it.
        monster.elementType = content::ParseElement(c.element).value();
        monster.ElementBadge();
        EXPECT_EQ(monster.elementIcon->sprite, c.icon);
        EXPECT_EQ(monster.stateText->text, c.label);
        EXPECT_EQ(monster.weakText->text, c.weak);
        EXPECT_EQ(monster.registText->text, c.regist);
    }
}

// The rows fit a support factor of 1.5 with a single truncation at the end. 7 * 1.5 = 10.5 shows
// as 10, yet against fire it becomes 10.5 * 2 = 21, where rounding down early would give 20.
// Paralysis halves that again to 10.5, so 10.
TEST_F(AttackResolutionTest, SupportAndParalysisMultiplyInOrderAndTruncate) {
    struct Case {
        const char* monster;
        bool paralysed;
        int damage;
    } cases[] = {{"無", false, 10}, {"火", false, 21}, {"風", false, 5}, {"火", true, 10}, {"無", true, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.monster) + (c.paralysed ? " paralysed" : ""));
        BattleFixture::Dummy(c.monster, 100);
        run().conditionList[content::SlotOf(content::Condition::Paralysis)] = c.paralysed ? 5 : 0;
        std::vector<std::unique_ptr<content::BattleCard>> deck;
        deck.push_back(Card("水の剣", 7, 0, 0, "水"));
        deck.push_back(TableAction(3));  // 攻撃サポート
        Deck(std::move(deck));
        auto& battle = StartBattle();
        Select({"攻撃サポート", "水の剣"});
        // The preview counts support but neither the monster's element nor paralysis, so it reads
        // 10 in every row.
        EXPECT_EQ(battle.attackText->text, "10");
        TapButton("AttackStart");
        AttackEffectScript* sword = NextHitEffect();
        ASSERT_NE(sword, nullptr);
        EXPECT_EQ(sword->damage, c.damage);
    }
}

TEST_F(AttackResolutionTest, MonsterGuardAbsorbsHitsAndShowsBlock) {
    // The second number of an action is guard, so the monster stands behind 12 before the first
    // card lands.
    SetMonster(kTestMonster, "無", 40, {{{0, 12, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    for (const char* name : {"一", "二", "三"}) deck.push_back(Card(name, 8));
    Deck(std::move(deck));
    auto& battle = StartBattle();
    Select({"一", "二", "三"});
    TapButton("AttackStart");
    // Each card hits for 8. The first leaves 12 - 8 = 4 guard, the second loses 4 to the guard and
    // takes 4 from hp, and the third meets no guard. A partly absorbed hit is still labelled as a
    // block.
    struct Expect {
        const char* label;
        int guard;
        int hp;
    } hits[] = {{"BLOCK!!", 4, 40}, {"BLOCK!!", 0, 36}, {"", 0, 28}};
    for (const auto& e : hits) {
        AttackEffectScript* hit = NextHitEffect();
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(Label(*hit), e.label);
        // Once its number has risen, the label stands clear above it.
        test.engine->Advance(0.1);
        const platform::Node& number = hit->damageText->node();
        const platform::Node& label = hit->criticalText->node();
        // Compares the label's lower edge with the number's upper edge, each half a height from
        // its position.
        EXPECT_GE(label.position.y - label.size.y / 2, number.position.y + number.size.y / 2);
        EXPECT_EQ(battle.battleMonster->guard, e.guard);
        EXPECT_EQ(battle.battleMonster->hp, e.hp);
    }
}

TEST_F(AttackResolutionTest, CardsAttackInHandOrderWhateverTheSelectionOrder) {
    BattleFixture::Dummy();
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    for (const char* name : {"A", "B", "C"}) deck.push_back(Card(name, 1));
    Deck(std::move(deck));
    auto& battle = StartBattle();
    Select({"C", "A", "B"});
    TapButton("AttackStart");
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(NextHitEffect(), nullptr);
        // Read straight after each hit, since the next card to strike replaces it.
        order.push_back(battle.attackedBattleCard->cardName);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(AttackResolutionTest, JustKillNeedsExactlyZeroAfterEveryHit) {
    // In the second case the first hit already brings hp to 0, but the remaining card still
    // strikes: 5 - 5 - 3 = -3, and the bonus is lost.
    struct Case {
        std::vector<int> hits;
        int hpAfter;
        bool justKill;
    } cases[] = {{{5}, 0, true}, {{5, 3}, -3, false}};
    // An overkill is counted below zero, but drawn as none left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hits.size());
        SetMonster(kTestMonster, "無", 5, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
        std::vector<std::unique_ptr<content::BattleCard>> deck;
        for (std::size_t i = 0; i < c.hits.size(); ++i) deck.push_back(Card("札" + std::to_string(i), c.hits[i]));
        Deck(std::move(deck));
        auto& battle = StartBattle();
        TapButton("AllSelect");
        PlayTurn();
        EXPECT_TRUE(battle.battleEnd);
        EXPECT_EQ(battle.battleMonster->hp, c.hpAfter);
        EXPECT_EQ(battle.bonus[content::VictoryBonus::JustKill], c.justKill);
        EXPECT_EQ(battle.battleMonster->hpText->text, "0 / 5");
        EXPECT_FLOAT_EQ(battle.battleMonster->hpSlider->value, 0);
    }
}

TEST_F(AttackResolutionTest, BleedingStopsHealsAndWeaknessHalvesGuard) {
    SetMonster(kTestMonster, "無", 1000, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
    run().hp = 100;
    run().conditionList[content::SlotOf(content::Condition::Bleeding)] = 3;
    run().conditionList[content::SlotOf(content::Condition::Weakness)] = 3;
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    // Guard 15 and heal 30: bleeding turns the heal into 0, and weakness halves the guard to 7,
    // rounded down.
    deck.push_back(Card("薬草", 0, 15, 30));
    Deck(std::move(deck));
    auto& battle = StartBattle();
    Tap("薬草");
    TapButton("AttackStart");
    // A heal's number appears on the party's picture, not on the monster, and is shown even when
    // it is 0.
    ASSERT_TRUE(Until([&] { return manager->playerImage->FindChild("numberEffect") != nullptr; }, 3));
    test.engine->Frame(kFrame);
    auto* healEffect = manager->playerImage->FindChild("numberEffect")->GetComponent<AttackEffectScript>();
    EXPECT_EQ(healEffect->damageText->text, "0");
    EXPECT_EQ(battle.hp, 100);
    // The guard is checked later than the heal, after the card has had time to finish.
    test.engine->Advance(1.0);
    EXPECT_EQ(battle.guard, 7);
}

TEST_F(AttackResolutionTest, UsedUpCardLeavesTheDeckForGood) {
    BattleFixture::Dummy("無", 10);
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    // The final argument gives this card a single use; 拳 is made without it and survives. Both hit
    // for 1 against 10 hp, so the monster lives and a new selection opens.
    deck.push_back(Card("爆弾", 1, 0, 0, "無", 0, 1));
    deck.push_back(Card("拳", 1));
    Deck(std::move(deck));
    auto& battle = StartBattle();
    TapButton("AllSelect");
    PlayTurn();
    ASSERT_TRUE(battle.selectPhase);
    ASSERT_EQ(battle.HandCards().size(), 1u);
    EXPECT_EQ(battle.HandCards()[0]->battleCard->cardName, "拳");
    // The deck is checked as well as the hand, because a card merely discarded would be missing
    // from the hand alone.
    ASSERT_EQ(battle.battleDeck.size(), 1u);
}

}  // namespace
}  // namespace battle::test
