/*
 * Tests the camp's item shop, where element fragments are exchanged for item cards, and the reward
 * for watching an advertisement, which raises the deck limit. The fixture starts with no item
 * found, and a test then sets found flags and fragments before loading the scene, since the shop
 * lists only found items. Exchanges go through the buttons and once through the panel itself,
 * whereas the reward receiver is called directly. One test edits the shared game settings and puts
 * them back at its end.
 */
#include <gtest/gtest.h>

#include <optional>

#include "base/BaseCampFixture.h"
#include "base/ItemShop.h"
#include "content/GameSettings.h"
#include "services/Advertising.h"

namespace base {
namespace {

class ItemShopTest : public ::testing::Test, protected test::BaseCampFixture {
protected:
    // Clears both found lists while keeping their lengths, because item ids index them. Tests then
    // mark just the items they want offered.
    ItemShopTest() {
        gameData().profile.fieldItemGetFlag.assign(gameData().profile.fieldItemGetFlag.size(), 0);
        gameData().profile.battleItemGetFlag.assign(gameData().profile.battleItemGetFlag.size(), 0);
    }
    // The price order is fire, water, earth, wind, so index 0 of needPoint is paid in fire and
    // index 3 in wind.
    void Fragments(Price f) {
        playerData().fireElement = f[0];
        playerData().waterElement = f[1];
        playerData().earthElement = f[2];
        playerData().windElement = f[3];
    }
    static const content::ContentSettings::ShopItem& FirstItem() {
        return content::GameSettings::Current().content.shopItems.at(0);
    }
    // Field and battle items keep separate flag lists indexed by itemID. The reference lets a test
    // write straight into the profile.
    std::vector<int>& FlagsOf(const content::ContentSettings::ShopItem& item) {
        return item.itemType == content::CardKind::FieldItem ? gameData().profile.fieldItemGetFlag : gameData().profile.battleItemGetFlag;
    }
};

// Each kind is compared by itself with no exchange between them: {2, 9, 9, 9} holds far more than
// the price in total but is one fire short of 3. Having the exact amount is enough.
TEST_F(ItemShopTest, APriceIsPaidOnlyWithEnoughOfEveryKind) {
    const struct {
        Price have;
        bool pays;
    } cases[] = {{{3, 0, 0, 2}, true}, {{3, 0, 0, 1}, false}, {{2, 9, 9, 9}, false}, {{9, 9, 9, 9}, true}};
    for (const auto& c : cases) {
        Fragments(c.have);
        EXPECT_EQ(CanPay(playerData(), {3, 0, 0, 2}), c.pays);
    }
}

TEST_F(ItemShopTest, OnlyItemsFoundBeforeAreOfferedAndEachExchangeIsANewCard) {
    const auto& item = FirstItem();
    FlagsOf(item)[static_cast<std::size_t>(item.itemID)] = 1;
    Fragments({100, 100, 100, 100});
    Load("Menu");
    Tap("ShowItemShopPanel");
    // With a single flag set the list ends at item0, however many items the settings define.
    EXPECT_EQ(runner.FindNode("itemNodes/item1"), nullptr) << "items never found are not offered";

    auto& panel = *Node("itemShopInfoPanel").GetComponent<ItemShopInfoPanel>();
    // Buys the same item twice, so the fragments must fall by twice its price and two cards must
    // arrive.
    for (int i = 0; i < 2; ++i) {
        Tap("itemNodes/item0");
        Tap("GetItem");
        Tap("CloseLevelUpPanel");
    }
    EXPECT_EQ(playerData().fireElement, 100 - 2 * item.needPoint[0]);
    EXPECT_EQ(playerData().windElement, 100 - 2 * item.needPoint[3]);
    ASSERT_EQ(playerData().repositoryList.size(), 2u);
    // The value -77 is a marker written into one card. If the second card or the panel's own card
    // showed it too, they would be sharing one object.
    playerData().repositoryList[0]->heal = -77;
    EXPECT_NE(playerData().repositoryList[1]->heal, -77);
    EXPECT_NE(panel.battleCard->heal, -77) << "the table card is never touched";

    Fragments({0, 0, 0, 0});
    Tap("itemNodes/item0");
    EXPECT_FALSE(Interactable("GetItem"));
    EXPECT_FALSE(panel.GetItem()) << "the exchange itself refuses too";
    EXPECT_EQ(playerData().repositoryList.size(), 2u);
}

TEST_F(ItemShopTest, AWatchedAdvertisementAddsADeckSlot) {
    playerData().level = 4;
    gameData().profile.deckBonus = 0;
    Load("Menu");
    Tap("ShowItemShopPanel");
    auto* receiver = test.engine->ScreenRoot().GetComponentInChildren<services::RewardReceiver>();
    ASSERT_NE(receiver, nullptr);
    receiver->GetDeckSlot();
    receiver->GetDeckSlot();
    // Two rewards raise the bonus from 0 to 2, and the limit follows at once: level 4 + 2 = 6.
    EXPECT_EQ(gameData().profile.deckBonus, 2);
    EXPECT_EQ(playerData().deckMaxNum, 6);
    EXPECT_EQ(TextOf("infoText"), "デッキ上限が増えた。");
}

// The cap counts only the advertisement's slots: those of offering rewards and of the starting
// profile are not the advertisement's, and an uncapped game goes on adding.
TEST_F(ItemShopTest, TheRewardedDeckSlotCapCountsOnlyTheAdvertisementsSlots) {
    auto& settings = content::GameSettings::instance->content;
    // These settings outlive the test, so the cap is remembered here and restored after the loop.
    // The loop uses EXPECT checks, which let it carry on to that restore when one fails.
    const auto uncapped = settings.rewardedDeckSlotCap;
    std::size_t offeredSlot = 0;
    while (settings.offerRewards.at(offeredSlot).operation != "GetDeckSlot") ++offeredSlot;
    const struct {
        std::optional<int> cap;
        bool offeredSlotTaken;
        int adsWatched;
        int deckBonusAfter;
    } cases[] = {
        {std::nullopt, false, 5, 5},
        {2, false, 5, 2},
        {2, true, 5, 3},
        {0, false, 1, 0},
    };
    Load("Menu");
    Tap("ShowItemShopPanel");
    auto* receiver = test.engine->ScreenRoot().GetComponentInChildren<services::RewardReceiver>();
    ASSERT_NE(receiver, nullptr);
    for (const auto& c : cases) {
        settings.rewardedDeckSlotCap = c.cap;
        // In the offer list -1 marks a reward as taken. The bonus below gets the matching extra
        // slot, so the two agree as they would after a real offering.
        gameData().profile.offerItemList.at(offeredSlot) = c.offeredSlotTaken ? -1 : 0;
        gameData().profile.deckBonus = settings.initialProfile.deckBonus + (c.offeredSlotTaken ? 1 : 0);
        for (int ad = 0; ad < c.adsWatched; ++ad) receiver->GetDeckSlot();
        // With a cap of 2 and the offered slot taken, the bonus starts at 1, two advertisements
        // bring it to 3, and the other three add nothing.
        EXPECT_EQ(gameData().profile.deckBonus, c.deckBonusAfter) << "cap " << c.cap.value_or(-1) << ", offered slot " << c.offeredSlotTaken;
        // Each capped case watches more advertisements than the cap allows, so its last call is a
        // refused one and leaves this message.
        if (c.cap) {
            EXPECT_EQ(TextOf("infoText"), "広告で増やせるデッキ上限に達した。");
        }
    }
    settings.rewardedDeckSlotCap = uncapped;
}

}  // namespace
}  // namespace base
