/*
 * Exercises the menu screen as a whole: what arriving restores, the status bar, saving into slots,
 * the lock during dialogue, and the state reported to automation. Most tests change the run or
 * profile, load or tap, and compare node texts with the data behind them. The save tests also look
 * at the file on disk, so both a success and a failure are followed from the slot's text down to
 * storage.
 */
#include <gtest/gtest.h>

#include "base/MenuManager.h"
#include "field/PlayerStatus.h"
#include "platform/Automation.h"
#include "platform/Engine.h"
#include "platform/Slider.h"
#include "state/GameData.h"
#include "title/GameTestSupport.h"

namespace base {
namespace {

using title::test::GameFixture;

// Builds the node path of a save slot or of a part inside it: SaveEntry(3, "nameText") ends in
// PlayDataSaveNode3/nameText, and without a part the path is the tappable slot itself.
std::string SaveEntry(int slot, const std::string& part = "") {
    return "saveDataPanel/frame/PlayDataSaveNode" + std::to_string(slot) + (part.empty() ? "" : "/" + part);
}

class MenuScreenTest : public ::testing::Test, protected GameFixture {
protected:
    // Starts a fresh run and drops its waiting event, since a key left in eventKey makes TalkCheck
    // lock the menu and its buttons would refuse.
    MenuScreenTest() {
        playerData().NewGameData();
        playerData().eventKey.clear();
    }
};

TEST_F(MenuScreenTest, ArrivingRestoresThePartyAndShowsItsStatus) {
    // Wears the run down before the scene is loaded, so the restored values below can only come
    // from arriving at the menu. Fragments and stones are set to odd values to show that they are
    // kept.
    auto& run = playerData();
    run.HP(1);
    run.battleDeck[0]->turn = 2;
    run.battleDeck[2]->useCount = 3;
    run.conditionList = {1, 2, 3, 4, 5, 6, 7};
    run.fireElement = 11;
    run.removeStone = 2;

    Load("Menu");

    EXPECT_EQ(run.HP(), run.maxHP);
    EXPECT_EQ(run.battleDeck[0]->turn, 0);
    EXPECT_EQ(run.battleDeck[2]->useCount, 0);
    // The braces create an array of seven zeros, so all the conditions have to be gone.
    EXPECT_EQ(run.conditionList, (std::array<int, 7>{}));
    EXPECT_EQ(TextOf("PlayerStatus/levelText"), "5");
    EXPECT_EQ(TextOf("PlayerStatus/hpText"), std::to_string(run.maxHP) + " / " + std::to_string(run.maxHP));
    EXPECT_EQ(TextOf("PlayerStatus/fireElementText"), "11");
    EXPECT_EQ(TextOf("PlayerStatus/stoneText"), "2");
    EXPECT_FALSE(Node("PlayerStatus/conditionObj0").activeSelf());
    EXPECT_EQ(test.backend().music.clip.path, "Music/Field/First");
    EXPECT_FLOAT_EQ(test.backend().music.volume, 0.5f);
}

TEST_F(MenuScreenTest, TheStatusBarShowsBarsAndRunningConditions) {
    Load("Menu");
    auto& status = *Node("PlayerStatus").GetComponent<field::PlayerStatus>();
    // These values are written after loading, when arriving has already healed the run and cleared
    // its conditions. The bar does not follow the data by itself here, so LoadPlayerData is called
    // to redraw it.
    playerData().maxHP = 180;
    playerData().hp = 57;
    playerData().conditionList[1] = 3;
    status.LoadPlayerData();
    EXPECT_EQ(TextOf("PlayerStatus/hpText"), "57 / 180");
    EXPECT_FLOAT_EQ(status.hpSlider->value, 57);
    EXPECT_FLOAT_EQ(status.hpSlider->maxValue, 180);
    // The condition's index picks the node and its value is the turns left, so index 1 with 3
    // shows conditionObj1 reading "3" while index 0 stays hidden.
    EXPECT_TRUE(Node("PlayerStatus/conditionObj1").activeSelf());
    EXPECT_EQ(TextOf("PlayerStatus/conditionObj1/turnText"), "3");
    EXPECT_FALSE(Node("PlayerStatus/conditionObj0").activeSelf());
}

TEST_F(MenuScreenTest, SavingWritesTheRunIntoTheTappedSlotWithoutAsking) {
    playerData().level = 12;
    gameData().profile.offerPoint = 7;
    Load("Menu");
    Tap("ShowSaveDataPanel");
    EXPECT_EQ(test.backend().effect.clip.path, "Sound/Select");
    EXPECT_EQ(TextOf(SaveEntry(3, "nameText")), "Empty");
    // An empty slot can still be tapped, because this panel writes into slots.
    EXPECT_TRUE(Interactable(SaveEntry(3)));

    Tap(SaveEntry(3));

    EXPECT_EQ(test.backend().effect.clip.path, "Sound/Save");
    EXPECT_EQ(TextOf(SaveEntry(3, "nameText")), "re＆rad");
    EXPECT_EQ(TextOf(SaveEntry(3, "levelText")), "12");
    EXPECT_EQ(TextOf(SaveEntry(3, "offerPointText")), "7");
    // Slots are numbered from zero in code and from one on screen, so slot 3 is labelled 4.
    EXPECT_EQ(TextOf(SaveEntry(3, "timeText")), "2024/05/01 18:30 ｜ SAVE DATA4");
    EXPECT_EQ(gameData().playData[3].level, 12);
    EXPECT_TRUE(std::filesystem::exists(SaveFilePath()));

    // Only the run changes here. The slot must show 13 after a single further tap, with no
    // question in between.
    playerData().level = 13;
    Tap(SaveEntry(3));
    EXPECT_EQ(TextOf(SaveEntry(3, "levelText")), "13") << "a saved slot is replaced at once";
}

TEST_F(MenuScreenTest, TheClearMarkFollowsTheRunLastSavedIntoTheSlot) {
    Load("Menu");
    Tap("ShowSaveDataPanel");
    // The mark depends on record 81 being captured, for which a count of 0 is enough; -1 below
    // means it is not.
    gameData().profile.monsterCount[81] = 0;
    Tap(SaveEntry(2));
    EXPECT_TRUE(Node(SaveEntry(2, "clearFlag")).activeSelf());

    gameData().profile.monsterCount[81] = -1;
    Tap(SaveEntry(2));
    EXPECT_FALSE(Node(SaveEntry(2, "clearFlag")).activeSelf()) << "an uncleared run saved over a cleared slot";
}

TEST_F(MenuScreenTest, AFailedSaveTellsThePlayerAndKeepsTheSlot) {
    Load("Menu");
    Tap("ShowSaveDataPanel");
    // A folder in the save file's place makes the write fail, as a full disk would.
    std::filesystem::create_directories(SaveFilePath() / "inside");

    Tap(SaveEntry(1));

    EXPECT_TRUE(Node("saveErrorWindow").activeSelf());
    EXPECT_EQ(TextOf("saveErrorWindow/frame/saveErrorText"), state::GameData::kSaveFailedText);
    // Neither the slot's text nor the data in memory may take over a run that did not reach the
    // disk.
    EXPECT_EQ(TextOf(SaveEntry(1, "nameText")), "Empty");
    EXPECT_TRUE(gameData().playData[1].IsEmpty());
    // The folder still exists at this path, so the check is for a regular file instead of mere
    // existence.
    EXPECT_FALSE(std::filesystem::is_regular_file(SaveFilePath()));

    Tap("saveErrorWindow/frame/CloseSaveError");
    EXPECT_FALSE(Node("saveErrorWindow").activeSelf());
}

TEST_F(MenuScreenTest, AWaitingDialogueLocksTheMenuUntilNoScenePlays) {
    Load("Menu");
    auto& menu = *Node("MenuManager").GetComponent<MenuManager>();
    playerData().eventKey = "まだ書かれていない話";  // a key with no scene: it plays as an empty one
    menu.TalkCheck();
    EXPECT_TRUE(menu.IsLocked());
    EXPECT_FALSE(Interactable("ShowRepository"));
    // Calls the operation directly, which gets past the disabled button and shows that the lock is
    // checked inside it as well.
    menu.ShowRepository();
    EXPECT_FALSE(Node("reipositoryPanel").activeSelf()) << "the operation refuses as its button does";

    test.Frames(1);  // the scene is over (empty here) and nothing unlocked the menu
    EXPECT_FALSE(menu.IsLocked());
    EXPECT_TRUE(Interactable("ShowRepository"));
    EXPECT_EQ(playerData().eventKey, "まだ書かれていない話") << "a key that is not cleared plays again next time";
    // Ending a scene only unlocks the menu; the key stays until ResetTalkEvent removes it.
    menu.ResetTalkEvent();
    EXPECT_EQ(playerData().eventKey, "");
}

TEST_F(MenuScreenTest, TheStateNamesTheOpenPanelItsTabAndOrder) {
    Load("Menu");
    Tap("ShowRepository");
    Tap("LoadRepositoryButton3");
    Tap("SortRepositoryButton1");
    // Read after the three taps, so it reports the tab and order they chose.
    const auto state = test.engine->automation().State()["Menu"];
    EXPECT_EQ(state["openPanel"], "reipositoryPanel");
    EXPECT_EQ(state["repositoryIndex"], 3);
    EXPECT_EQ(state["sortIndex"], 1);
    EXPECT_EQ(state["locked"], false);
}

}  // namespace
}  // namespace base
