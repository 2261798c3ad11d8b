// The base camp played through its screens: monsters captured in battle are offered at the
// altar, the drawn crystal upgrades a deck card, the deck is re-ordered by dragging and saved,
// and a restarted game loads it back in that order.

#include <gtest/gtest.h>

#include <fstream>

#include "base/BaseCampFixture.h"
#include "content/OptionDatabase.h"
#include "platform/dialogue/DialogueRunner.h"

namespace base {
namespace {

constexpr int kSlot = 2;

struct Journey : test::BaseCampFixture {
    // A battle against `monster`: every card while the capture card is ready, only a guard
    // while it cools down, so the finishing turn is always one it attacked in. The captured
    // card goes to the deck or the repository, and the way back leads to the base camp.
    void CaptureInBattle(int monster, bool toDeck) {
        playerData().id = monster;
        playerData().dungeonName.clear();
        Load("Battle");
        test.Seconds(2.5);
        for (int turn = 0; turn < 12 && !Node("battleResultPanel").activeSelf(); ++turn) {
            if (turn % 2 == 0) {
                Tap("AllSelect");
            } else {
                runner.Tap(*runner.FindNodeWithText("ガード"));
                test.Frames(1);
            }
            Tap("AttackStart");
            test.Seconds(9);
        }
        EXPECT_EQ(TextOf("resultTitle"), "VICTORY!!");
        test.Seconds(2);
        Tap("DropCheck");
        Tap(toDeck ? "DeckIn" : "RepositoryIn");
        test.Frames(3);
        EXPECT_EQ(Screen(), "Menu");
    }
    void OfferFirstListed() {
        Tap("ShowOfferListPanel");
        Tap("offerCardList/tile0");
        Tap("Offer");
        Tap("extractPanel/OfferImage");
        test.Seconds(1.1);
        Tap("OfferSkip");
    }
    std::vector<std::string> DeckNames() {
        std::vector<std::string> names;
        for (const auto& card : playerData().battleDeck) names.push_back(card->cardName);
        return names;
    }
};

// The whole journey, up to the save, in one game; returns the deck's names as saved.
std::vector<std::string> PlayAndSave(Journey& game, std::size_t& carried) {
    auto& run = game.playerData();
    run.NewGameData();
    run.eventKey.clear();
    game.InDeck(Journey::Action(2));  // the capture card
    game.CaptureInBattle(1, false);
    game.CaptureInBattle(2, false);
    game.CaptureInBattle(2, true);
    EXPECT_EQ(run.repositoryList.size(), 2u);
    game.gameData().profile.optionCount.assign(game.gameData().profile.optionCount.size(), 0);

    // Two kinds offered: two points, their crystals beyond the first two drawn, "献上" once.
    game.OfferFirstListed();
    auto& dialogue = *game.Node("MenuManager").GetComponent<platform::DialogueRunner>();
    EXPECT_FALSE(dialogue.IsDialogueRunning());
    game.OfferFirstListed();
    EXPECT_EQ(game.gameData().profile.offerPoint, 2);
    EXPECT_EQ(dialogue.StateJson()["node"], "献上");
    dialogue.Skip();
    game.test.Frames(1);
    EXPECT_TRUE(run.repositoryList.empty());
    int drawn = 0;
    for (int count : game.gameData().profile.optionCount) drawn += count;
    EXPECT_EQ(drawn, 2);

    // One drawn crystal goes onto the captured deck card.
    auto& captured = *run.battleDeck.back();
    carried = captured.optionList.size();
    game.Tap("ShowUpGradeListPanel");
    game.Tap("upGradeCardList/tile0");
    game.Tap("optionsList/option0");
    EXPECT_TRUE(game.Interactable("UpGrade")) << "wind " << run.windElement << ", cost " << game.TextOf("needNumText");
    game.Tap("UpGrade");
    EXPECT_EQ(captured.optionList.size(), carried + 1);
    game.Tap("CloseUpdatePanel");
    game.Tap("upGradeListPanel/frame/ClosePanel");

    // The first card dragged onto the last, saved.
    game.Tap("ShowRepository");
    game.Tap("Alignment");
    auto order = game.DeckNames();
    game.Drag("alignmentArea/tile0", "alignmentArea/tile" + std::to_string(order.size() - 1));
    game.Tap("AlignmentEnd");
    std::swap(order.front(), order.back());
    EXPECT_EQ(game.DeckNames(), order);
    game.Tap("reipositoryPanel/frame/ClosePanel");
    game.Tap("ShowSaveDataPanel");
    game.Tap("saveDataPanel/frame/PlayDataSaveNode" + std::to_string(kSlot));
    return order;
}

TEST(BaseCampJourneyTest, CapturedCardsBecomeCrystalsAndTheDeckComesBackInItsNewOrder) {
    testing_support::TempDir keep;
    const auto savedCopy = keep.path() / "save.json";
    std::size_t carried = 0;
    std::vector<std::string> order;
    {
        Journey game;
        order = PlayAndSave(game, carried);
        std::filesystem::copy_file(game.SaveFilePath(), savedCopy);
    }

    // The game started again from that save file.
    title::test::GameFixture again([&savedCopy](const std::filesystem::path& data) {
        std::filesystem::copy_file(savedCopy, data / "ZiDorWorks.rerad.savedata.json");
    });
    again.Tap("SaveDataPanelOn");
    const std::string entry = "saveDataPanel/frame/PlayDataNode" + std::to_string(kSlot);
    EXPECT_EQ(again.TextOf(entry + "/offerPointText"), "2");
    again.Tap(entry);
    again.test.Seconds(2);
    ASSERT_EQ(again.Screen(), "Menu");
    std::vector<std::string> loaded;
    for (const auto& card : again.playerData().battleDeck) loaded.push_back(card->cardName);
    EXPECT_EQ(loaded, order);
    EXPECT_EQ(again.playerData().battleDeck.front()->optionList.size(), carried + 1) << "the upgraded card, now first";
}

}  // namespace
}  // namespace base
