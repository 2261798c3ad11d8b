/*
 * Sets points, story flags and catches in the profile, opens the base camp's dungeon panel and
 * checks which departures it shows or unlocks. Tests change the profile first and then call
 * OpenPanel, which loads the screen anew so that the panel reflects it. DungeonSelect picks a node
 * and labels the button, DungeonGo writes the destination into the run data, and the Field screen
 * later starts from that data. The last test skips the panel and enters a floor that has no map.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/DungeonManager.h"
#include "field/FieldCard.h"
#include "field/MoveManager.h"
#include "platform/Button.h"
#include "platform/ContentError.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "support/StartGame.h"
#include "support/TestEngine.h"

namespace field {
namespace {

// The base camp of a new run with its dungeon panel.
class DungeonManagerTest : public ::testing::Test {
protected:
    DungeonManagerTest() {
        testing_support::StartGameToTitle(test);
        state::PlayerData::instancePD->NewGameData();
        // The field screen plays the scene of a story key that is set, so none may be left over
        // when a test enters it.
        state::PlayerData::instancePD->eventKey.clear();
    }

    state::PlayerData& run() { return *state::PlayerData::instancePD; }
    state::GameData& profile() { return *state::GameData::instanceGD; }

    // The returned panel belongs to the screen just loaded, so tests take a new reference after
    // each call.
    DungeonManager& OpenPanel() {
        test.engine->LoadScreen("Menu");
        test.Frames(2);
        auto* panel = test.engine->ScreenRoot().Find("DungeonManager", true);
        EXPECT_NE(panel, nullptr);
        auto& manager = *panel->GetComponent<DungeonManager>();
        manager.ShowDungeonPanel();
        test.Frames(1);
        return manager;
    }

    platform::Node* Node(const std::string& name) { return test.engine->ScreenRoot().Find(name, true); }
    // Tells whether the node's button can be pressed, which is separate from whether the node is
    // shown.
    bool Open(const std::string& node) { return Node(node)->GetComponent<platform::Button>()->interactable; }

    testing_support::TestEngine test;
};

TEST_F(DungeonManagerTest, NodesOpenByOfferingPointsAndNeverLockAgain) {
    profile().profile.offerPoint = 0;
    OpenPanel();
    EXPECT_TRUE(Open("DungeonNode0"));   // 0 points
    EXPECT_FALSE(Open("DungeonNode1"));  // 6 points
    EXPECT_TRUE(Node("DungeonNode1")->FindChild("mask")->activeSelf());
    EXPECT_EQ(Node("DungeonNode1")->Find("lockText", true)->GetComponent<platform::Text>()->text, "献上ポイント 6 で解放")
        << "a locked node says what opens it";
    // The threshold is inclusive: 9 points open the nodes that need 6 and 9, but not the one that
    // needs 10.
    profile().profile.offerPoint = 9;
    auto& panel = OpenPanel();
    EXPECT_TRUE(Open("DungeonNode1"));
    EXPECT_TRUE(Open("DungeonNode5"));   // 9 points
    EXPECT_FALSE(Node("DungeonNode1")->FindChild("mask")->activeSelf());
    EXPECT_FALSE(Open("DungeonNode2"));  // 10 points
    panel.CloseWindow();
    EXPECT_FALSE(panel.node().activeSelf());
}

TEST_F(DungeonManagerTest, TheLastNodesFollowTheStory) {
    const struct {
        bool flag16;
        bool dragonCaught;
        bool lastShown;
        // The last node needs flag 16 and the dragon not yet caught. The dragon's node needs only
        // the catch, so with both set it replaces the last node.
        bool dragonShown;
    } cases[] = {{false, false, false, false}, {true, false, true, false}, {true, true, false, true}, {false, true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.flag16) + std::to_string(c.dragonCaught));
        profile().profile.eventFlagList.clear();
        if (c.flag16) profile().profile.eventFlagList.push_back(16);
        // A count of 0 already means caught; -1 means not caught.
        profile().profile.monsterCount.at(81) = c.dragonCaught ? 0 : -1;
        auto& panel = OpenPanel();
        EXPECT_EQ(panel.lastDungeonNode->activeSelf(), c.lastShown);
        EXPECT_EQ(panel.dragonDungeon->activeSelf(), c.dragonShown);
    }
}

// The departures onto 亜空間 2F and 3F appear once the party has stood before the god of that
// floor (雷神 78, 風神 79: their stories record their ids), whatever the points, and land on the
// stairs' landing of the floor.
TEST_F(DungeonManagerTest, TheGodFloorDeparturesFollowTheGodsMet) {
    // Enough points that the story flags alone decide what is shown.
    profile().profile.offerPoint = 100;
    const struct {
        std::vector<int> flags;
        bool secondShown;
        bool thirdShown;
    } cases[] = {{{}, false, false}, {{77}, false, false}, {{77, 78}, true, false}, {{77, 78, 79}, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.flags.size()));
        profile().profile.eventFlagList = c.flags;
        OpenPanel();
        EXPECT_EQ(Node("DungeonNode16")->activeSelf(), c.secondShown);
        EXPECT_EQ(Node("DungeonNode17")->activeSelf(), c.thirdShown);
    }
    // The flags of the last case are still set, so node 17 is on show for the departure.
    auto& panel = OpenPanel();
    panel.DungeonSelect(17);
    EXPECT_EQ(panel.goButtonText->text, "亜空間3Fへ出発する");
    panel.DungeonGo();
    EXPECT_EQ(run().dungeonName, "Akukan");
    EXPECT_EQ(run().dungeonFloor, 3);
    EXPECT_EQ(run().playerPosX, 2);
    EXPECT_EQ(run().playerPosY, 13);
}

// X is the column and Y the row, so the landing on row 22, column 4 is playerPosX 4 and playerPosY
// 22.
TEST_F(DungeonManagerTest, TheForestSecondFloorDepartureLandsOnRow22Column4) {
    profile().profile.offerPoint = 100;
    auto& panel = OpenPanel();
    panel.DungeonSelect(5);
    EXPECT_TRUE(panel.goButton->activeSelf());
    EXPECT_EQ(panel.goButtonText->text, "森林2Fへ出発する");
    panel.DungeonGo();
    EXPECT_EQ(run().dungeonName, "Shinrin");
    EXPECT_EQ(run().dungeonFloor, 2);
    EXPECT_EQ(run().playerPosX, 4);
    EXPECT_EQ(run().playerPosY, 22);
    EXPECT_EQ(run().selectFieldCardPos.x, 231);
    // The screen changes between 0.9 and 1.1 seconds after DungeonGo; until then the menu stays up
    // although the run data already holds the destination.
    test.Seconds(0.9);
    EXPECT_EQ(test.engine->CurrentScreen(), "Menu");
    test.Seconds(0.2);
    // Gives the new screen frames to build itself before its MoveManager is looked up.
    test.Frames(2);
    ASSERT_EQ(test.engine->CurrentScreen(), "Field");
    auto* field = test.engine->ScreenRoot().GetComponent<MoveManager>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->playerPosX, 4);
    EXPECT_EQ(field->playerPosY, 22);
    // The card chosen on arrival is the one in the player's own column.
    EXPECT_EQ(field->selectFieldCard->cardNumber, 4);
}

TEST_F(DungeonManagerTest, AMissingFloorStopsTheGameNamingTheFile) {
    run().dungeonName = "Sougen";
    run().dungeonFloor = 9;
    test.engine->LoadScreen("Field");
    try {
        // The error is expected from the frame after LoadScreen, when the field is built, so only
        // the frame stands inside the try.
        test.Frames(1);
        FAIL() << "a missing floor must stop the game";
    } catch (const platform::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Sougen - 9"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace field
