/*
 * Tests the offer shop, where rewards unlock as offering points reach their thresholds and can
 * each be taken once. A reward's state lives in the profile's offerItemList: 0 is locked, 1
 * unlocked and -1 taken. Opening the panel turns 0 into 1 where the points suffice, and taking a
 * reward turns it into -1. Two tests go through the panel, while the last applies the reward
 * effects directly through their rules and checks the resulting run and profile.
 */
#include <gtest/gtest.h>

#include "base/BaseCampFixture.h"
#include "base/OfferShop.h"
#include "content/GameSettings.h"

namespace base {
namespace {

class OfferShopTest : public ::testing::Test, protected test::BaseCampFixture {
protected:
    // Gives every reward a locked entry. The list has to be as long as the settings' rewards
    // because their ids index it.
    OfferShopTest() {
        gameData().profile.offerItemList.assign(content::GameSettings::Current().content.offerRewards.size(), 0);
        gameData().profile.offerPoint = 0;
    }
    // The layout's entries, in order: id, operation, threshold.
    static const std::vector<content::ContentSettings::OfferReward>& Entries() {
        return content::GameSettings::Current().content.offerRewards;
    }
    // Points must be set before this call, since the unlocking is worked out as the panel opens.
    // The returned panel belongs to the loaded scene and must not be used after another Load.
    OfferShop& Open() {
        Load("Menu");
        Tap("ShowOfferShopPanel");
        return *Node("offerShopPanel").GetComponent<OfferShop>();
    }
};

TEST_F(OfferShopTest, EntriesUnlockAtTheirThresholdAndAreStored) {
    const auto& entries = Entries();
    ASSERT_GE(entries.size(), 2u);
    // Exactly the second threshold, which shows that reaching it is enough and no surplus is
    // needed.
    gameData().profile.offerPoint = entries[1].needNum;
    Open();
    EXPECT_EQ(TextOf("offerPointText"), "献上ポイント　" + std::to_string(entries[1].needNum));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The expected state is computed from each threshold, so the test does not depend on how
        // the rewards are ordered. The list is indexed by id, not by position.
        const int expected = entries[i].needNum <= gameData().profile.offerPoint ? 1 : 0;
        EXPECT_EQ(gameData().profile.offerItemList[static_cast<std::size_t>(entries[i].id)], expected) << "entry " << i;
    }
    EXPECT_FALSE(Node("offerShopPanel/frame/offerItems/item0/mask").activeSelf());
    EXPECT_TRUE(Node("offerItems/item2/mask").activeSelf());
    EXPECT_EQ(TextOf("offerItems/item2/mask/maskText"), "献上ポイント " + std::to_string(entries[2].needNum) + " で解放");
    // A locked row: its mask alone tells the cost, with no button beneath to show through.
    EXPECT_FALSE(Node("offerShopPanel/frame/offerItems/item2/" + entries[2].operation).activeSelf());
    EXPECT_FALSE(Node("offerShopPanel/frame/offerItems/item2/needNum").activeSelf());
    EXPECT_TRUE(Node("offerItems/item0/" + entries[0].operation).activeSelf());
    EXPECT_TRUE(Node("offerItems/item0/needNum").activeSelf());
}

TEST_F(OfferShopTest, EachRewardIsTakenOnceAndIsGoneNextTime) {
    const auto& entries = Entries();
    // Finds the reward by its operation name so that the test survives a reordered list. The
    // assertion after the search stops the test if there is none.
    std::size_t hp = 0;
    while (hp < entries.size() && entries[hp].operation != "GethpBonus") ++hp;
    ASSERT_LT(hp, entries.size());
    gameData().profile.offerPoint = entries[hp].needNum;
    playerData().level = 3;
    playerData().hpBonus = 0;
    // Starts almost dead so that the check on hp shows the reward also refills it to the new
    // maximum.
    playerData().hp = 1;
    auto& shop = Open();
    const std::string item = "offerItems/item" + std::to_string(hp);
    Tap(item + "/GethpBonus");
    // The maximum is 150, plus 10 for each level and 20 for each bonus: 150 + 3 * 10 + 1 * 20 =
    // 200.
    EXPECT_EQ(playerData().maxHP, 200);
    EXPECT_EQ(playerData().hp, 200);
    EXPECT_EQ(TextOf("levelUpPanel/frame/infoText"), "最大HPが上昇した。");
    // The taken row stays on screen, masked, until the panel is opened again.
    EXPECT_EQ(TextOf(item + "/mask/maskText"), "取得済み");
    EXPECT_EQ(gameData().profile.offerItemList[static_cast<std::size_t>(entries[hp].id)], -1);
    EXPECT_FALSE(shop.TakeReward(entries[hp].id)) << "a reward is taken once";
    EXPECT_EQ(playerData().hpBonus, 1);
    // The last reward costs more than the points held, so it is still locked and TakeReward turns
    // it down.
    EXPECT_FALSE(shop.TakeReward(entries.back().id)) << "a locked reward is refused";

    // The message panel is closed first and the shop after it. Opening the shop again rebuilds the
    // rows, and only then does the taken one disappear.
    Tap("CloseLevelUpPanel");
    Tap("offerShopPanel/frame/ClosePanel");
    Tap("ShowOfferShopPanel");
    // Rows from the first opening may still be among the children, marked as destroyed, so they
    // are passed over and only the live ones count.
    for (auto& child : Node("offerItems").children())
        if (!child->IsDestroyed()) {
            EXPECT_NE(child->GetComponent<OfferItem>()->id, entries[hp].id);
        }
}

TEST_F(OfferShopTest, RewardEffects) {
    // The lambdas take auto parameters and receive the profile holder first and the run second.
    // Each checks only what its own reward changes.
    const struct {
        const char* operation;
        std::function<void(state::GameData&, state::PlayerData&)> check;
    } cases[] = {
        {"GetDeckSlot", [](auto& p, auto& r) { EXPECT_EQ(p.profile.deckBonus, 1); EXPECT_EQ(r.deckMaxNum, r.level + 1); }},
        {"GetCapture", [](auto&, auto& r) { EXPECT_EQ(r.repositoryList.back()->cardName, "キャプチャー"); }},
        {"GetSilverAxe", [](auto&, auto& r) {
             EXPECT_EQ(r.repositoryList.back()->cardType, content::CardKind::Axe);
             EXPECT_EQ(r.repositoryList.back()->attack, r.level * r.repositoryList.back()->baseAttack) << "hits at the run's level";
         }},
        {"Test", [](auto&, auto& r) { EXPECT_EQ(r.level, 60); EXPECT_EQ(r.hpBonus, 20); EXPECT_EQ(r.maxHP, 150 + 600 + 400); }},
    };
    for (const auto& c : cases) {
        gameData().profile.deckBonus = 0;
        playerData().level = 5;
        playerData().hpBonus = 0;
        // Emptied for each case so that back() can only be the card the reward has just added.
        playerData().repositoryList.clear();
        const auto* rule = FindReward(c.operation);
        ASSERT_NE(rule, nullptr) << c.operation;
        ASSERT_TRUE(rule->effect(gameData(), playerData()));
        // The effects alter levels and bonuses, while the limits derived from them are
        // recalculated here. Without this call deckMaxNum and maxHP could still hold the values
        // from before the effect.
        playerData().LoadStatus();
        c.check(gameData(), playerData());
    }
    // Two copies of a reward card are separate cards.
    FindReward("GetCapture")->effect(gameData(), playerData());
    // The repository was emptied for the last case, which grants no card, so these two calls
    // account for both cards counted below.
    FindReward("GetCapture")->effect(gameData(), playerData());
    ASSERT_EQ(playerData().repositoryList.size(), 2u);
    playerData().repositoryList.back()->attack = 999;
    EXPECT_NE(playerData().repositoryList.front()->attack, 999);
}

}  // namespace
}  // namespace base
