/*
 * Runs the card detail panel on a headless engine with the game's content tables and a live run.
 * Most tests take one route: Build creates the panel and the deck list and links them, a cloned
 * table card goes into the deck or the repository, LoadCardData shows it, and a tap by node name
 * drives the action. The results are then read from the widgets, the run's two lists, its deck
 * cost and the last sound. Build must come before any use of the panel. The closing test opens a
 * whole battle instead of using the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "audio/AudioServices.h"
#include "battle/BattleManager.h"
#include "battle/BattleResultPanel.h"
#include "cards/CardFace.h"
#include "cards/CardInfoPanel.h"
#include "cards/DeckListPanel.h"
#include "cards/TreasureInfoPanel.h"
#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/ContentServices.h"
#include "content/ElementColor.h"
#include "content/FieldItemCardDatabase.h"
#include "content/MonsterCardDatabase.h"
#include "content/ObjectExtension.h"
#include "content/OptionDatabase.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ScriptRunner.h"
#include "platform/Text.h"
#include "state/PlayerData.h"
#include "state/StateServices.h"
#include "support/OpenBattle.h"
#include "support/RunWithEmptyDeck.h"
#include "support/StartGame.h"
#include "support/TestEngine.h"

namespace cards {
namespace {

using content::BattleCard;
using testing_support::TestEngine;

// The game's services on the headless backend, a new run with an empty deck, and the two
// panels as a screen builds them.
class CardInfoPanelTest : public ::testing::Test {
protected:
    // The run is borrowed, not owned: the fixture keeps only the address of what the helper
    // returns and never frees it.
    void SetUp() override {
        run = &testing_support::StartRunWithEmptyDeck(test);
    }

    // Links the two panels both ways, so a change made through the detail panel can reach the deck
    // list and a deck tile can reach the detail panel. Nothing here removes an earlier pair; after
    // a second call the members simply point at the newest one.
    void Build(CardTrashKind kind) {
        auto& screen = test.engine->ScreenRoot();
        deckList = &cards::BuildDeckListPanel(screen);
        panel = &BuildCardInfoPanel(screen, kind);
        deckList->cardInfoPanel = panel;
        panel->deckListPanel = deckList;
        test.Frames(1);
    }

    // Clones the table row so that a test may change rank, crystals or id without touching the
    // shared table. The returned reference points at the heap object, so it survives growth of the
    // vector and a move to the other list, and dies only when the card itself is removed. The deck
    // cost is not recounted here.
    BattleCard& Add(std::vector<std::unique_ptr<BattleCard>>& list, const BattleCard& tableCard) {
        auto card = content::ObjectExtension::DeepClone(tableCard);
        // Compares the addresses of the lists, not their contents: only the run's own battleDeck
        // gives 1, any other list gives 0.
        card->deckInFlag = &list == &run->battleDeck ? 1 : 0;
        list.push_back(std::move(card));
        return *list.back();
    }
    BattleCard& InDeck(const BattleCard& tableCard) { return Add(run->battleDeck, tableCard); }
    BattleCard& InRepository(const BattleCard& tableCard) { return Add(run->repositoryList, tableCard); }

    // These five return the shared table row itself, so a test passes it through InDeck or
    // InRepository before changing anything.
    static const BattleCard& Action(int id) { return content::ActionCardDatabase::instance->cards.at(id); }
    static const BattleCard& Axe(int id) { return content::AxeCardDatabase::instance->cards.at(id); }
    static const BattleCard& Monster(int id) { return content::MonsterCardDatabase::instance->cards.at(id); }
    static const BattleCard& BattleItem(int id) { return content::BattleItemCardDatabase::instance->cards.at(id); }
    static const BattleCard& FieldItem(int id) { return content::FieldItemCardDatabase::instance->cards.at(id); }

    // Needs Build to have run and the name to exist below the panel's container, because the found
    // node is dereferenced straight away.
    platform::Node& Control(const std::string& name) { return *panel->container->Find(name, true); }
    void Tap(const std::string& name) { runner.Tap(Control(name)); }
    // Looks for the very object, by address. A clone with the same values does not count, which is
    // how the tests tell a moved card from a copied one.
    bool Holds(const std::vector<std::unique_ptr<BattleCard>>& list, const BattleCard& card) const {
        for (auto& held : list)
            if (held.get() == &card) return true;
        return false;
    }
    // Reads whichever clip the backend's effect slot holds now; it does not tell how many times a
    // sound was played.
    std::string LastEffect() { return test.backend().effect.clip.path; }
    // Destroyed tiles can still be listed among the children, so they are left out of the count.
    std::size_t Tiles() const {
        std::size_t count = 0;
        for (auto& tile : deckList->deckArea->children()) count += tile->IsDestroyed() ? 0 : 1;
        return count;
    }

    // Order matters: the runner is built from the engine and the log, so both have to be declared
    // above it.
    TestEngine test;
    std::ostringstream log;
    platform::ScriptRunner runner{*test.engine, log};
    // Raw pointers that own nothing: the run is null until SetUp, the two panels are null until
    // Build.
    state::PlayerData* run = nullptr;
    cards::DeckListPanel* deckList = nullptr;
    CardInfoPanel* panel = nullptr;
};

TEST_F(CardInfoPanelTest, ShowsTheCardInFull) {
    Build(CardTrashKind::General);
    BattleCard& card = InDeck(Monster(1));
    panel->LoadCardData(card);

    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->battleCard, &card);
    // The sprite path and the star below are literals and so depend on row 1 of the monster table;
    // the numbers are compared with the card's own fields.
    EXPECT_EQ(panel->cardImage->sprite, "MonsterCard/1");
    EXPECT_EQ(panel->cardNameText->text, card.cardName);
    EXPECT_EQ(panel->facts.rank->text, "★");
    EXPECT_EQ(panel->facts.kind->text, card.typeName);
    EXPECT_EQ(panel->facts.attack->text, std::to_string(card.attack));
    EXPECT_EQ(panel->facts.guard->text, std::to_string(card.guard));
    EXPECT_EQ(panel->facts.heal->text, std::to_string(card.heal));
    EXPECT_EQ(panel->facts.coolTime->text, std::to_string(card.coolTime));

    // Stops the test on a mismatch, as the loop below indexes the children by the card's crystal
    // count.
    ASSERT_EQ(panel->optionArea->ChildCount(), card.optionList.size());
    for (std::size_t i = 0; i < card.optionList.size(); ++i) {
        // The card stores crystals as ids; the name and text shown for each come from the option
        // table.
        const auto* crystal = content::OptionDatabase::Find(card.optionList[i]);
        auto* entry = panel->optionArea->Child(i);
        EXPECT_EQ(entry->Find("nameText")->GetComponent<platform::Text>()->text, crystal->name);
        EXPECT_EQ(entry->Find("infoText")->GetComponent<platform::Text>()->text, crystal->info);
    }
}

// A field item's line names what it does beyond healing: each kind of the item table.
TEST_F(CardInfoPanelTest, AFieldItemSaysWhatItDoes) {
    Build(CardTrashKind::Field);
    const struct {
        int id;
        const char* says;
    } cases[] = {{0, "フィールドで使う。HPを51回復。1回使える。"},
                 {2, "フィールドで使う。HPを16回復。状態異常を全て治す。1回使える。"},
                 {3, "フィールドで使う。斧の使用回数を元に戻す。2回使える。"},
                 {4, "フィールドで使う。デッキのカードのCTをリセットする。1回使える。"},
                 {5, "フィールドで使う。HPを6回復。デッキにあれば落とし穴を防ぐ。1回使える。"},
                 {10, "フィールドで使う。HPを10回復。デッキにあれば開発者の未来罠を防ぐ。1回使える。"},
                 {11, "フィールドで使う。HPを6回復。しばらくバトルボーナスが付く。1回使える。"}};
    for (const auto& c : cases) {
        // Each pass adds one more clone to the repository and loads it into the same panel, so the
        // line must be rewritten completely from card to card.
        panel->LoadCardData(InRepository(FieldItem(c.id)));
        EXPECT_EQ(panel->effectText->text, c.says) << FieldItem(c.id).cardName;
    }
}

TEST_F(CardInfoPanelTest, ElementLabelAndPictureScaleByKind) {
    Build(CardTrashKind::General);
    struct Case {
        const char* name;
        // Refers to the table row; the clone that the panel shows is made only inside the loop.
        const BattleCard& card;
        std::string label;
        float scale;
    } cases[] = {
        {"monster card", Monster(1), content::ElementText(Monster(1).elementType) + "属性", 0.75f},
        {"action card", Action(0), "無属性", 1.3f},
        {"battle item of an element", BattleItem(0), "無属性", 1.3f},
        {"field item", FieldItem(0), "無属性", 1.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->LoadCardData(InDeck(c.card));
        EXPECT_EQ(panel->facts.element->text, c.label);
        // Label and colour rest on different fields: the text on elementType, the colour on
        // elementNum.
        EXPECT_EQ(panel->facts.element->color, content::ElementColor().SetElementColor(c.card.elementNum));
        EXPECT_FLOAT_EQ(panel->cardImage->node().scale, c.scale);
    }
}

TEST_F(CardInfoPanelTest, AxeIsShownAtThePartyLevel) {
    Build(CardTrashKind::General);
    run->level = 12;
    BattleCard& axe = InDeck(Axe(1));
    panel->LoadCardData(axe);
    // Checks the card in the deck as well as the label, because showing an axe also updates its
    // attack. At level 12 a base attack of 3, for example, becomes 36.
    EXPECT_EQ(axe.attack, 12 * axe.baseAttack);
    EXPECT_EQ(panel->facts.attack->text, std::to_string(12 * axe.baseAttack));
}

TEST_F(CardInfoPanelTest, FrameComparesCrystalsWithTheTableMonsterCard) {
    Build(CardTrashKind::General);
    // Cuts or pads the clone's crystal list to the wanted length, padding with option id 0. The
    // frame depends on how many there are, not on which.
    auto withCrystals = [&](const BattleCard& tableCard, std::size_t count) -> BattleCard& {
        BattleCard& card = InDeck(tableCard);
        card.optionList.resize(count, 0);
        return card;
    };
    // Taken from the table rather than written as a number, so the first two cases stay at the
    // border if the row changes. The ten-crystal case shows that a full card gets frame 3 even
    // though it also has more than its table card.
    const std::size_t tableCount = Monster(1).optionList.size();
    struct Case {
        const char* name;
        BattleCard& card;
        std::string frame;
    } cases[] = {
        {"as many as its table card", withCrystals(Monster(1), tableCount), "CardFrame/1"},
        {"one more than its table card", withCrystals(Monster(1), tableCount + 1), "CardFrame/2"},
        {"ten crystals", withCrystals(Monster(1), 10), "CardFrame/3"},
        {"an action card with ten crystals", withCrystals(Action(0), 10), "CardFrame/3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->LoadCardData(c.card);
        EXPECT_EQ(panel->cardFrame->sprite, c.frame);
    }
}

// Only monster cards are upgraded: every other card takes the frame of its own crystals (plain
// unless it holds all ten), whatever the monster card of the same id holds.
TEST_F(CardInfoPanelTest, NonMonsterCardsTakeThePlainFrame) {
    Build(CardTrashKind::Field);
    std::vector<const BattleCard*> rows;
    // Generic because the four tables hold different card types; each row is kept as a pointer to
    // the common base, which stays valid while the tables are left alone.
    const auto addRows = [&](const auto& table) {
        for (const auto& row : table) rows.push_back(&row);
    };
    addRows(content::ActionCardDatabase::instance->cards);
    addRows(content::AxeCardDatabase::instance->cards);
    addRows(content::BattleItemCardDatabase::instance->cards);
    addRows(content::FieldItemCardDatabase::instance->cards);
    for (const BattleCard* row : rows) {
        SCOPED_TRACE(row->cardName);
        panel->LoadCardData(InDeck(*row));
        EXPECT_EQ(panel->cardFrame->sprite, row->optionList.size() == cards::kMaxCrystals ? "CardFrame/3" : "CardFrame/1");
    }
}

// Field items are used on the field only: the battle and the base camp hide the button.
TEST_F(CardInfoPanelTest, UseIsOfferedOnTheFieldOnly) {
    for (CardTrashKind kind : {CardTrashKind::General, CardTrashKind::Repository, CardTrashKind::Field}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Build(kind);
        // The same item is loaded from the repository and then from the deck, to show that the
        // screen's kind decides about the button and the card's place does not.
        panel->LoadCardData(InRepository(FieldItem(0)));
        EXPECT_EQ(panel->useButton->node().activeSelf(), kind == CardTrashKind::Field);
        panel->LoadCardData(InDeck(FieldItem(0)));
        EXPECT_EQ(panel->useButton->node().activeSelf(), kind == CardTrashKind::Field);
    }
}

TEST_F(CardInfoPanelTest, CardWithoutAMonsterTableEntryGetsThePlainFrame) {
    Build(CardTrashKind::General);
    BattleCard& card = InDeck(Action(0));
    // Moves the id past the end of the monster table: with 40 rows it would be 45. Loading must
    // cope with finding no row to compare crystals with.
    card.id = static_cast<int>(content::MonsterCardDatabase::instance->cards.size()) + 5;
    panel->LoadCardData(card);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->cardFrame->sprite, "CardFrame/1");
}

TEST_F(CardInfoPanelTest, ReloadingReplacesThePreviousCrystals) {
    Build(CardTrashKind::General);
    panel->LoadCardData(InDeck(Monster(1)));
    BattleCard& second = InDeck(Action(0));
    panel->LoadCardData(second);
    // ChildCount is compared without filtering destroyed nodes, so a frame runs first to let the
    // previous card's lines go.
    test.Frames(1);
    EXPECT_EQ(panel->optionArea->ChildCount(), second.optionList.size());
}

// With large text the crystal lines grow, and a full card's list still ends above the
// buttons: no line runs over another or over 倉庫へ, 捨てる, 使う and 閉じる.
TEST_F(CardInfoPanelTest, TheCrystalListKeepsAboveTheButtonsAtEveryTextSize) {
    Build(CardTrashKind::General);
    const struct {
        float textScale;
        std::size_t crystals;
        float lineHeight;
    } cases[] = {{1, 10, 50}, {1.25f, 4, 62.5f}, {1.25f, 10, 50}, {1.25f, 12, 500.0f / 12}};
    // The expected height is the smaller of 50 times the text scale and 500 shared by all lines.
    // At 1.25, four lines get 62.5 each (250 in all); ten would need 625, so they fall back to 50;
    // twelve shrink to about 41.7.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.textScale) + " x" + std::to_string(c.crystals));
        // Set before the card is loaded, so that the lines are laid out with this scale.
        test.engine->readingTextScale = c.textScale;
        BattleCard& card = InDeck(Monster(2));
        card.optionList.assign(c.crystals, 1);
        panel->LoadCardData(card);
        test.Frames(1);
        ASSERT_EQ(panel->optionArea->ChildCount(), c.crystals);
        // Gives the top edge for side 1 and the bottom edge for side -1, with y growing upwards. A
        // node at y 100, 50 high at scale 1, spans 75 to 125.
        auto edge = [](const platform::Node& node, float side) {
            return node.WorldPosition().y + side * node.size.y * node.WorldScale() / 2;
        };
        const float buttonsTop = edge(Control("ClosePanel"), 1);
        EXPECT_GE(edge(panel->effectText->node(), -1), edge(*panel->optionArea, 1)) << "the card's line is over the list";
        EXPECT_FALSE(panel->effectText->text.empty());
        // Carries the lowest point reached so far, plus half a unit of slack for rounding. It
        // starts at the top of the list area, so the first line may not stick out either.
        float above = edge(*panel->optionArea, 1) + 0.5f;
        for (std::size_t i = 0; i < c.crystals; ++i) {
            const platform::Node& line = *panel->optionArea->Child(i);
            EXPECT_NEAR(line.size.y, c.lineHeight, 0.01f);
            EXPECT_LE(edge(line, 1), above) << "line " << i << " under the one before";
            above = edge(line, -1) + 0.5f;
        }
        // Takes the slack off again to compare the true bottom edge of the last line.
        EXPECT_GE(above - 0.5f, buttonsTop) << "the last line ends above the buttons";
    }
}

TEST_F(CardInfoPanelTest, ButtonsFollowTheCardAndTheDeckCost) {
    Build(CardTrashKind::General);
    run->deckMaxNum = 3;
    // Uses 2 of the limit of 3, leaving room for 1: a repository card of rank 1 makes 3 and fits,
    // one of rank 2 makes 4 and is refused.
    InDeck(BattleItem(0)).cardRank = 2;
    struct Case {
        const char* name;
        bool inDeck;
        const BattleCard& card;
        int rank;
        bool deckInShown, deckInClickable, repositoryInShown, trashClickable, useClickable;
    } cases[] = {
        {"deck card", true, Action(0), 1, false, false, true, false, false},
        {"repository card within the cost", false, Action(0), 1, true, true, false, false, false},
        {"repository card above the cost", false, Action(0), 2, true, false, false, false, false},
        {"battle item", false, BattleItem(0), 1, true, true, false, true, false},
        {"field item", false, FieldItem(0), 1, true, true, false, true, true},
        {"monster card", false, Monster(1), 1, true, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleCard& card = c.inDeck ? InDeck(c.card) : InRepository(c.card);
        card.cardRank = c.rank;
        // Recounts after the rank was changed by hand and before loading, since the deck button
        // depends on the cost at that moment.
        run->DeckCostCheck();
        panel->LoadCardData(card);
        EXPECT_EQ(panel->deckInButton->node().activeSelf(), c.deckInShown);
        // The state of the deck button is checked only where it is visible; the trash and use
        // buttons are checked for every card.
        if (c.deckInShown) {
            EXPECT_EQ(panel->deckInButton->interactable, c.deckInClickable);
            EXPECT_EQ(panel->deckInButton->disabledReason.empty(), c.deckInClickable) << "a refusal says why";
        }
        EXPECT_EQ(panel->repositoryInButton->node().activeSelf(), c.repositoryInShown);
        EXPECT_EQ(panel->trashButton->interactable, c.trashClickable);
        EXPECT_EQ(panel->trashButton->disabledReason.empty(), c.trashClickable) << "a refusal says why";
        EXPECT_EQ(panel->useButton->interactable, c.useClickable);
        // Brings the deck back to the single rank 2 card for the next case. This destroys the
        // card, so the reference must not be used afterwards. Repository cards may stay, as they
        // do not add to the cost.
        if (c.inDeck) run->battleDeck.pop_back();
    }
}

TEST_F(CardInfoPanelTest, DeckInMovesTheCardAndRefreshesTheScreen) {
    Build(CardTrashKind::Repository);
    int repositoryReloads = 0;
    panel->reloadRepositoryPanel = [&] { ++repositoryReloads; };
    InDeck(Action(0));
    BattleCard& card = InRepository(Action(1));
    // Opened before the move with one card in the deck, so the two tiles counted later prove that
    // the open list was redrawn.
    deckList->Open();
    panel->LoadCardData(card);
    Tap("DeckIn");

    EXPECT_EQ(card.deckInFlag, 1);
    EXPECT_TRUE(Holds(run->battleDeck, card));
    EXPECT_FALSE(Holds(run->repositoryList, card));
    // Two cards of rank 1. The test never calls DeckCostCheck itself, so the move has to bring the
    // cost up to date.
    EXPECT_EQ(run->deckCost, 2);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(repositoryReloads, 1);
    EXPECT_EQ(Tiles(), 2u);
    EXPECT_EQ(LastEffect(), "Sound/Equip");
}

TEST_F(CardInfoPanelTest, RepositoryInMovesTheCardBack) {
    Build(CardTrashKind::Repository);
    int repositoryReloads = 0;
    panel->reloadRepositoryPanel = [&] { ++repositoryReloads; };
    BattleCard& card = InDeck(Action(0));
    // Counts the card first, so that the 0 expected below is the result of moving it out.
    run->DeckCostCheck();
    panel->LoadCardData(card);
    Tap("RepositoryIn");

    EXPECT_EQ(card.deckInFlag, 0);
    EXPECT_FALSE(Holds(run->battleDeck, card));
    EXPECT_TRUE(Holds(run->repositoryList, card));
    EXPECT_EQ(run->deckCost, 0);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(repositoryReloads, 1);
    EXPECT_EQ(LastEffect(), "Sound/Equip");
}

TEST_F(CardInfoPanelTest, DeckInIsRefusedAboveTheDeckCost) {
    Build(CardTrashKind::Repository);
    // Action(0) already fills the limit of 1, so a second card of rank 1 would make 2.
    run->deckMaxNum = 1;
    InDeck(Action(0));
    BattleCard& card = InRepository(Action(1));
    panel->LoadCardData(card);
    Tap("DeckIn");
    // Called directly after the tap, so the refusal must come from the method itself and not only
    // from the greyed-out button.
    panel->DeckIn();

    EXPECT_TRUE(Holds(run->repositoryList, card));
    EXPECT_EQ(run->battleDeck.size(), 1u);
    EXPECT_TRUE(panel->IsShown());
}

TEST_F(CardInfoPanelTest, EachScreensTrashRemovesTheDeckCard) {
    struct Case {
        const char* name;
        CardTrashKind kind;
        const char* button;
        bool rebuildsHand, rechecksTreasure;
    } cases[] = {
        {"general", CardTrashKind::General, "CardTrash", false, true},
        {"field", CardTrashKind::Field, "CardTrashOnField", true, true},
        {"battle", CardTrashKind::Battle, "CardTrashOnBattle", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass starts from an empty screen and an empty deck. From here until Build runs
        // again the panel pointers refer to destroyed nodes.
        test.engine->ScreenRoot().DestroyChildren();
        run->battleDeck.clear();
        Build(c.kind);
        int handRebuilds = 0, treasureChecks = 0;
        panel->rebuildFieldHand = [&] { ++handRebuilds; };
        panel->recheckTreasurePanel = [&] { ++treasureChecks; };
        // Needed for the battle case, whose trash button stays hidden until the deck has been
        // returned.
        panel->battleDeckReturned = [] { return true; };
        InDeck(Action(0));
        BattleCard& item = InDeck(BattleItem(0));
        deckList->Open();
        test.Frames(1);
        panel->LoadCardData(item);
        Tap(c.button);

        EXPECT_EQ(run->battleDeck.size(), 1u);
        EXPECT_EQ(run->deckCost, 1);
        // The thrown card is freed along with its list entry, so the panel must let go of its
        // pointer; item must not be read after the tap either.
        EXPECT_EQ(panel->battleCard, nullptr);
        EXPECT_FALSE(panel->IsShown());
        EXPECT_EQ(Tiles(), 1u);
        EXPECT_EQ(handRebuilds, c.rebuildsHand ? 1 : 0);
        EXPECT_EQ(treasureChecks, c.rechecksTreasure ? 1 : 0);
        EXPECT_EQ(LastEffect(), "Sound/Trash");
    }
}

TEST_F(CardInfoPanelTest, RepositoryTrashTakesTheCardFromWhereverItIs) {
    Build(CardTrashKind::Repository);
    int repositoryReloads = 0;
    panel->reloadRepositoryPanel = [&] { ++repositoryReloads; };
    // One card lies in each list, and the same button has to find both. The action card is there
    // to show that nothing else is removed.
    BattleCard& inDeck = InDeck(FieldItem(0));
    BattleCard& inRepository = InRepository(FieldItem(1));
    InRepository(Action(0));

    panel->LoadCardData(inDeck);
    Tap("CardTrashOnRepository");
    panel->LoadCardData(inRepository);
    Tap("CardTrashOnRepository");

    EXPECT_TRUE(run->battleDeck.empty());
    ASSERT_EQ(run->repositoryList.size(), 1u);
    EXPECT_EQ(run->repositoryList[0]->cardType, content::CardKind::Action);
    // One reload for each throw, including the card that came from the deck.
    EXPECT_EQ(repositoryReloads, 2);
}

// After a victory the battle's hand still shows its own copies of the deck cards.
TEST_F(CardInfoPanelTest, CardTheRunDoesNotHoldIsNotThrownAway) {
    Build(CardTrashKind::Battle);
    panel->battleDeckReturned = [] { return true; };
    InDeck(BattleItem(0));
    // Same values at another address. As the run's lists do not hold this object, the throw finds
    // nothing: the deck keeps its card, the panel stays open on the copy and no trash sound is
    // heard.
    auto battleCopy = content::ObjectExtension::DeepClone(*run->battleDeck[0]);
    panel->LoadCardData(*battleCopy);
    Tap("CardTrashOnBattle");

    EXPECT_EQ(run->battleDeck.size(), 1u);
    EXPECT_EQ(panel->battleCard, battleCopy.get());
    EXPECT_TRUE(panel->IsShown());
    EXPECT_NE(LastEffect(), "Sound/Trash");
}

TEST_F(CardInfoPanelTest, OnlyItemsCanBeThrownAway) {
    Build(CardTrashKind::General);
    BattleCard& action = InDeck(Action(0));
    panel->LoadCardData(action);
    Tap("CardTrash");
    // Goes past the disabled button to check that the method refuses an action card by itself.
    panel->CardTrash();
    EXPECT_TRUE(Holds(run->battleDeck, action));
    EXPECT_TRUE(panel->IsShown());
}

// A battle writes its own copy of the deck back when it is won, so until then the run's
// lists must not change under it.
TEST_F(CardInfoPanelTest, BattleKeepsTheDeckUntilTheBattleIsOver) {
    Build(CardTrashKind::Battle);
    bool battleEnd = false;
    // Captures the flag by reference, so setting battleEnd later changes the panel's answer
    // without a new callback.
    panel->battleDeckReturned = [&] { return battleEnd; };
    BattleCard& item = InDeck(BattleItem(0));
    BattleCard& spare = InRepository(Action(0));

    panel->LoadCardData(item);
    EXPECT_FALSE(panel->trashButton->node().activeSelf());
    EXPECT_FALSE(panel->repositoryInButton->node().activeSelf());
    // The buttons are hidden at this point, so the methods are called directly to show that they
    // too leave both lists alone.
    panel->CardTrashOnBattle();
    panel->RepositoryIn();
    panel->LoadCardData(spare);
    EXPECT_FALSE(panel->deckInButton->node().activeSelf());
    panel->DeckIn();
    EXPECT_TRUE(Holds(run->battleDeck, item));
    EXPECT_TRUE(Holds(run->repositoryList, spare));

    EXPECT_FALSE(panel->useButton->node().activeSelf()) << "no field item is used in a battle";
    battleEnd = true;
    // Loaded again because the buttons are shown or hidden when a card is loaded; changing the
    // flag alone does not refresh them.
    panel->LoadCardData(item);
    EXPECT_TRUE(panel->trashButton->node().activeSelf());
    EXPECT_TRUE(panel->repositoryInButton->node().activeSelf());
    Tap("CardTrashOnBattle");
    EXPECT_TRUE(run->battleDeck.empty());
}

TEST_F(CardInfoPanelTest, UseButtonHandsTheFieldItemToTheField) {
    Build(CardTrashKind::Field);
    std::vector<BattleCard*> used;
    panel->useFieldItem = [&](BattleCard& card) { used.push_back(&card); };
    BattleCard& action = InDeck(Action(0));
    BattleCard& item = InDeck(FieldItem(0));

    panel->LoadCardData(action);
    Tap("CardUse");
    panel->LoadCardData(item);
    Tap("CardUse");
    // The tap on the action card must add nothing, and the item must arrive as the same object
    // that lies in the deck.
    EXPECT_EQ(used, std::vector<BattleCard*>{&item});
}

TEST_F(CardInfoPanelTest, CloseButtonHidesThePanel) {
    Build(CardTrashKind::General);
    panel->LoadCardData(InDeck(Action(0)));
    Tap("ClosePanel");
    EXPECT_FALSE(panel->IsShown());
}

// A free function, since the test below has no fixture and cannot reach the protected helpers.
const BattleCard& BattleItemRow(int id) { return content::BattleItemCardDatabase::instance->cards.at(id); }

// Throwing an item away on the battle screen may make room in the deck for the captured card.
TEST(CardInfoPanelOnBattleTest, TrashRechecksTheOpenCapturePanel) {
    TestEngine test;
    auto* manager = testing_support::OpenBattle(test);
    ASSERT_NE(manager, nullptr);
    auto& run = *state::PlayerData::instancePD;
    // Puts the battle into its finished state by hand, without playing it, so that the detail
    // panel accepts changes to the run's deck.
    manager->battleEnd = true;
    manager->deckWrittenBack = true;

    run.battleDeck.clear();
    run.battleDeck.push_back(content::ObjectExtension::DeepClone(BattleItemRow(0)));
    BattleCard& item = *run.battleDeck.back();
    item.deckInFlag = 1;
    const int captureRank = content::MonsterCardDatabase::instance->cards.at(1).cardRank;
    // One short of holding both cards. With ranks 1 and 1 the limit is 1: item and capture need 2
    // and are refused, but once the item is gone the capture alone fits.
    run.deckMaxNum = item.cardRank + captureRank - 1;
    auto& capture = *manager->battleResultPanel->battleTreasureInfoPanel;
    capture.Offer(CopyOfTableCard(content::CardKind::Monster, 1));
    capture.node().SetActive(true);
    // The starting point has to be a refusal, otherwise the enabled button at the end would prove
    // nothing.
    ASSERT_FALSE(capture.deckInButton->interactable);
    std::ostringstream log;
    platform::ScriptRunner runner(*test.engine, log);

    // A tap on the greyed-out デッキへ says why, and the capture stays where it was.
    runner.Tap(capture.deckInButton->node());
    // The notice hangs under the persistent root and not under the screen, so it is searched for
    // there.
    const auto* notice = test.engine->PersistentRoot().Find("notice/text");
    ASSERT_TRUE(notice && notice->ActiveInHierarchy());
    EXPECT_EQ(notice->GetComponent<platform::Text>()->text, state::PlayerData::kDeckCostShort);
    ASSERT_EQ(run.battleDeck.size(), 1u);
    ASSERT_TRUE(capture.battleCard);

    manager->cardInfoPanel->LoadCardData(item);
    // Frees the item, so only the run and the capture panel are read from here on. The capture
    // panel was open all along and must recheck its button and cost line without a new Offer.
    runner.Tap(*manager->cardInfoPanel->container->Find("CardTrashOnBattle", true));

    EXPECT_TRUE(run.battleDeck.empty());
    EXPECT_TRUE(capture.deckInButton->interactable);
    EXPECT_EQ(capture.deckCostText->text, "0 / " + std::to_string(run.deckMaxNum));
}

}  // namespace
}  // namespace cards
