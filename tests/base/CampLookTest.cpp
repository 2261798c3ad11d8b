/*
 * Checks what the player sees at the camp menu: that ten of its buttons carry distinct icons, that
 * the keeper's talk brings up a portrait, and that a list with nothing in it shows its own
 * message. The tests load the "Menu" scene through the shared fixture, drive it by taps or a
 * direct call, and read sprites, colours and texts back from nodes found by path. Game data is
 * prepared before the scene is loaded.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BaseCampFixture.h"
#include "base/MenuManager.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/dialogue/DialogueRunner.h"
#include "state/GameData.h"

namespace base {
namespace {

class CampLookTest : public ::testing::Test, protected test::BaseCampFixture {
protected:
    // The node at the path must carry an Image, because the component pointer is dereferenced
    // without a check.
    const std::string& SpriteOf(const std::string& path) { return Node(path).GetComponent<platform::Image>()->sprite; }
};

TEST_F(CampLookTest, EveryMenuButtonHasItsOwnPictureAndTheTwoDeckButtonsLookApart) {
    Load("Menu");
    const char* buttons[] = {"ShowDeck",          "ShowRepository",    "ShowUpGradeListPanel", "ShowOfferListPanel",
                             "ShowOfferShopPanel", "ShowItemShopPanel", "ShowImageTablePanel",  "ShowTutorialPanel",
                             "ShowSaveDataPanel",  "ShowDungeonPanel"};
    std::set<std::string> pictures;
    for (const char* button : buttons) {
        const std::string& sprite = SpriteOf(std::string(button) + "/icon");
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the sprite name begins with the prefix.
        EXPECT_EQ(sprite.rfind("Icon/Menu", 0), 0u) << button << ": " << sprite;
        EXPECT_FALSE(test.engine->resources().SpriteFile(sprite).empty()) << sprite;
        pictures.insert(sprite);
    }
    // The set drops duplicates, so two buttons sharing one sprite would leave it smaller than the
    // array.
    EXPECT_EQ(pictures.size(), std::size(buttons)) << "no two buttons share a picture";
    const platform::Color list = ImageColour("ShowDeck");
    const platform::Color editing = ImageColour("ShowRepository");
    EXPECT_TRUE(list.r != editing.r || list.g != editing.g || list.b != editing.b) << "デッキ and デッキ編成 are tinted apart";
}

TEST_F(CampLookTest, TheKeeperSpeaksWithHisPortrait) {
    Load("Menu");
    Node("MenuManager").GetComponent<MenuManager>()->TalkEventStart("移動");
    auto& dialogue = *Node("MenuManager").GetComponent<platform::DialogueRunner>();
    ASSERT_EQ(dialogue.StateJson()["speaker"], "ジュロウ");
    EXPECT_TRUE(Node("speakerPortrait").activeSelf());
    EXPECT_EQ(SpriteOf("speakerPortrait"), "Chara/keeper");
}

TEST_F(CampLookTest, AnEmptyListSaysSoInItsMiddle) {
    // Keeps the vector's length, which the crystal ids index, and only empties the stock so that
    // both crystal lists have nothing to show.
    gameData().profile.optionCount.assign(gameData().profile.optionCount.size(), 0);
    const struct {
        const char* open;
        const char* then;  // a tab or mode within the panel, or nothing
        const char* label;
        const char* text;
    } cases[] = {
        {"ShowRepository", nullptr, "repositoryAreaEmpty", "カードがありません"},
        {"ShowRepository", "LoadRepositoryButton4", "optionPanel/optionAreaEmpty", "クリスタルがありません"},
        {"ShowUpGradeListPanel", nullptr, "upGradeCardListEmpty", "強化できるカードがありません"},
        {"ShowUpGradeListPanel", "ModeSelect1", "optionWindow/optionAreaEmpty", "分解できるクリスタルがありません"},
        {"ShowOfferListPanel", nullptr, "offerCardListEmpty", "献上できるカードがありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh scene for each case closes the panel and tab the previous one opened.
        Load("Menu");
        Tap(c.open);
        if (c.then) Tap(c.then);
        // Looks at the parents too, so a label switched on inside a closed tab would not pass.
        EXPECT_TRUE(Node(c.label).ActiveInHierarchy());
        EXPECT_EQ(TextOf(c.label), c.text);
    }

    // A list with something in it says nothing.
    InRepository(Action(0));
    Load("Menu");
    Tap("ShowRepository");
    EXPECT_FALSE(Node("repositoryAreaEmpty").activeSelf());
}

}  // namespace
}  // namespace base
