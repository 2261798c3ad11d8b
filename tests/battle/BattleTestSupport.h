#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/StartGame.h"
#include "battle/AttackEffectScript.h"
#include "battle/BattleCardObj.h"
#include "battle/BattleManager.h"
#include "battle/BattleMonster.h"
#include "battle/BattleResultPanel.h"
#include "content/ActionCardDatabase.h"
#include "content/MonsterCardDatabase.h"
#include "content/MonsterDatabase.h"
#include "content/ObjectExtension.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScriptRunner.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "support/TestEngine.h"

namespace battle::test {

// The whole game started headless, a new run, and a battle screen played by taps. The monster
// row and the deck are set per test; the table copy in memory is the test's own.
class BattleFixture : public ::testing::Test {
protected:
    static constexpr int kTestMonster = 1;
    static constexpr float kFrame = 1.0f / 60;

    BattleFixture() {
        testing_support::StartGameToTitle(test);
        run().NewGameData();
        run().id = kTestMonster;
        run().dungeonName = "Sougen";
        run().dungeonFloor = 1;
    }

    state::PlayerData& run() { return *state::PlayerData::instancePD; }
    state::GameData& profile() { return *state::GameData::instanceGD; }

    content::Monster& SetMonster(int id, const std::string& element, int hp, std::array<content::ActionData, 4> actions,
                                 int exp = 20, int rank = 1) {
        auto& row = content::MonsterDatabase::instance->monsters.at(static_cast<std::size_t>(id));
        row.elementType = content::ParseElement(element).value();
        row.hp = hp;
        row.exp = exp;
        row.rank = rank;
        row.actions.assign(actions.begin(), actions.end());
        run().id = id;
        return row;
    }
    // A monster that neither hits nor heals, so turns pass without harm.
    content::Monster& Dummy(const std::string& element = "無", int hp = 1000) {
        return SetMonster(kTestMonster, element, hp, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
    }

    // A battle card made from the first action card; its name is how taps find it.
    static std::unique_ptr<content::BattleCard> Card(const std::string& name, int attack, int guard = 0, int heal = 0,
                                                     const std::string& element = "無", int coolTime = 0,
                                                     int maxUseCount = -1) {
        auto card = content::ObjectExtension::DeepClone(content::ActionCardDatabase::instance->cards.at(0));
        card->cardName = name;
        card->attack = attack;
        card->guard = guard;
        card->heal = heal;
        card->elementType = content::ParseElement(element).value();
        card->coolTime = coolTime;
        card->maxUseCount = maxUseCount;
        return card;
    }
    static std::unique_ptr<content::BattleCard> TableAction(int id) {
        return content::ObjectExtension::DeepClone(content::ActionCardDatabase::instance->cards.at(static_cast<std::size_t>(id)));
    }
    void Deck(std::vector<std::unique_ptr<content::BattleCard>> cards) {
        run().battleDeck = std::move(cards);
        run().DeckCostCheck();
    }

    // Loads "Battle" and plays the alert until the first selection opens.
    BattleManager& StartBattle() {
        test.engine->LoadScreen("Battle");
        test.Frames(1);
        manager = test.engine->ScreenRoot().GetComponentInChildren<BattleManager>();
        EXPECT_NE(manager, nullptr);
        Until([&] { return manager->buttonArea->activeSelf(); }, 5);
        return *manager;
    }

    platform::Node& Named(const std::string& name) {
        platform::Node* node = runner.FindNode(name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    BattleCardObj& HandCard(const std::string& cardName) {
        for (BattleCardObj* obj : manager->HandCards())
            if (obj->battleCard->cardName == cardName) return *obj;
        ADD_FAILURE() << "no hand card " << cardName;
        return *manager->HandCards().at(0);
    }
    void Tap(const std::string& cardName) { runner.Tap(HandCard(cardName).node()); }
    void Press(const std::string& cardName, double seconds) { runner.Press(HandCard(cardName).node(), seconds); }
    void TapButton(const std::string& operation) { runner.Tap(Named(operation)); }
    void Select(std::initializer_list<const char*> names) {
        for (const char* name : names) Tap(name);
    }

    // Frames until `done` holds, at most `seconds` of game time; true if it came.
    template <class Pred>
    bool Until(Pred done, double seconds) {
        const double end = test.engine->Time() + seconds;
        while (!done()) {
            if (test.engine->Time() >= end) return false;
            test.engine->Frame(kFrame);
        }
        return true;
    }
    // Game time from now until the first frame in which `done` holds (negative if never).
    template <class Pred>
    double SecondsUntil(Pred done, double seconds = 20) {
        const double from = test.engine->Time();
        return Until(done, seconds) ? test.engine->Time() - from : -1;
    }
    // Presses and releases a button the way a finger does, so that the tap lands exactly at
    // the returned time (the frame before the release).
    double TapAt(const std::string& operation) {
        const platform::Vec2 at = Named(operation).WorldPosition();
        test.engine->input().PointerDown(at);
        test.engine->Frame(kFrame);
        test.engine->input().PointerUp(at);
        return test.engine->Time();
    }
    // Attacks with the current selection and plays on to the next selection (or an end).
    void PlayTurn() {
        TapButton("AttackStart");
        Until([&] { return manager->selectPhase || manager->battleEnd || manager->gameOverPanel->activeSelf(); }, 60);
    }
    // Plays until the next player hit effect exists and has drawn its number and label.
    AttackEffectScript* NextHitEffect(double seconds = 10) {
        AttackEffectScript* found = nullptr;
        Until(
            [&] {
                for (auto& child : manager->enemyImage->children())
                    if (child->name == "attackEffect" && !child->IsDestroyed() && child.get() != lastEffect.get())
                        found = child->GetComponent<AttackEffectScript>();
                return found != nullptr;
            },
            seconds);
        if (!found) return nullptr;
        lastEffect = found->node().Ref();
        test.engine->Frame(kFrame);
        return found;
    }
    static std::string Label(const AttackEffectScript& effect) {
        return effect.criticalText->node().activeSelf() ? effect.criticalText->text : "";
    }
    std::string TextOf(const std::string& name) {
        auto* text = Named(name).GetComponent<platform::Text>();
        return text ? text->text : "";
    }

    testing_support::TestEngine test;
    std::ostringstream log;
    platform::ScriptRunner runner{*test.engine, log};
    BattleManager* manager = nullptr;
    platform::NodeRef lastEffect;
};

}  // namespace battle::test
