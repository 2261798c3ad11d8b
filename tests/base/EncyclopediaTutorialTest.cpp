/*
 * Tests the camp's two reference panels, the monster encyclopedia and the tutorial list, along
 * with the capture rate text that the encyclopedia displays. The encyclopedia tests write capture
 * counts into the profile before loading the scene, then compare tiles and the page behind them
 * with those counts. The tutorial test follows a topic from its tile through the panel's key to
 * the dialogue node that plays and locks the menu.
 */
#include <gtest/gtest.h>

#include "base/BaseCampFixture.h"
#include "base/CampRules.h"
#include "base/ImageTablePanel.h"
#include "base/MenuManager.h"
#include "base/TutorialPanel.h"
#include "platform/dialogue/DialogueRunner.h"

namespace base {
namespace {

// Rounds to the nearest whole number: 1 of 8 is 12.5% and shows 13%, while 1 of 3 shows 33%. A
// total of zero gives 0% instead of a division by zero.
TEST(CampRules, CaptureRateIsAWholePercentage) {
    const struct {
        int captured, total;
        const char* text;
    } cases[] = {{4, 10, "捕獲達成率　40%"}, {0, 81, "捕獲達成率　0%"}, {81, 81, "捕獲達成率　100%"},
                 {1, 8, "捕獲達成率　13%"}, {1, 3, "捕獲達成率　33%"}, {0, 0, "捕獲達成率　0%"}};
    for (const auto& c : cases) EXPECT_EQ(rules::CaptureRateText(c.captured, c.total), c.text);
}

class EncyclopediaTest : public ::testing::Test, protected test::BaseCampFixture {};

TEST_F(EncyclopediaTest, CapturedMonstersOpenTheirPageSilhouettesDoNot) {
    auto& counts = gameData().profile.monsterCount;
    // A count of -1 means not captured, so 0 already counts as captured. Records 1 and 2 therefore
    // give the expected 2 captures, and the 5 in record 0 must not make it 3.
    counts.assign(content::MonsterCardDatabase::instance->cards.size(), -1);
    counts[0] = 5;  // the first record is never shown nor counted
    counts[1] = 0;
    counts[2] = 2;
    const int monsters = static_cast<int>(counts.size()) - 1;
    Load("Menu");
    Tap("ShowImageTablePanel");
    EXPECT_EQ(TextOf("captureNumText"), rules::CaptureRateText(2, monsters));
    // Record 0 has no tile, so tile n shows record n + 1. Tile 0 is record 1, captured with a
    // count of 0, and only a count above that brings up the OfferImage mark on tile 1.
    EXPECT_FALSE(Node("imageTablePanel/frame/imageTableArea/tile0/OfferImage").activeSelf());
    EXPECT_TRUE(Node("imageTableArea/tile1/OfferImage").activeSelf());
    EXPECT_FALSE(Interactable("imageTableArea/tile2")) << "never captured";
    EXPECT_FLOAT_EQ(ImageColour("imageTableArea/tile2/Mask/Image").r, 0.2f);

    auto& panel = *Node("imageTablePanel").GetComponent<ImageTablePanel>();
    // ImageInfoOn takes the record's index, not the tile's: 3 is uncaptured and 0 is the record
    // kept out of the list, so both are refused.
    EXPECT_FALSE(panel.ImageInfoOn(3));
    EXPECT_FALSE(panel.ImageInfoOn(0));
    Tap("imageTableArea/tile1");
    EXPECT_TRUE(Node("imageInfoPanel").activeSelf());
    EXPECT_EQ(TextOf("offerText"), "2");
    const auto& monster = content::MonsterCardDatabase::instance->cards[2];
    EXPECT_EQ(TextOf("imageInfoPanel/frame/cardElementText"), content::ElementText(monster.elementType) + "属性");
}

TEST_F(EncyclopediaTest, ATutorialTopicPlaysItsScene) {
    Load("Menu");
    Tap("ShowTutorialPanel");
    auto& panel = *Node("tutorialPanel").GetComponent<TutorialPanel>();
    EXPECT_FALSE(Node("tutorialPanel/frame/TalkEventStart").activeSelf());
    Tap("tutorialList/tile1");
    const std::string topic = panel.TutorialKey();
    EXPECT_FALSE(topic.empty());
    EXPECT_EQ(TextOf("tutorialText"), topic);
    // Setting the key by hand clears the choice, which is why the tile has to be tapped again
    // before the scene can be started.
    panel.TutorialKey("");
    EXPECT_FALSE(Node("tutorialPanel/frame/TalkEventStart").activeSelf()) << "an empty topic hides the start";

    Tap("tutorialList/tile1");
    Tap("TalkEventStart");
    EXPECT_FALSE(Node("tutorialPanel").activeSelf());
    auto& dialogue = *Node("MenuManager").GetComponent<platform::DialogueRunner>();
    // The topic shown in the list is also the name of the dialogue node it plays.
    EXPECT_EQ(dialogue.StateJson()["node"], topic);
    EXPECT_TRUE(Node("MenuManager").GetComponent<MenuManager>()->IsLocked());
}

}  // namespace
}  // namespace base
