/*
 * Puts a whole game at the start of a base camp test with an empty deck and repository, and gives
 * tests short ways to add cards and work the screen. The static lookups return cards from the
 * content tables; InDeck and InRepository pass them to Add, which puts a copy into the run and
 * returns it for the test to change.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/FieldItemCardDatabase.h"
#include "content/MonsterCardDatabase.h"
#include "content/ObjectExtension.h"
#include "platform/Image.h"
#include "title/GameTestSupport.h"

namespace base::test {

// The whole game at the base camp with a run whose deck and repository hold only the cards a
// test adds; no dialogue waits.
struct BaseCampFixture : title::test::GameFixture {
    BaseCampFixture() {
        // The new run comes first and the clearing after it, so that nothing it puts into these
        // lists is left for a test to trip over.
        playerData().NewGameData();
        playerData().eventKey.clear();
        playerData().battleDeck.clear();
        playerData().repositoryList.clear();
        playerData().DeckCostCheck();
    }

    using CardList = std::vector<std::unique_ptr<content::BattleCard>>;
    // The table card is cloned, so a test that upgrades its card leaves the table as it was. The
    // returned reference stays good while the list grows, because the list holds pointers, but
    // ends when the card is removed. The cost check is repeated here since the lists have just
    // changed.
    content::BattleCard& Add(CardList& list, const content::BattleCard& tableCard, int deckInFlag) {
        list.push_back(content::ObjectExtension::DeepClone(tableCard));
        list.back()->deckInFlag = deckInFlag;
        playerData().DeckCostCheck();
        return *list.back();
    }
    content::BattleCard& InDeck(const content::BattleCard& card) { return Add(playerData().battleDeck, card, 1); }
    content::BattleCard& InRepository(const content::BattleCard& card) {
        return Add(playerData().repositoryList, card, 0);
    }

    static const content::BattleCard& Action(int id) { return content::ActionCardDatabase::instance->cards.at(id); }
    static const content::BattleCard& Axe(int id) { return content::AxeCardDatabase::instance->cards.at(id); }
    static const content::MonsterCard& Monster(int id) { return content::MonsterCardDatabase::instance->cards.at(id); }
    static const content::BattleCard& BattleItem(int id) {
        return content::BattleItemCardDatabase::instance->cards.at(id);
    }
    static const content::BattleCard& FieldItem(int id) {
        return content::FieldItemCardDatabase::instance->cards.at(id);
    }

    platform::Color ImageColour(const std::string& path) {
        // The node at this path must carry an Image, as the component is used without a check.
        return Node(path).GetComponent<platform::Image>()->color;
    }
    void Drag(const std::string& from, const std::string& to) {
        runner.Drag(Node(from), Node(to));
        // One frame runs after the drop so that the screen can act on it before the test looks.
        test.Frames(1);
    }
};

}  // namespace base::test
