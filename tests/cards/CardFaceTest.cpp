#include <gtest/gtest.h>

#include "cards/CardFace.h"
#include "content/FieldItemCard.h"

namespace cards {
namespace {

// The detail panel's line comes from the card's kind and numbers alone; only numbers a card has
// are said, and the capture card and axes tell their own rule.
TEST(CardEffectTextTest, SaysWhatEachKindOfCardDoes) {
    struct Case {
        content::CardKind type;
        const char* name;
        const char* element;
        int attack, guard, heal, coolTime, uses;
        const char* text;
    };
    const Case cases[] = {
        {content::CardKind::Action, "パンチ", "", 20, 0, 0, 1, 0, "敵に20のダメージ。使った後は1ターン休む。"},
        {content::CardKind::Action, "キャプチャー", "", 0, 0, 0, 3, 0, "使って勝つと、その敵をイマージュとして捕獲する。使った後は3ターン休む。"},
        {content::CardKind::Axe, "木こりの斧", "", 30, 5, 0, 0, 0, "敵に30のダメージ、5のダメージを防ぐ。レベルが上がると強くなる。"},
        {content::CardKind::Monster, "スラリン", "水", 12, 0, 8, 2, 0, "水属性。敵に12のダメージ、HPを8回復。使った後は2ターン休む。"},
        {content::CardKind::BattleItem, "薬草", "", 0, 0, 50, 0, 3, "HPを50回復。3回使える。"},
        {content::CardKind::FieldItem, "パン", "", 0, 0, 40, 2, 1, "フィールドで使う。HPを40回復。1回使える。"},
    };
    for (const auto& c : cases) {
        content::FieldItemCard card;  // any kind of card: the text reads only what every card has
        card.cardType = c.type;
        card.cardName = c.name;
        card.elementType = content::ParseElement(c.element).value_or(content::Element::None);
        card.attack = c.attack;
        card.guard = c.guard;
        card.heal = c.heal;
        card.coolTime = c.coolTime;
        card.maxUseCount = c.uses;
        EXPECT_EQ(CardEffectText(card), c.text) << c.name;
    }
}

}  // namespace
}  // namespace cards
