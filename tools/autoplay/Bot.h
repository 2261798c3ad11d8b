#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Invariants.h"
#include "Tactics.h"

namespace battle {
class BattleMonster;
}
namespace content {
class BattleCard;
}
namespace platform {
class Engine;
class Node;
class ScriptRunner;
}  // namespace platform

namespace autoplay {

struct BotOptions {
    int expeditions = 5;     // stop after this many returns to the base camp...
    bool untilClear = false; // ...or play on until the game is cleared
    int expeditionCap = 300; // a game that is not cleared by then has failed
    int postGame = 0;        // with untilClear: expeditions played on after the credits
    bool reportMemory = false;
    bool trace = false;  // every step, turn, deck and screen change on stderr
};

// Plays the real headless game as a player would: it reads what the screens show and report,
// and acts only by tapping what a finger could reach, on the virtual clock. It keeps no copy of
// the rules: every outcome is the game's own.
class Bot {
public:
    Bot(platform::Engine& engine, BotOptions options);
    ~Bot();

    // Plays until the options say stop; returns the report.
    nlohmann::ordered_json Play();

private:
    using Json = nlohmann::ordered_json;

    // One decision on the current screen; true when it tapped something.
    bool Act();
    bool OnDialogue();
    bool OnTitle();
    bool OnField();
    bool OnBattle();
    bool OnMenu();
    bool OnEnd();
    bool TapFirstOf(std::initializer_list<const char*> names);

    // Taps the node when a finger would reach it.
    bool Tap(const std::string& name);
    bool Tap(platform::Node& node);
    void Wait(double seconds);
    Json State() const;
    Json State(const char* key) const;
    std::string ProgressKey() const;
    bool OfferSpareCards();
    bool RebuildDeck();
    bool TakeOfferRewards();
    bool UpgradeDeck();
    bool WantsCard(int monsterId) const;
    ElementWeights DeckWeights() const;
    bool WaitsFor(int monster, int level) const;
    bool WaitsForABoss(int level) const;
    std::string DungeonWithWantedKind() const;
    int CardsHeld(const std::function<bool(const content::BattleCard&)>& matches) const;
    int CopiesHeld(int monsterId) const;
    int CopiesHeld(const std::string& cardName) const;
    void MetMonster(const battle::BattleMonster& monster);
    bool TapCard(platform::Node& node);
    platform::Node* FindBelow(platform::Node& root, const std::string& name) const;
    void CheckInvariants(const char* where);
    void SaveAndReload();
    void ExpeditionEnded(const Json& run);
    void LogExpedition(const char* outcome);
    void BattleEnded(bool won, double shareTaken = 1);  // shareTaken: of the monster's HP, when lost
    void Violation(const std::string& what);

    platform::Engine& engine;
    BotOptions options;
    std::unique_ptr<platform::ScriptRunner> fingers;
    Invariants invariants;

    // What the report counts.
    std::vector<std::string> violations;
    std::map<int, std::pair<int, int>> battlesByMonster;  // won, lost
    std::map<int, int> firstBossWinLevel;
    int expeditions = 0;
    int captures = 0;
    int expeditionBattles = 0;
    int expeditionFloors = 0;
    std::string expeditionDungeon;
    bool cleared = false;
    double clearTime = 0;
    int expeditionsAtClear = 0;
    int levelAtClear = 0;
    int postGameGabuWins = 0;
    Json expeditionLog = Json::array();  // one entry per expedition: where, from which level, how it ended
    std::map<int, int> battlesByTurns;   // battles by the turns they lasted
    std::string expeditionStartDungeon;  // empty until the expedition's first field screen
    int expeditionStartLevel = 0;
    Json expeditionWarps = Json::array();  // the dungeons a warp led into, with the level on arrival
    bool expeditionBailedOut = false;    // left a battle nobody could end by its return button
    long residentAt10 = 0;

    // What the bot remembers between decisions.
    std::string lastScreen;
    // A base camp visit, in order: offerings, rewards, the deck, crystals, the save, the next dungeon.
    enum class Visit { Altar, Offering, RewardShop, Rewards, Repository, Deck, Workshop, Upgrades, SaveList, Save,
                       CloseSaveList, DungeonList, Dungeon, Go };
    Visit visit = Visit::Altar;
    bool visitedMenu = false;
    std::size_t endStep = 0;  // the next tap on the closing screen
    int offersThisVisit = 0;
    int offersBeforeList = 0;
    int altarPageTurns = 0;
    std::vector<content::BattleCard*> deckPlan;  // the cards of the deck being built, in order
    std::size_t deckPlanNext = 0;
    int deckTab = 0;     // the repository tab on show
    int pageTurns = 0;   // looking for the next card of the plan
    bool pageForward = true;
    int upgradeTile = 0;  // the deck card being upgraded
    int upgradesThisVisit = 0;
    bool heldBack = false;  // attackers waited out the last turn's guard
    std::string battleDungeon, battleElement;
    std::map<std::string, ElementWeights> elementsMet;  // by dungeon
    std::map<std::string, std::map<int, std::string>> bossesMet;  // by dungeon: boss id -> its element
    std::string targetDungeon;  // the dungeon the next deck is built for
    int battleMonster = -1;
    int battleMonsterEventEffect = 0;
    int lastBattleTurn = -1;
    std::vector<int> monsterHPByTurn;  // the monster's HP at the start of each turn of this battle
    int lastFloor = 0;
    int stepsOnFloor = 0;
    int stepsThisExpedition = 0;
    double expeditionStarted = 0;
    bool expeditionLost = false;
    bool lostToFloor = false;  // the defeat came from an ordinary monster: the party is behind the dungeon
    bool atFrontier = true;
    int frontierDefeats = 0;
    int trainingLeft = 0;
    bool lostToFloorLast = false;   // the last defeat came from an ordinary monster
    bool trainingForFloor = false;  // the training under way answers such a defeat, not a boss
    int trainingDefeats = 0;
    // Kinds not yet offered keep the next dungeon shut: after a few expeditions that brought no
    // offering point, the bot goes back to a dungeon where it has seen a kind it still wants.
    std::map<std::string, std::set<int>> kindsSeen;  // monster ids on the field cards, by dungeon
    int lastOfferPoints = -1;
    int visitsWithoutPoints = 0;
    std::string wantedDungeon;
    // A boss that beat the bot is left alone for the next two expeditions, which fight every
    // monster on the way instead, as a player grows stronger before trying again.
    int bossToAvoid = -1;
    int avoidingFor = 0;  // expeditions, counting the one of the defeat
    // A boss that beat the bot is met again once the party has grown as much as the fight says:
    // the share of the boss's HP it took, at the level it had, gives the level to come back at.
    std::map<int, int> bossRetryLevel;
    // Where each boss met lives: its walls let nothing past, so a party growing for it leaves the
    // floor by the first escape rather than walk into it.
    std::map<int, std::pair<std::string, int>> bossFloor;
    double startHPShare = 1;        // of the party's HP, at the start of this battle
    std::map<int, int> turnedBackFrom;  // by boss: expeditions that went home rather than meet it worn out
    bool turnedBackThisExpedition = false;
    bool bossBeatenThisExpedition = false;
    bool inBattleResult = false;
};

}  // namespace autoplay
