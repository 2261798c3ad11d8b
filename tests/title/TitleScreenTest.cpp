/*
 * Checks what the title screen shows and where its buttons lead, in a game already started up to
 * that screen. The load list tests write a slot through the game data, load the title again, open
 * the panel and compare its entries with what was saved. Other tests cover the new game, notices
 * in the log panel, the policy links, the credits and the developer entries. The unreadable save
 * has a test outside the fixture class, because its file must exist before the game starts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "GameTestSupport.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "title/IAPExample.h"
#include "title/TitleManager.h"

namespace title {
namespace {

using test::GameFixture;

const char* const kLoadList = "saveDataPanel/frame/";

// Slots count from 0 here, while the labels on screen count from 1. Entry(3, "nameText") gives
// saveDataPanel/frame/PlayDataNode3/nameText, and without a part the path is that of the entry
// itself.
std::string Entry(int slot, const std::string& part = "") {
    return std::string(kLoadList) + "PlayDataNode" + std::to_string(slot) + (part.empty() ? "" : "/" + part);
}

class TitleScreenTest : public ::testing::Test, protected GameFixture {
protected:
    TitleManager& title() { return *test.engine->ScreenRoot().GetComponentInChildren<TitleManager>(); }
    // A run at level 12 with 4 experience and 5 stones, saved into `slot`.
    void SaveRun(int slot) {
        playerData().level = 12;
        playerData().exp = 4;
        playerData().removeStone = 5;
        ASSERT_TRUE(gameData().DataSave(slot, playerData()));
    }
};

TEST_F(TitleScreenTest, OpensAfterStartUpWithTheOpeningMusic) {
    EXPECT_EQ(Screen(), "Title");
    EXPECT_EQ(test.backend().music.clip.path, "Music/Opening");
    EXPECT_FLOAT_EQ(test.backend().music.volume, 0.5f);
    EXPECT_FALSE(Node("logObj").activeSelf());
}

TEST_F(TitleScreenTest, NewGameStartsTheRunAndShowsTheOpening) {
    Tap("NewGame");
    // Tap has already run one frame; the change of screen is given a second one.
    test.Frames(1);
    EXPECT_EQ(Screen(), "Opening");
    EXPECT_EQ(playerData().level, 5);
    EXPECT_EQ(playerData().eventKey, "目覚め");
    EXPECT_EQ(playerData().battleDeck.size(), 3u);

    // The story screen takes over (tests/story follow the hand-over frame by frame).
    Tap("skipButton");
    test.Seconds(8.1);
    EXPECT_NE(Screen(), "Opening");
}

TEST_F(TitleScreenTest, AFreshLoadListHasFiveEmptyUnclickableEntries) {
    Tap("SaveDataPanelOn");
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(TextOf(Entry(slot, "nameText")), "Empty");
        EXPECT_EQ(TextOf(Entry(slot, "levelLabel")), " ");
        EXPECT_EQ(TextOf(Entry(slot, "timeText")), "SAVE DATA" + std::to_string(slot + 1));
        EXPECT_FALSE(Interactable(Entry(slot))) << slot;
    }
    Tap(Entry(1));
    // Longer than the one-second delay of a real continue, so a load started by mistake would have
    // left the title by now.
    test.Seconds(1.5);
    EXPECT_EQ(Screen(), "Title") << "an empty slot does nothing";
}

TEST_F(TitleScreenTest, ContinuingLoadsTheSlotAndOpensTheBaseCampASecondLater) {
    // Set before SaveRun because saving a slot stores the profile along with the player's data.
    gameData().profile.offerPoint = 7;
    gameData().profile.monsterCount[81] = 0;
    SaveRun(3);
    // The live values are overwritten after saving, so the checks below can pass only if they come
    // from the slot. The event key is filled so that its clearing can be seen.
    gameData().profile.offerPoint = 0;
    playerData().level = 5;
    playerData().exp = 0;
    playerData().removeStone = 0;
    playerData().eventKey = "目覚め";
    Load("Title");

    Tap("SaveDataPanelOn");
    EXPECT_EQ(TextOf(Entry(3, "nameText")), "re＆rad");
    EXPECT_EQ(TextOf(Entry(3, "levelLabel")), "Lv");
    EXPECT_EQ(TextOf(Entry(3, "levelText")), "12");
    EXPECT_EQ(TextOf(Entry(3, "offerLabelText")), "献上数");
    EXPECT_EQ(TextOf(Entry(3, "offerPointText")), "7");
    // The date and time come from the fixture's fixed clock; index 3 is shown as the fourth slot.
    EXPECT_EQ(TextOf(Entry(3, "timeText")), "2024/05/01 18:30 ｜ SAVE DATA4");
    EXPECT_TRUE(Node(Entry(3, "clearFlag")).activeSelf());
    EXPECT_FALSE(Node(Entry(2, "clearFlag")).activeSelf());
    EXPECT_TRUE(Interactable(Entry(3)));

    Tap(Entry(3));
    EXPECT_EQ(test.backend().effect.clip.path, "Sound/Warp");
    EXPECT_TRUE(Node("Anten").activeSelf());
    EXPECT_EQ(gameData().profile.offerPoint, 7) << "the slot is the profile at once";
    // Brackets the delay: after 0.9 seconds the title is still there, and a further 0.15 carries
    // the game past one second. The profile is replaced at the tap, before the wait.
    test.Seconds(0.9);
    EXPECT_EQ(Screen(), "Title");
    test.Seconds(0.15);
    EXPECT_EQ(Screen(), "Menu");
    EXPECT_EQ(playerData().level, 12);
    EXPECT_EQ(playerData().exp, 4);
    EXPECT_EQ(playerData().removeStone, 5);
    EXPECT_EQ(playerData().eventKey, "") << "no story waits at the base camp after a continue";
}

// In a browser the storage can be cleared under the running game: the open load list then
// shows what is really stored, and says why the slot is gone.
TEST_F(TitleScreenTest, SavedGamesClearedUnderTheGameAreToldOnTheOpenLoadList) {
    SaveRun(2);
    Load("Title");
    Tap("SaveDataPanelOn");
    ASSERT_TRUE(Interactable(Entry(2)));

    std::filesystem::remove(SaveFilePath());
    // The backup has to go too, so that no copy of the slot is left to restore from.
    std::filesystem::remove(SaveFilePath().string() + ".bak");
    // The reload comes first, as it updates the saved games and passes on the reason; the title
    // can then redraw its open list from them.
    gameData().ReloadSavedGames(state::GameData::kSavesGoneText);
    title().SavedGamesChanged();
    EXPECT_EQ(TextOf(Entry(2, "nameText")), "Empty");
    EXPECT_FALSE(Interactable(Entry(2)));
    EXPECT_TRUE(Node("logObj").activeSelf());
    EXPECT_EQ(TextOf("logObj/frame/logText"), state::GameData::kSavesGoneText);
}

TEST_F(TitleScreenTest, AnErrorReportNamesTheMailAddressThenTheReport) {
    title().ShowError("E-42");
    EXPECT_TRUE(Node("logObj").activeSelf());
    EXPECT_EQ(TextOf("logObj/frame/logText"),
              "以下エラーログ(スクリーンショット)を\nsupport@example.com\nまでお送り下さい。\n\nE-42");
}

TEST_F(TitleScreenTest, AConfirmedPaymentShowsTheThanks) {
    // Calls the confirmation directly, so neither store nor backend takes part.
    IAPExample::instanceIPA->PurchasesComplite();
    EXPECT_EQ(TextOf("logObj/frame/logText"), TitleManager::kThanksText);
    EXPECT_NE(std::string(TitleManager::kThanksText).find("「VORNADEL EPISODE 1」"), std::string::npos);
}

TEST_F(TitleScreenTest, BothPolicyButtonsOpenThePageFromTheSettings) {
    Tap("ShowPolicy");
    Tap("ShowCredit");
    Tap("creditPanel/frame/PolicyLink/PolicyPage");
    // Two entries are expected, one from the title's own button and one from the link inside the
    // credits; the test backend records the addresses.
    EXPECT_EQ(test.backend().openedUrls,
              (std::vector<std::string>{"https://example.com/rerad/privacy", "https://example.com/rerad/privacy"}));
}

// The logo keeps its picture's proportions, and the title says the game's name.
TEST_F(TitleScreenTest, TheLogoKeepsItsProportionsAndTheNameIsShown) {
    const auto native = test.engine->resources().SpriteSize("Title/Logo");
    ASSERT_TRUE(native.has_value());
    const auto& logo = Node("logo");
    // Width to height compared without a division: a 200 by 100 picture shown at 100 by 50 gives
    // 100 * 100 = 50 * 200.
    EXPECT_FLOAT_EQ(logo.size.x * native->y, logo.size.y * native->x);
    auto* name = runner.FindNode("gameName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetComponent<platform::Text>()->text, "re＆rad");
}

// The makers' headings name the makers; the libraries and tools have a heading of their own.
TEST_F(TitleScreenTest, TheCreditsGiveTheLibrariesTheirOwnHeading) {
    Tap("ShowCredit");
    std::map<std::string, std::string> names;
    // Walks credit0, credit1 and so on until a number is not found, so a gap in the numbering
    // would end it early. Blocks that share a heading have their names joined.
    for (int i = 0; auto* block = runner.FindNode("creditPanel/frame/credit" + std::to_string(i)); ++i)
        names[block->FindChild("heading")->GetComponent<platform::Text>()->text] +=
            block->FindChild("names")->GetComponent<platform::Text>()->text;
    for (const char* heading : {"Scenario", "Planning & Design"}) {
        SCOPED_TRACE(heading);
        EXPECT_EQ(names[heading], "re＆rad 開発チーム");
    }
    for (const char* library : {"utfcpp", "libsodium", "CMake", "GCC"}) {
        SCOPED_TRACE(library);
        EXPECT_NE(names["Libraries & Tools"].find(library), std::string::npos);
    }
}

TEST_F(TitleScreenTest, APlayersTitleHasNoTestEntries) {
    for (const char* entry : {"TestMenu", "TestBattle"})
        EXPECT_EQ(test.engine->ScreenRoot().Find(entry, true), nullptr) << entry;
}

TEST_F(TitleScreenTest, TestEntriesSkipTheOpening) {
    // The flag is set before the title is loaded again, because the title built at start-up has no
    // test entries.
    test.engine->SetDeveloper(true);
    Load("Title");
    Tap("TestMenu");
    test.Frames(1);
    EXPECT_EQ(Screen(), "Menu");
    // The run has the same first event as a new game, but the screen is already the base camp.
    EXPECT_EQ(playerData().eventKey, "目覚め");

    Load("Title");
    Tap("TestBattle");
    EXPECT_EQ(playerData().id, 1);
}

TEST(TitleLoadNoticeTest, AnUnreadableSaveIsReportedOnce) {
    GameFixture game([](const std::filesystem::path& data) {
        // The JSON breaks off inside its list. The temporary stream closes at the end of this
        // statement, so the text is on disk before the game starts.
        std::ofstream(data / "ZiDorWorks.rerad.savedata.json") << "{\"keys\":[\"playData0\"";
    });
    EXPECT_TRUE(game.Node("logObj").activeSelf());
    EXPECT_EQ(game.TextOf("logObj/frame/logText"), state::GameData::kUnreadableText);
    // Loading the title a second time must not repeat the notice.
    game.Load("Title");
    EXPECT_FALSE(game.Node("logObj").activeSelf());
    // The damaged save is kept beside the original path, where the player can still recover it.
    EXPECT_TRUE(std::filesystem::exists(game.SaveFilePath().string() + ".unreadable"));
}

}  // namespace
}  // namespace title
