// 「書き出す」 and 「読み込む」 in the save list: a slot goes to the clipboard as a save code and
// comes back into another slot once the player has seen it and said yes; a damaged code
// changes nothing.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/FileStore.h"
#include "state/GameData.h"
#include "title/GameTestSupport.h"

namespace base {
namespace {

using title::test::GameFixture;

std::string SaveEntry(int slot, const std::string& part = "") {
    return "saveDataPanel/frame/PlayDataSaveNode" + std::to_string(slot) + (part.empty() ? "" : "/" + part);
}

class SaveTransferWindowTest : public ::testing::Test, protected GameFixture {
protected:
    SaveTransferWindowTest() {
        playerData().NewGameData();
        playerData().eventKey.clear();
        playerData().level = 12;
        Load("Menu");
        Tap("ShowSaveDataPanel");
        Tap(SaveEntry(1));  // a game in SAVE DATA2
    }
    std::string Told() { return TextOf("saveTransferWindow/frame/saveTransferText"); }
    std::string SaveFileText() { return platform::ReadWholeFile(SaveFilePath()).value_or(""); }
};

TEST_F(SaveTransferWindowTest, ASlotWrittenOutReadsIntoAnotherSlotAfterTheQuestion) {
    Tap("ExportSave");
    EXPECT_EQ(TextOf("saveDataPanel/frame/heading"), "書き出すセーブを選択");
    Tap(SaveEntry(1));
    ASSERT_TRUE(test.backend().clipboard);
    EXPECT_TRUE(test.backend().clipboard->starts_with("rerad-save1."));
    EXPECT_NE(Told().find("SAVE DATA2を書き出しました"), std::string::npos) << Told();
    EXPECT_TRUE(std::filesystem::exists(test.engine->DataDir() / "exports/save-slot2.txt"));
    Tap("CloseSaveTransfer");

    playerData().level = 30;
    Tap(SaveEntry(4));  // the run saved over SAVE DATA5, to be replaced by the code
    Tap("ImportSave");
    EXPECT_EQ(TextOf("saveDataPanel/frame/heading"), "読み込み先を選択");
    Tap(SaveEntry(4));
    EXPECT_NE(Told().find("Lv 12"), std::string::npos) << "what the code holds: " << Told();
    EXPECT_NE(Told().find("上書き"), std::string::npos) << "that a game is replaced: " << Told();
    EXPECT_EQ(TextOf(SaveEntry(4, "levelText")), "30") << "nothing yet";

    Tap("ConfirmSaveTransfer");
    EXPECT_EQ(TextOf(SaveEntry(4, "levelText")), "12");
    EXPECT_EQ(gameData().Store().Get("playData4"), gameData().Store().Get("playData1"));
    EXPECT_EQ(gameData().Store().Get("deckList4"), gameData().Store().Get("deckList1"));
    EXPECT_EQ(TextOf("saveDataPanel/frame/heading"), "セーブ");
}

TEST_F(SaveTransferWindowTest, SayingNoOrADamagedCodeChangesNothing) {
    const std::string before = SaveFileText();
    test.backend().clipboard = "rerad-save1.AAAA.00000000";
    Tap("ImportSave");
    EXPECT_NE(Told().find("壊れています"), std::string::npos) << Told();
    Tap("CloseSaveTransfer");
    Tap(SaveEntry(3));  // the entry saves the run again, as it did before
    EXPECT_EQ(TextOf(SaveEntry(3, "levelText")), "12");

    Tap("ExportSave");
    Tap(SaveEntry(1));
    Tap("CloseSaveTransfer");
    const std::string saved = SaveFileText();
    Tap("ImportSave");
    Tap(SaveEntry(0));
    Tap("CancelSaveTransfer");
    EXPECT_EQ(TextOf(SaveEntry(0, "nameText")), "Empty");
    EXPECT_EQ(SaveFileText(), saved);
    EXPECT_NE(before, saved);
}

// The title's load list reads a code into an empty slot (whose entry is otherwise not
// tappable), which can then be loaded.
TEST_F(SaveTransferWindowTest, TheTitlesLoadListReadsACodeIntoAnEmptySlot) {
    std::string error;
    test.backend().clipboard = gameData().ExportSlot(1, error);
    ASSERT_TRUE(test.backend().clipboard) << error;
    Load("Title");
    Tap("SaveDataPanelOn");
    const std::string entry = "saveDataPanel/frame/PlayDataNode3";
    EXPECT_FALSE(Interactable(entry));
    Tap("ImportSave");
    Tap(entry);
    Tap("ConfirmSaveTransfer");
    EXPECT_TRUE(Interactable(entry));
    EXPECT_FALSE(Interactable("saveDataPanel/frame/PlayDataNode0")) << "the other empty slots are as they were";
    EXPECT_EQ(TextOf(entry + "/levelText"), "12");
}

}  // namespace
}  // namespace base
