#include "BattleTestSupport.h"

#include "battle/BattleImpact.h"
#include "settings/PlayerSettings.h"

namespace battle::test {
namespace {

class BattleImpactTest : public BattleFixture {
protected:
    ~BattleImpactTest() override {
        settings::PlayerSettings::instance->SetBattleSpeed(1);
        settings::PlayerSettings::instance->SetReduceShake(false);
    }
    void OneCardDeck(std::unique_ptr<content::BattleCard> card) {
        std::vector<std::unique_ptr<content::BattleCard>> deck;
        deck.push_back(std::move(card));
        Deck(std::move(deck));
    }
};

// What a node looks like on the screen: where it stands, how large, in which colour.
struct Look {
    platform::Vec2 position;
    float scale;
    platform::Color colour;
    bool operator==(const Look&) const = default;
};
Look LookOf(const platform::Node& node, platform::Color colour) { return {node.position, node.scale, colour}; }

// One hit, played frame by frame: during it the monster recoils or flashes, the card lunges
// towards it, and the screen shakes only for a weak or a big hit, and never with 揺れを減らす;
// once the hit's own animation has ended every one of them is back at rest, at every speed.
TEST_F(BattleImpactTest, AHitMovesTheMonsterAndTheCardAndEverythingReturnsToRest) {
    const struct {
        const char* what;
        const char* monsterElement;
        const char* cardElement;
        int attack;
        int speed;
        bool reduceShake;
        bool shakes;
        bool dull;         // greyed rather than flashed
        const char* mark;  // beside the label, "" for no label
    } cases[] = {
        {"a plain hit", "無", "無", 5, 1, false, false, false, ""},
        {"a weak hit", "火", "水", 5, 2, false, true, false, "HitLabel/Weak"},
        {"a big hit", "無", "無", 300, 4, false, true, false, ""},
        {"a big hit with 揺れを減らす", "無", "無", 300, 1, true, false, false, ""},
        {"a resisted hit", "火", "土", 5, 1, false, false, true, "HitLabel/Regist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings::PlayerSettings::instance->SetBattleSpeed(c.speed);
        settings::PlayerSettings::instance->SetReduceShake(c.reduceShake);
        Dummy(c.monsterElement, 1000);
        OneCardDeck(Card("拳", c.attack, 0, 0, c.cardElement));
        auto& battle = StartBattle();
        platform::Image& picture = *battle.battleMonster->monsterSprite;
        platform::Node& screen = battle.node();
        BattleCardObj& card = HandCard("拳");
        const Look monsterAtRest = LookOf(picture.node(), picture.color);
        const platform::Vec2 screenAtRest = screen.position;
        Tap("拳");
        TapButton("AttackStart");

        AttackEffectScript* hit = NextHitEffect();
        ASSERT_NE(hit, nullptr);
        const platform::NodeRef hitNode = hit->node().Ref();
        platform::Node* mark = hit->criticalText->node().FindChild("labelIcon");
        EXPECT_EQ(mark ? mark->GetComponent<platform::Image>()->sprite : "", c.mark);
        const platform::Vec2 cardAtRest = card.node().position;
        bool monsterMoved = false, monsterRecoloured = false, cardLunged = false, screenShook = false;
        float greyest = 1;
        while (hitNode && !hitNode.get()->IsDestroyed()) {
            monsterMoved = monsterMoved || picture.node().position != monsterAtRest.position ||
                           picture.node().scale != monsterAtRest.scale;
            monsterRecoloured = monsterRecoloured || picture.color != monsterAtRest.colour;
            greyest = std::min(greyest, picture.color.r);
            if (card.node().activeSelf()) cardLunged = cardLunged || card.node().position.y > cardAtRest.y;
            screenShook = screenShook || screen.position != screenAtRest;
            test.engine->Frame(kFrame);
        }
        EXPECT_TRUE(monsterMoved);
        EXPECT_TRUE(monsterRecoloured);
        EXPECT_TRUE(cardLunged) << "the card springs at the monster";
        EXPECT_EQ(screenShook, c.shakes);
        EXPECT_EQ(greyest < 0.9f, c.dull);
        EXPECT_EQ(LookOf(picture.node(), picture.color), monsterAtRest);
        EXPECT_EQ(screen.position, screenAtRest);
        EXPECT_FALSE(battle.impact->NeedsFrames()) << "nothing left moving once the hit has ended";
    }
}

// The party's side: the monster's blow flashes the HP bar red and shakes the party's status,
// poison flashes the bar alone, a heal lights it; all is back as it was when the next
// selection opens.
TEST_F(BattleImpactTest, ThePartysHpBarShowsLossAndHealAndABlowShakesTheParty) {
    const struct {
        const char* what;
        int blow;
        int poison;  // turns
        int heal;
        bool shakes;
    } cases[] = {{"a blow", 30, 0, 0, true}, {"poison", 0, 3, 0, false}, {"a heal", 0, 0, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetMonster(kTestMonster, "無", 1000, {{{c.blow, 0, 0}, {c.blow, 0, 0}, {c.blow, 0, 0}, {c.blow, 0, 0}}});
        run().conditionList[content::SlotOf(content::Condition::Poison)] = c.poison;
        run().hp = run().maxHP - 50;
        OneCardDeck(Card("拳", 1, 0, c.heal));
        auto& battle = StartBattle();
        const platform::Color fillAtRest = battle.hpSlider->fill;
        const platform::Vec2 partyAtRest = battle.playerImage->position;
        Tap("拳");
        TapButton("AttackStart");
        bool lit = false, shook = false;
        ASSERT_TRUE(Until(
            [&] {
                lit = lit || battle.hpSlider->fill.r > fillAtRest.r + 0.2f;
                shook = shook || battle.playerImage->position != partyAtRest;
                return battle.selectPhase;
            },
            10));
        EXPECT_TRUE(lit);
        EXPECT_EQ(shook, c.shakes);
        EXPECT_EQ(battle.hpSlider->fill, fillAtRest);
        EXPECT_EQ(battle.playerImage->position, partyAtRest);
    }
}

// A defeated monster falls and fades where it stood, and that is over before the result panel.
TEST_F(BattleImpactTest, AKilledMonsterFallsAndIsGoneBeforeTheResultPanel) {
    for (int speed : {1, 4}) {
        SCOPED_TRACE(speed);
        settings::PlayerSettings::instance->SetBattleSpeed(speed);
        Dummy("無", 3);
        OneCardDeck(Card("拳", 5));
        auto& battle = StartBattle();
        Tap("拳");
        TapButton("AttackStart");
        ASSERT_TRUE(Until([&] { return battle.battleEnd; }, 10));
        platform::Node* fall = battle.node().FindChild("monsterFall");
        ASSERT_NE(fall, nullptr) << "the monster's picture stays behind as it falls";
        const platform::NodeRef fallRef = fall->Ref();
        const float startY = fall->position.y;
        bool fell = false;
        ASSERT_TRUE(Until(
            [&] {
                if (fallRef) fell = fell || fallRef.get()->position.y < startY;
                return battle.battleResultPanel->node().activeSelf();
            },
            5));
        EXPECT_TRUE(fell);
        EXPECT_FALSE(fallRef) << "gone by the time the result shows";
        EXPECT_EQ(battle.node().FindChild("deathBurst"), nullptr);
    }
}

}  // namespace
}  // namespace battle::test
