#include "BattleTestSupport.h"

#include "field/CardInfoPanel.h"
#include "platform/LayoutGroup.h"

namespace battle::test {
namespace {

class HandCardTest : public BattleFixture {
protected:
    BattleManager& StartWith(std::vector<std::unique_ptr<content::BattleCard>> deck) {
        BattleFixture::Dummy();
        Deck(std::move(deck));
        return StartBattle();
    }
};

TEST_F(HandCardTest, ShortPressTogglesTheSelectionAndLongPressOpensTheDetails) {
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    deck.push_back(Card("剣", 7, 3));
    auto& battle = StartWith(std::move(deck));
    BattleCardObj& card = HandCard("剣");
    Press("剣", 0.1);
    EXPECT_EQ(card.selectCard, 1);
    EXPECT_TRUE(card.selectImage->activeSelf());
    EXPECT_EQ(battle.attackText->text, "7");
    Press("剣", 0.1);
    EXPECT_EQ(card.selectCard, 0);
    EXPECT_EQ(battle.attackText->text, "0");

    Press("剣", 0.3);
    EXPECT_EQ(card.selectCard, 0);
    ASSERT_TRUE(battle.cardInfoPanel->IsShown());
    EXPECT_EQ(battle.cardInfoPanel->cardNameText->text, "剣");
    EXPECT_FALSE(battle.cardInfoPanel->trashButton->node().activeSelf());  // not before the battle ends
}

TEST_F(HandCardTest, SupportCardsMultiplyTheTotalsWhileSelected) {
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    deck.push_back(Card("剣", 7, 5));
    deck.push_back(Card("槍", 7, 3));
    deck.push_back(TableAction(3));  // 攻撃サポート
    deck.push_back(TableAction(4));  // 防御サポート
    auto& battle = StartWith(std::move(deck));
    Select({"剣", "槍"});
    EXPECT_EQ(battle.attackText->text, "14");
    Tap("攻撃サポート");
    EXPECT_EQ(battle.attackText->text, "20");  // 10.5 truncated per card
    Tap("防御サポート");
    EXPECT_EQ(battle.guardText->text, "16");
    Tap("攻撃サポート");
    EXPECT_EQ(battle.attackText->text, "14");
    EXPECT_FLOAT_EQ(battle.attackSupportRatio, 1.0f);
    TapButton("AllRemove");
    EXPECT_EQ(battle.guardText->text, "0");
    EXPECT_FLOAT_EQ(battle.guardSupportRatio, 1.0f);
}

TEST_F(HandCardTest, HandSpacingTightensWithTheCardCount) {
    struct Case {
        int cards;
        float spacing;
    } cases[] = {{3, 5}, {5, 5}, {6, -16}, {7, -30}, {9, -30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        std::vector<std::unique_ptr<content::BattleCard>> deck;
        for (int i = 0; i < c.cards; ++i) deck.push_back(Card("札" + std::to_string(i), 1));
        auto& battle = StartWith(std::move(deck));
        EXPECT_EQ(battle.HandCards().size(), static_cast<std::size_t>(c.cards));
        EXPECT_FLOAT_EQ(battle.handArea->GetComponent<platform::LayoutGroup>()->spacing, c.spacing);
    }
}

// However many cards a deck holds, each stays on the screen with a strip a finger can reach,
// and a chosen card lies over its neighbours.
TEST_F(HandCardTest, EveryCardOfACrowdedHandStaysOnTheScreenAndCanBeHit) {
    for (int count : {9, 12, 20}) {
        SCOPED_TRACE(count);
        std::vector<std::unique_ptr<content::BattleCard>> deck;
        for (int i = 0; i < count; ++i) deck.push_back(Card("札" + std::to_string(i), 1));
        auto& battle = StartWith(std::move(deck));
        test.Frames(1);
        const auto cards = battle.HandCards();
        ASSERT_EQ(cards.size(), static_cast<std::size_t>(count));
        for (BattleCardObj* card : cards) {
            const float half = card->node().size.x * card->node().WorldScale() / 2;
            const platform::Vec2 at = card->node().WorldPosition();
            EXPECT_GE(at.x - half, -360.5f) << card->battleCard->cardName;
            EXPECT_LE(at.x + half, 360.5f) << card->battleCard->cardName;
            // Its left edge is not under the card that follows it.
            platform::Node* hit = test.engine->input().HitTest({at.x - half + 4, at.y});
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->GetComponentInParent<BattleCardObj>(), card) << card->battleCard->cardName;
        }
        BattleCardObj& chosen = *cards[static_cast<std::size_t>(count / 2)];
        const platform::Vec2 strip =
            chosen.node().WorldPosition() - platform::Vec2{chosen.node().size.x * chosen.node().WorldScale() / 2 - 4, 0};
        test.engine->input().PointerDown(strip);
        test.Frames(1);
        test.engine->input().PointerUp(strip);
        test.Frames(1);
        ASSERT_EQ(chosen.selectCard, 1) << "a tap on its strip chooses it";
        platform::Node* hit = test.engine->input().HitTest(chosen.node().WorldPosition() + platform::Vec2{40, 0});
        EXPECT_EQ(hit ? hit->GetComponentInParent<BattleCardObj>() : nullptr, &chosen) << "drawn on top";
    }
}

TEST_F(HandCardTest, CardShowsUsesLeftBadgeAndFrame) {
    auto limited = Card("爆弾", 1, 0, 0, "火", 0, 3);
    limited->useCount = 1;
    auto overused = Card("古い爆弾", 1, 0, 0, "水", 0, 1);
    overused->useCount = 2;
    auto plain = Card("拳", 1, 0, 0, "無");
    auto monster = content::ObjectExtension::DeepClone(content::MonsterCardDatabase::instance->cards.at(1));
    monster->optionList.push_back(1);
    auto full = content::ObjectExtension::DeepClone(content::MonsterCardDatabase::instance->cards.at(2));
    full->cardName = "満タン";
    full->optionList.assign(10, 1);
    const std::string monsterName = monster->cardName;
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    deck.push_back(std::move(limited));
    deck.push_back(std::move(overused));
    deck.push_back(std::move(plain));
    deck.push_back(std::move(monster));
    deck.push_back(std::move(full));
    StartWith(std::move(deck));
    struct Case {
        std::string name;
        bool usesShown;
        std::string uses;
        bool badgeShown;
        std::string frame;
    } cases[] = {{"爆弾", true, "2", true, "CardFrame/1"},
                 {"古い爆弾", false, "", true, "CardFrame/1"},
                 {"拳", false, "", false, "CardFrame/1"},
                 {monsterName, false, "", true, "CardFrame/2"},
                 {"満タン", false, "", true, "CardFrame/3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleCardObj& card = HandCard(c.name);
        EXPECT_EQ(card.useCountText->node().activeSelf(), c.usesShown);
        if (c.usesShown) {
            EXPECT_EQ(card.useCountText->text, c.uses);
        }
        EXPECT_EQ(card.elementBadge->node().activeSelf(), c.badgeShown);
        EXPECT_EQ(card.cardFrame->sprite, c.frame);
    }
}

TEST_F(HandCardTest, FieldOnlyCardsStayOutOfTheHand) {
    std::vector<std::unique_ptr<content::BattleCard>> deck;
    deck.push_back(Card("剣", 1));
    auto fieldOnly = Card("地図", 0);
    fieldOnly->typeName = "フィールド専用";
    deck.push_back(std::move(fieldOnly));
    auto& battle = StartWith(std::move(deck));
    ASSERT_EQ(battle.HandCards().size(), 1u);
    EXPECT_EQ(battle.battleDeck.size(), 2u);
}

}  // namespace
}  // namespace battle::test
