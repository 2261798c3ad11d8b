/*
 * Tests the altar, where a captured monster card is given up for a point or a stone and its
 * crystals are passed on. The path is fixed: choose a card, Offer hands over its first two
 * crystals, stones may remove others from the draw, and OfferImage completes it. After a delay the
 * results appear, and OfferSkip closes them and may start a story. The tests follow that path by
 * taps, or call the panel's methods out of turn to see them refused.
 */
#include <gtest/gtest.h>

#include "base/BaseCampFixture.h"
#include "base/CampRules.h"
#include "base/MenuManager.h"
#include "base/OfferPanel.h"
#include "cards/DeckListObj.h"
#include "content/MonsterCard.h"
#include "content/OptionDatabase.h"
#include "platform/Button.h"
#include "platform/dialogue/DialogueRunner.h"

namespace base {
namespace {

class OfferingTest : public ::testing::Test, protected test::BaseCampFixture {
protected:
    // Clears what an offering changes. A monster count of -1 means not captured and 0 captured but
    // not yet offered; no stones and no event flags means nothing is removable and no story has
    // been played.
    OfferingTest() {
        gameData().profile.optionCount.assign(content::OptionDatabase::instance->options.size(), 0);
        gameData().profile.monsterCount.assign(content::MonsterCardDatabase::instance->cards.size(), -1);
        gameData().profile.offerPoint = 0;
        gameData().profile.eventFlagList.clear();
        playerData().removeStone = 0;
    }
    // Puts a monster card with the given crystals into the repository. The count is raised only
    // from -1 to 0, so calling it again for a kind already offered would not erase its offerings.
    // The returned reference must not be used once the card has left the repository.
    content::BattleCard& Captured(int id, std::vector<int> crystals) {
        if (gameData().profile.monsterCount[static_cast<std::size_t>(id)] < 0) gameData().profile.monsterCount[static_cast<std::size_t>(id)] = 0;
        auto& card = InRepository(Monster(id));
        card.optionList = std::move(crystals);
        return card;
    }
    OfferPanel& Panel() { return *Node("offerPanel").GetComponent<OfferPanel>(); }
    // Offers the first listed card, taking out the draw entries at `removals` (their index).
    void OfferFirst(const std::vector<int>& removals = {}) {
        Tap("ShowOfferListPanel");
        Tap("offerCardList/tile0");
        Tap("Offer");
        // The first two crystals are handed over outright and are not in the draw, so entry 2 of
        // the card is shown as option0 and entry 3 as option1.
        for (int index : removals) Tap("extractOptionArea/option" + std::to_string(index - 2) + "/RemoveOption");
        Tap("extractPanel/OfferImage");
        // Waits past the effect's delay, after which the results are on screen and OfferSkip can
        // be tapped.
        test.Seconds(1.1);
    }
};

TEST_F(OfferingTest, AFirstKindPaysAPointALaterOneAStone) {
    // Two cards of the same kind, captured but not offered: the first raises its count from 0 to 1
    // and pays a point, and the second finds 1 and pays a stone.
    Captured(3, {1, 2});
    Captured(3, {1, 2});
    Load("Menu");
    OfferFirst();
    EXPECT_EQ(gameData().profile.offerPoint, 1);
    EXPECT_EQ(playerData().removeStone, 0);
    EXPECT_EQ(TextOf("getOfferPointText"), "＋1");
    EXPECT_EQ(TextOf("removeStoneText"), "＋0");
    EXPECT_EQ(gameData().profile.monsterCount[3], 1);
    EXPECT_EQ(playerData().repositoryList.size(), 1u);
    // Both crystals went out with Offer, so no crystal node is created in the result.
    EXPECT_EQ(runner.FindNode("getOptionArea/optionDataObj"), nullptr) << "two crystals leave nothing to draw";
    Tap("OfferSkip");

    OfferFirst();
    EXPECT_EQ(gameData().profile.offerPoint, 1);
    EXPECT_EQ(playerData().removeStone, 1);
    EXPECT_EQ(TextOf("getOfferPointText"), "ー");
    EXPECT_EQ(TextOf("removeStoneText"), "＋1");
    EXPECT_EQ(gameData().profile.monsterCount[3], 2);
    EXPECT_TRUE(playerData().repositoryList.empty());
}

TEST_F(OfferingTest, StonesTakeCrystalsOutOfTheDraw) {
    // Each case leaves just one possible outcome, so the random draw can be checked. In {5, 7, 9,
    // 9} the crystals 5 and 7 are handed over and either remaining one is a 9. In {5, 7, 3, 8}
    // removing entry 3 takes out the 8 and leaves the 3, while removing both leaves nothing.
    const struct {
        std::vector<int> crystals;
        int stones;
        std::vector<int> removals;
        int drawn;  // -1: none
        int stonesLeft;
    } cases[] = {
        {{5, 7, 9, 9}, 0, {}, 9, 0},
        {{5, 7, 9, 9}, 1, {2}, 9, 0},
        {{5, 7, 3, 8}, 2, {2, 3}, -1, 0},
        {{5, 7, 3, 8}, 1, {3}, 3, 0},
    };
    for (const auto& c : cases) {
        gameData().profile.optionCount.assign(gameData().profile.optionCount.size(), 0);
        playerData().repositoryList.clear();
        Captured(4, c.crystals);
        // The previous case left this at 1, and each round is meant to be the first offering. A
        // later one would pay a stone and upset the stonesLeft check.
        gameData().profile.monsterCount[4] = 0;
        playerData().removeStone = c.stones;
        Load("Menu");
        OfferFirst(c.removals);
        // The two crystals handed over outright, 5 and 7, are left out of the check because they
        // arrive in every case.
        for (int id : {3, 8, 9}) EXPECT_EQ(gameData().profile.optionCount[static_cast<std::size_t>(id)], id == c.drawn ? 1 : 0) << id;
        EXPECT_EQ(playerData().removeStone, c.stonesLeft);
    }
}

// The card leaves the repository at once, the list only after the effect's delay: until then
// every tile it shows must still be a card the run holds.
TEST_F(OfferingTest, TheListNeverShowsTheOfferedCard) {
    Captured(3, {1, 2});
    Captured(4, {1, 2});
    Load("Menu");
    Tap("ShowOfferListPanel");
    Tap("offerCardList/tile0");
    Tap("Offer");
    Tap("extractPanel/OfferImage");
    // No time has passed since the tap, so the card is already gone while the effect is still
    // running.
    ASSERT_EQ(playerData().repositoryList.size(), 1u);
    const auto* held = playerData().repositoryList.front().get();
    for (auto& tile : Node("offerCardList").children())
        if (!tile->IsDestroyed()) {
            EXPECT_EQ(tile->GetComponent<cards::DeckListObj>()->battleCard, held);
        }
}

TEST_F(OfferingTest, RefusalsOutOfTurnAndAgainstTheRules) {
    auto& card = Captured(5, {1, 2, 3, 4});
    InDeck(Monster(6));
    // Lies in the repository like the first card, so only its id can keep it off the list.
    auto& late = Captured(77, {1, 2});
    Load("Menu");
    Tap("ShowOfferListPanel");
    EXPECT_EQ(runner.FindNode("offerCardList/tile1"), nullptr) << "neither deck cards nor id 77 are listed";
    auto& panel = Panel();
    Tap("offerCardList/tile0");
    // A card is chosen but Offer has not run, so there is no draw to remove from and nothing to
    // complete.
    EXPECT_FALSE(panel.Remove(2)) << "no extraction yet";
    EXPECT_FALSE(panel.OfferImage());
    ASSERT_TRUE(panel.Offer());
    EXPECT_FALSE(panel.Offer()) << "the first two crystals go only once";
    EXPECT_EQ(card.optionList, (std::vector<int>{3, 4}));
    EXPECT_FALSE(Interactable("extractOptionArea/option0/RemoveOption")) << "no stones";
    // Called directly as well, since the disabled button alone would not stop a caller.
    EXPECT_FALSE(panel.Remove(2));
    playerData().removeStone = 1;
    // The index still counts from the card's original four crystals although only two are left, so
    // 2 means the first one in the draw.
    EXPECT_TRUE(panel.Remove(2));
    EXPECT_FALSE(panel.Remove(2)) << "already out";
    EXPECT_FALSE(Interactable("extractOptionArea/option1/RemoveOption")) << "the stones ran out";
    // The offering takes the card out of the repository, so the card reference must not be used
    // below.
    ASSERT_TRUE(panel.OfferImage());
    EXPECT_FALSE(panel.OfferImage()) << "a card is offered once";
    EXPECT_EQ(gameData().profile.offerPoint, 1);

    panel.battleCard = &late;
    // Put back by hand to the step where Offer is accepted, so the refusals that follow can come
    // only from the rule about the card.
    panel.step = OfferPanel::Step::Choosing;
    EXPECT_FALSE(panel.Offer()) << "id 77 and above are never offered";
    panel.battleCard = playerData().battleDeck.front().get();
    EXPECT_FALSE(panel.Offer()) << "deck cards are never offered";
}

// The panel opened with no card (or one the altar does not take) greys 献上する out and says why.
TEST_F(OfferingTest, OfferIsGreyedOutUntilACardIsChosen) {
    Captured(5, {1, 2});
    Load("Menu");
    auto& panel = Panel();
    const auto& offer = *Node("offerPanel/frame/Offer").GetComponent<platform::Button>();
    // Shows the panel without going through the list, which leaves it with no card chosen.
    panel.container->SetActive(true);
    EXPECT_FALSE(offer.interactable) << "nothing chosen";
    EXPECT_EQ(offer.disabledReason, "献上するイマージュを選んでください");
    EXPECT_FALSE(panel.Offer());
    panel.container->SetActive(false);

    Tap("ShowOfferListPanel");
    // Choosing a card must also clear the reason, or an enabled button would still explain why it
    // is greyed out.
    Tap("offerCardList/tile0");
    EXPECT_TRUE(offer.interactable) << "a held monster card is chosen";
    EXPECT_TRUE(offer.disabledReason.empty());
}

TEST_F(OfferingTest, TheSecondKindStartsTheOfferingSceneOnce) {
    Captured(3, {1, 2});
    Captured(4, {1, 2});
    Captured(5, {1, 2});
    Load("Menu");
    // One point starts no story; the second kind brings two points and the scene, and flag 29
    // records that it has been started.
    OfferFirst();
    Tap("OfferSkip");
    EXPECT_TRUE(playerData().eventKey.empty());
    OfferFirst();
    Tap("OfferSkip");
    EXPECT_EQ(playerData().eventKey, "献上");
    EXPECT_EQ(gameData().profile.eventFlagList, std::vector<int>{29});
    auto& menu = *Node("MenuManager").GetComponent<MenuManager>();
    auto& dialogue = *Node("MenuManager").GetComponent<platform::DialogueRunner>();
    EXPECT_TRUE(menu.IsLocked());
    EXPECT_EQ(dialogue.StateJson()["node"], "献上");
    // Skipping ends the scene, and the menu needs a frame to notice and unlock.
    dialogue.Skip();
    test.Frames(1);
    EXPECT_FALSE(menu.IsLocked());
    EXPECT_TRUE(playerData().eventKey.empty()) << "the scene clears its key";

    // With flag 10 present the third offering starts the other scene and adds flag 12. Flag 29 is
    // already stored, so the first scene does not come again.
    gameData().profile.eventFlagList.push_back(10);
    OfferFirst();
    Tap("OfferSkip");
    EXPECT_EQ(dialogue.StateJson()["node"], "死神") << "three points: only the reaper's story";
    EXPECT_EQ(gameData().profile.eventFlagList, (std::vector<int>{29, 10, 12}));
}

// The offering that reaches two points after the omen makes both stories due: the altar's
// plays, then the reaper's.
TEST_F(OfferingTest, TwoStoriesDueOnOneOfferingPlayOneAfterTheOther) {
    Captured(3, {1, 2});
    Captured(4, {1, 2});
    Load("Menu");
    OfferFirst();
    Tap("OfferSkip");
    auto& dialogue = *Node("MenuManager").GetComponent<platform::DialogueRunner>();
    // Added only after the first offering, so the next one meets both conditions in the same
    // moment.
    gameData().profile.eventFlagList.push_back(10);
    OfferFirst();
    Tap("OfferSkip");
    EXPECT_EQ(dialogue.StateJson()["node"], "献上");
    auto& menu = *Node("MenuManager").GetComponent<MenuManager>();
    dialogue.Skip();
    // Gives the menu time to see the first scene end and to start the waiting one. The lock must
    // hold again afterwards.
    test.Frames(2);
    EXPECT_EQ(dialogue.StateJson()["node"], "死神") << "the second story is not lost";
    EXPECT_TRUE(menu.IsLocked());
    dialogue.Skip();
    test.Frames(2);
    EXPECT_FALSE(menu.IsLocked());
    EXPECT_TRUE(playerData().eventKey.empty());
}

}  // namespace
}  // namespace base
