#include "Bot.h"

#include "Tactics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include "base/CampRules.h"
#include "base/UpGradeListPanel.h"
#include "battle/BattleCardObj.h"
#include "battle/BattleManager.h"
#include "battle/BattleMonster.h"
#include "battle/BattleResultPanel.h"
#include "cards/DeckListObj.h"
#include "content/BattleCard.h"
#include "content/Option.h"
#include "field/FieldTables.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/PagedRow.h"
#include "platform/ScriptRunner.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"

namespace autoplay {

namespace {

constexpr double kStep = 0.1;           // seconds of game time between decisions
constexpr double kStuckAfter = 240;     // seconds of game time with nothing changing
constexpr int kSaveSlot = 1;
constexpr int kLongestExpedition = 2000;  // steps; the bot heads home after 400
constexpr double kLongestExpeditionSeconds = 4 * 3600;  // game time: an endless battle or loop
constexpr int kLongestBattle = 40;    // turns; bosses take five to eleven
// A fight that took less than this share of the monster's HP over the last two cycles (eight
// turns), with more than a quarter still to take, is going nowhere: a player leaves it.
constexpr int kStalledTurns = 8;
constexpr double kStalledProgress = 0.15;
constexpr int kCaptureGatedMonster = 81;
constexpr int kGabu = 80;  // the post-game's boss
constexpr int kUpgradesPerVisit = 12;
constexpr int kCopiesKept = 3;          // of a card found on the field
constexpr int kMostLevelsToGrow = 5;    // before meeting again a boss that beat the bot

// The dungeon a panel node leads to, by its number ("DungeonNode5": 森林2F), as the panel departs.
std::string DungeonNameOf(const std::string& nodeName) {
    const std::string digits = nodeName.substr(std::string("DungeonNode").size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 3) return "";
    return field::DepartureFor(std::stoi(digits)).dungeonName;
}

// The share of a monster's HP the party took in a battle.
double ShareTaken(const battle::BattleMonster& foe) {
    return foe.maxHP > 0 ? 1.0 - static_cast<double>(foe.hp) / foe.maxHP : 1.0;
}

// Field types as the cards show them.
enum FieldType { kEmpty = 0, kMonster = 1, kTreasure = 2, kBuff = 3, kTrap = 4, kBlocked = 5, kStory = 6,
                 kStairsDown = 7, kStairsUp = 8, kEscape = 9, kWarp = 10 };

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int Int(const nlohmann::ordered_json& object, const char* key, int fallback = 0) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<int>() : fallback;
}

// How much the bot wants to step on a card it can see; hidden cards are a gamble, worth taking
// once the floor's open cards have not led to the stairs.
// A monster is worth a fight when its card is wanted or the bot is training; at the frontier the
// others only cost HP on the way to the stairs. A warp leads on to the next dungeon, so at the
// frontier it is the way forward, as the stairs are.
int CardScore(const nlohmann::ordered_json& card, bool hurt, bool goingHome, bool searching, bool fight, bool onward) {
    if (card.value("hidden", false)) return hurt ? -6 : (searching ? 12 : -1);
    switch (Int(card, "fieldType")) {
        case kMonster: return hurt ? -12 : fight ? 5 : -3;
        case kTreasure: return 9;
        case kBuff: return hurt ? 14 : 4;
        case kTrap: return hurt ? -40 : (searching ? -4 : -14);
        case kBlocked: return -1000;
        case kStory: return 8;
        case kStairsDown: return goingHome ? -20 : 60;
        case kStairsUp: return -30;
        case kEscape: return goingHome ? 200 : -60;
        case kWarp: return onward && !goingHome && !hurt ? 60 : -25;
        default: return 0;
    }
}

// The active nodes below `root` (itself included), in tree order.
std::vector<platform::Node*> ActiveNodes(platform::Node& root) {
    std::vector<platform::Node*> found, pending{&root};
    while (!pending.empty()) {
        platform::Node* node = pending.back();
        pending.pop_back();
        if (!node->ActiveInHierarchy()) continue;
        found.push_back(node);
        for (auto it = node->children().rbegin(); it != node->children().rend(); ++it) pending.push_back(it->get());
    }
    return found;
}

}  // namespace

Bot::Bot(platform::Engine& engine, BotOptions options)
    : engine(engine), options(options), fingers(std::make_unique<platform::ScriptRunner>(engine, std::cout)) {}

Bot::~Bot() = default;

nlohmann::ordered_json Bot::Play() {
    std::string lastKey;
    double lastChange = engine.Time();
    while (true) {
        if (options.untilClear ? (cleared && expeditions >= expeditionsAtClear + options.postGame) ||
                                     (!cleared && expeditions >= options.expeditionCap)
                               : expeditions >= options.expeditions)
            break;
        const std::string key = ProgressKey();
        if (key != lastKey) {
            lastKey = key;
            lastChange = engine.Time();
        } else if (engine.Time() - lastChange > kStuckAfter) {
            std::ostringstream where;
            where << "stuck on " << engine.CurrentScreen() << " for " << kStuckAfter << " s; state " << key
                  << "; a finger could tap:";
            std::vector<std::string> unreachable;
            for (const auto& node : platform::ScriptRunner::Dump(engine.ScreenRoot())) {
                platform::Node* found = fingers->FindNode(node.value("path", ""));
                if (!found || node["interactable"] != true) continue;
                const std::string why = fingers->WhyUntappable(*found, node.value("path", ""));
                if (why.empty()) where << " " << node.value("path", "");
                else if (unreachable.size() < 5) unreachable.push_back(why);
            }
            for (const auto& why : unreachable) where << "; " << why;
            where << "; dialogue " << State("Dialogue").dump();
            Violation(where.str());
            LogExpedition("stuck");
            break;
        }
        if (stepsThisExpedition >= kLongestExpedition) {
            LogExpedition("stuck");
            break;
        }
        if (engine.Time() - expeditionStarted > kLongestExpeditionSeconds) {
            Violation("an expedition did not end within " + std::to_string(int(kLongestExpeditionSeconds)) +
                      " s of game time, on " + engine.CurrentScreen());
            LogExpedition("stuck");
            break;
        }
        // After every step, base camp action and battle (BattleEnded); a card chosen for a turn
        // changes nothing they check.
        if (Act() && engine.CurrentScreen() != "Battle") CheckInvariants(engine.CurrentScreen().c_str());
        Wait(kStep);
    }
    if (options.untilClear && !cleared) Violation("not cleared after " + std::to_string(expeditions) + " expeditions");

    Json report;
    report["expeditions"] = expeditions;
    report["cleared"] = cleared;
    report["gameSecondsToClear"] = cleared ? Json(clearTime) : Json(nullptr);
    report["expeditionsToClear"] = cleared ? Json(expeditionsAtClear) : Json(nullptr);
    Json battles = Json::object();
    for (const auto& [monster, result] : battlesByMonster)
        battles[std::to_string(monster)] = {{"won", result.first}, {"lost", result.second}};
    report["battlesByMonster"] = battles;
    Json bosses = Json::object();
    for (const auto& [monster, level] : firstBossWinLevel) bosses[std::to_string(monster)] = level;
    report["levelAtFirstBossWin"] = bosses;
    report["captures"] = captures;
    report["expeditionLog"] = expeditionLog;
    report["longestBattleTurns"] = battlesByTurns.empty() ? 0 : battlesByTurns.rbegin()->first;
    Json turns = Json::object();
    for (const auto& [length, count] : battlesByTurns) turns[std::to_string(length)] = count;
    report["battlesByTurns"] = turns;
    if (cleared && options.postGame > 0) {
        const auto* run = state::PlayerData::instancePD;
        report["postGame"] = {{"expeditions", expeditions - expeditionsAtClear},
                              {"gabuWins", postGameGabuWins},
                              {"levelAtClear", levelAtClear},
                              {"levelAtEnd", run ? run->level : 0},
                              {"gameSeconds", engine.Time() - clearTime}};
    }
    report["invariantChecks"] = invariants.checks();
    report["violations"] = violations;
    if (options.reportMemory)
        report["residentKilobytes"] = {{"atExpedition10", residentAt10}, {"atEnd", ResidentKilobytes()}};
    return report;
}

bool Bot::Act() {
    const std::string& screen = engine.CurrentScreen();
    if (screen != lastScreen) {
        if (options.trace) std::cerr << "  screen " << lastScreen << " -> " << screen << "\n";
        if (screen == "Menu" && (lastScreen == "Field" || lastScreen == "Battle")) ExpeditionEnded(State("PlayerData"));
        if (screen == "Menu") visit = Visit::Altar, visitedMenu = true, offersThisVisit = offersBeforeList = altarPageTurns = 0;
        if (screen == "End") endStep = 0;
        if (screen == "End" && !cleared) {
            cleared = true;
            clearTime = engine.Time();
            LogExpedition("cleared");
            expeditionsAtClear = expeditions;
            levelAtClear = Int(State("PlayerData"), "level");
        }
        if (screen == "Battle") lastBattleTurn = -1, inBattleResult = false, monsterHPByTurn.clear();
        lastScreen = screen;
    }
    // An advertisement covers whatever screen it opens on, until its close button.
    if (platform::Node* close = FindBelow(engine.PersistentRoot(), "adClose"); close && Tap(*close)) return true;
    if (OnDialogue()) return true;
    if (screen == "Title") return OnTitle();
    if (screen == "Opening") return Tap("skipButton");
    if (screen == "Field") return OnField();
    if (screen == "Battle") return OnBattle();
    if (screen == "Menu") return OnMenu();
    if (screen == "End") return OnEnd();
    return false;  // the first screen and the story screen go on by themselves
}

// A scene that waits for the player: take the first choice, or read on.
bool Bot::OnDialogue() {
    const Json dialogue = State("Dialogue");
    if (!dialogue.is_object() || !dialogue.value("running", false)) return false;
    const std::string waits = dialogue.value("waitsFor", "");
    if (waits == "option") return Tap("option0");
    if (waits == "tap") return Tap("dialogueBox");
    return false;
}

// After the credits the game goes on from the saved slot, into the post-game.
bool Bot::OnTitle() {
    if (!visitedMenu) return Tap("NewGame");
    // Back on the title in the middle of a game (after a defeat that led here): go on from the slot.
    if (Tap("SaveDataPanelOn")) return true;
    return Tap("PlayDataNode" + std::to_string(kSaveSlot));
}

bool Bot::TapFirstOf(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (Tap(name)) return true;
    return false;
}

bool Bot::OnField() {
    const Json field = State("Field");
    if (!field.is_object()) return false;
    const auto* run = state::PlayerData::instancePD;
    if (!run) return false;
    if (expeditionStartDungeon.empty()) expeditionStartDungeon = run->dungeonName, expeditionStartLevel = run->level;
    // A warp walks into another dungeon without a trip home: that is its first entry too.
    if (run->dungeonName != expeditionStartDungeon &&
        std::none_of(expeditionWarps.begin(), expeditionWarps.end(), [&](const Json& warp) { return warp["dungeon"] == run->dungeonName; }))
        expeditionWarps.push_back({{"dungeon", run->dungeonName}, {"level", run->level}});
    const int floor = Int(field, "floor");
    if (floor != lastFloor) {
        lastFloor = floor;
        ++expeditionFloors;
        stepsOnFloor = 0;
    }
    // Panels first: found cards go to the repository (the deck is built at the base camp), a
    // card already held three times is thrown away, and what was read is closed.
    if (platform::Node* panel = FindBelow(engine.ScreenRoot(), "treasureInfoPanel")) {
        const platform::Node* name = FindBelow(*panel, "cardNameText");
        const auto* label = name ? name->GetComponent<platform::Text>() : nullptr;
        if (label && CopiesHeld(label->text) >= kCopiesKept && Tap("Trash")) return true;
    }
    if (TapFirstOf({"ShowInventory", "RepositoryIn", "Trash", "ClosePanel", "CloseReturnPanel", "Close"}))
        return true;
    if (!field.value("waitingForChoice", false)) return false;

    const int hp = run->hp, maxHP = std::max(1, run->maxHP);
    const bool hurt = hp * 100 < maxHP * 35;
    // Home when hurt, after twenty battles, or after a long walk that found no way on.
    const Json& rows = field["rows"];
    const int depth = static_cast<int>(rows.size());
    const bool avoiding = avoidingFor > 0;
    const auto waitsFor = [&](int monster) { return WaitsFor(monster, run->level); };
    // Growing for a boss means fighting what the floors hold.
    const bool growing = avoiding || WaitsForABoss(run->level);
    // A boss not beaten yet is met with most of the HP there; twice the bot turns home for it,
    // then it goes in as it is (deep bosses are seldom met fresh). A boss behind another one just
    // beaten is never met fresh: the bot goes on.
    const bool rested = hp * 100 >= maxHP * 90;
    const auto avoidsBoss = [&](const Json& card) {
        if (Int(card, "fieldType") != kMonster || Int(card, "eventEffect") <= 1 || card.value("hidden", false)) return false;
        const int monster = Int(card, "eventID", -1);
        return (avoiding && monster == bossToAvoid) || waitsFor(monster) ||
               (!rested && !firstBossWinLevel.count(monster) && turnedBackFrom[monster] < 2 && !bossBeatenThisExpedition);
    };
    bool avoidedBossAhead = false;
    for (const auto& row : rows)
        for (const auto& card : row)
            if (Int(card, "fieldType") == kMonster && !card.value("hidden", false)) {
                kindsSeen[run->dungeonName].insert(Int(card, "eventID", -1));
                avoidedBossAhead = avoidedBossAhead || avoidsBoss(card);
            }
    // ...or before a boss that has just beaten it, or that it would meet worn out.
    const bool bossFloorAhead = std::any_of(bossFloor.begin(), bossFloor.end(), [&](const auto& boss) {
        return boss.second == std::pair{run->dungeonName, run->dungeonFloor} && waitsFor(boss.first);
    });
    const bool goingHome = hurt || expeditionBattles >= 20 || stepsThisExpedition > 400 || avoidedBossAhead || bossFloorAhead;
    if (avoidedBossAhead && !turnedBackThisExpedition) {
        turnedBackThisExpedition = true;
        for (const auto& row : rows)
            for (const auto& card : row)
                if (const int boss = Int(card, "eventID", -1); avoidsBoss(card) && !(avoiding && boss == bossToAvoid) && !waitsFor(boss))
                    ++turnedBackFrom[boss];
    }
    const bool searching = stepsOnFloor > 40;
    // The best path through the rows in sight, one column to either side per row.
    std::array<int, 5> best{};
    for (int holder = depth - 1; holder >= 0; --holder) {
        std::array<int, 5> here{};
        for (int c = 0; c < 5; ++c) here[static_cast<std::size_t>(c)] = -100000;
        for (const auto& card : rows[static_cast<std::size_t>(holder)]) {
            const int c = Int(card, "column");
            if (c < 0 || c > 4) continue;
            int ahead = holder + 1 < depth ? -100000 : 0;
            for (int d = -1; d <= 1; ++d)
                if (c + d >= 0 && c + d < 5) ahead = std::max(ahead, best[static_cast<std::size_t>(c + d)]);
            // Nearer cards count more: the rows far ahead may change before the bot gets there.
            // A boss once beaten is only in the way.
            const int monster = Int(card, "eventID", -1);
            const bool boss = Int(card, "eventEffect") > 0;
            // In the post-game ガブ is the point of the walk.
            const bool fight = boss ? !firstBossWinLevel.count(monster) || WantsCard(monster) || (cleared && monster == kGabu)
                                    : !atFrontier || growing || WantsCard(monster);
            const bool avoid = avoidsBoss(card);
            here[static_cast<std::size_t>(c)] =
                (avoid ? -300 : CardScore(card, hurt, goingHome, searching, fight, atFrontier && !growing)) * (depth - holder) + ahead;
        }
        best = here;
    }
    int column = -1;
    for (const auto& card : rows[0])
        if (card.value("clickable", false) &&
            (column < 0 || best[static_cast<std::size_t>(Int(card, "column"))] > best[static_cast<std::size_t>(column)]))
            column = Int(card, "column");
    if (column < 0) return false;
    for (const auto& card : rows[0])
        if (Int(card, "column") == column && Int(card, "fieldType") == kMonster) {
            battleMonster = Int(card, "eventID");
            battleMonsterEventEffect = Int(card, "eventEffect");
        }
    if (options.trace)
        for (const auto& card : rows[0])
            if (Int(card, "column") == column)
                std::cerr << "  step floor " << floor << " " << field["position"].dump() << " type " << Int(card, "fieldType")
                          << (card.value("hidden", false) ? " hidden" : "") << " hp " << hp << "\n";
    if (!Tap("fieldCards0/" + std::to_string(column))) return false;
    ++stepsOnFloor;
    if (++stepsThisExpedition == kLongestExpedition)
        Violation("an expedition went on for " + std::to_string(kLongestExpedition) + " steps without reaching home");
    return true;
}

bool Bot::OnBattle() {
    auto* battle = engine.ScreenRoot().GetComponentInChildren<battle::BattleManager>();
    if (!battle || !battle->battleMonster) return false;
    if (battle->gameOverPanel && battle->gameOverPanel->ActiveInHierarchy()) {
        if (!inBattleResult) BattleEnded(false, ShareTaken(*battle->battleMonster)), inBattleResult = true;
        return TapFirstOf({"ReturnBase", "BattleRetry", "TitleBack"});
    }
    if (battle->battleEnd) {
        if (!inBattleResult) BattleEnded(true), inBattleResult = true;
        // A captured card waits in the repository: the deck is built anew at the base camp.
        if (TapFirstOf({"CloseLevelUpPanel", "DropCheck"})) return true;
        // A capture of a kind already offered and held is thrown away.
        if (FindBelow(engine.ScreenRoot(), "battleTreasureInfoPanel") && !WantsCard(battleMonster) && Tap("Trash"))
            return true;
        if (TapFirstOf({"RepositoryIn"})) return ++captures, true;
        return TapFirstOf({"Trash", "Close"});
    }
    if (TapFirstOf({"QuickReturn"})) return true;
    if (!battle->selectPhase || !battle->buttonArea || !battle->buttonArea->ActiveInHierarchy()) return false;
    if (battle->battleTurn == lastBattleTurn) return Tap("AttackStart");
    const auto& foe = *battle->battleMonster;
    monsterHPByTurn.push_back(foe.hp);
    const std::size_t turns = monsterHPByTurn.size();
    const bool stalled = turns > 2 * kStalledTurns && foe.hp * 4 > foe.maxHP &&
                         monsterHPByTurn[turns - 1 - kStalledTurns] - foe.hp < kStalledProgress * foe.maxHP;
    if (battle->battleTurn > kLongestBattle || stalled) {
        // Neither side can end it: leave by the return button, as a player would.
        if (!inBattleResult) BattleEnded(false, ShareTaken(foe)), inBattleResult = true, expeditionBailedOut = true;
        return Tap("ShowReturnPanel");
    }
    if (battle->battleTurn == 1) {
        MetMonster(*battle->battleMonster);
        startHPShare = battle->maxHP > 0 ? static_cast<double>(battle->hp) / battle->maxHP : 1.0;
    }
    lastBattleTurn = battle->battleTurn;
    battleMonster = battle->battleMonster->id;

    std::vector<battle::BattleCardObj*> ready;
    std::vector<const content::BattleCard*> readyCards;
    for (battle::BattleCardObj* obj : battle->HandCards())
        if (obj->battleCard->turn == 0) ready.push_back(obj), readyCards.push_back(obj->battleCard);
    MonsterTurn monster;
    monster.hp = battle->battleMonster->hp;
    monster.guard = battle->battleMonster->guard;
    monster.attack = battle->battleMonster->attack;
    monster.element = content::ElementText(battle->battleMonster->elementType);
    monster.capturable = WantsCard(battle->battleMonster->id) || battle->battleMonster->id == kCaptureGatedMonster;
    monster.partyHP = battle->hp;
    monster.partyMaxHP = battle->maxHP;
    const std::vector<bool> play = PlanTurn(readyCards, monster, heldBack);
    if (options.trace) {
        std::cerr << "  turn " << battle->battleTurn << " monster " << battleMonster << " hp " << monster.hp << " guard "
                  << monster.guard << " attack " << monster.attack << " | party hp " << battle->hp << " | play";
        for (std::size_t i = 0; i < ready.size(); ++i)
            if (play[i]) std::cerr << " " << readyCards[i]->cardName;
        std::cerr << " | of " << battle->HandCards().size() << "\n";
    }
    heldBack = false;
    // In the order of the hand, turning its pages as it goes.
    std::vector<std::size_t> toggles;
    for (std::size_t i = 0; i < ready.size(); ++i) {
        // A capture card kept for the killing turn is no held-back volley.
        if (!play[i] && readyCards[i]->attack > 0 && readyCards[i]->cardName != kCaptureName) heldBack = true;
        if ((ready[i]->selectCard == 1) != play[i]) toggles.push_back(i);
    }
    for (std::size_t i : toggles) TapCard(ready[i]->node());
    return Tap("AttackStart");
}

// A boss that beat the bot, not beaten since, is left alone until the party reaches its level.
bool Bot::WaitsFor(int monster, int level) const {
    const auto retry = bossRetryLevel.find(monster);
    return retry != bossRetryLevel.end() && !firstBossWinLevel.count(monster) && level < retry->second;
}

bool Bot::WaitsForABoss(int level) const {
    return std::any_of(bossRetryLevel.begin(), bossRetryLevel.end(), [&](const auto& retry) { return WaitsFor(retry.first, level); });
}

// A dungeon (by its key) where the bot has seen a kind it has never offered; empty when none.
std::string Bot::DungeonWithWantedKind() const {
    const auto* profile = state::GameData::instanceGD;
    std::string found;
    for (const auto& [dungeon, kinds] : kindsSeen)
        for (int id : kinds)
            if (profile && id >= 0 && id < base::rules::kFirstUnofferable && static_cast<std::size_t>(id) < profile->profile.monsterCount.size() &&
                profile->profile.monsterCount[static_cast<std::size_t>(id)] <= 0)
                found = dungeon;
    return found;
}

// A monster kind whose card the bot has never offered, or holds no card of.
bool Bot::WantsCard(int monsterId) const {
    if (monsterId >= base::rules::kFirstUnofferable) return CopiesHeld(monsterId) == 0;  // the altar refuses them
    const auto* profile = state::GameData::instanceGD;
    const bool offeredBefore = profile && monsterId >= 0 && static_cast<std::size_t>(monsterId) < profile->profile.monsterCount.size() &&
                               profile->profile.monsterCount[static_cast<std::size_t>(monsterId)] > 0;
    return !offeredBefore || CopiesHeld(monsterId) == 0;
}

// Cards the party holds, in the deck and the repository, that match.
int Bot::CardsHeld(const std::function<bool(const content::BattleCard&)>& matches) const {
    const auto* run = state::PlayerData::instancePD;
    int copies = 0;
    if (!run) return 0;
    for (const auto* list : {&run->battleDeck, &run->repositoryList})
        for (const auto& card : *list) copies += matches(*card);
    return copies;
}

int Bot::CopiesHeld(int monsterId) const {
    return CardsHeld([&](const content::BattleCard& card) { return card.cardType == content::CardKind::Monster && card.id == monsterId; });
}

int Bot::CopiesHeld(const std::string& cardName) const {
    return CardsHeld([&](const content::BattleCard& card) { return card.cardName == cardName; });
}

// The monsters of a dungeon teach the bot what elements its deck should answer: every fight
// counts, a boss more, a defeat (counted when it happens) most.
void Bot::MetMonster(const battle::BattleMonster& monster) {
    const auto* run = state::PlayerData::instancePD;
    if (!run) return;
    battleDungeon = run->dungeonName;
    battleElement = content::ElementText(monster.elementType);
    elementsMet[battleDungeon][battleElement] += battleMonsterEventEffect > 0 ? 4 : 1;
    if (battleMonsterEventEffect > 1) {
        bossesMet[battleDungeon][monster.id] = battleElement;
        bossFloor[monster.id] = {battleDungeon, run->dungeonFloor};
    }
}

// The deck answers the elements of the dungeon it is built for; while that dungeon holds a
// boss the bot has met and not beaten, the first of them (the lowest id is met first) counts
// three times as much as everything else, as a player builds the deck for the fight that
// stopped them and keeps a little for the way there.
ElementWeights Bot::DeckWeights() const {
    const auto met = elementsMet.find(targetDungeon);
    ElementWeights against = met == elementsMet.end() ? ElementWeights{} : met->second;
    const auto bosses = bossesMet.find(targetDungeon);
    if (bosses == bossesMet.end()) return against;
    for (const auto& [boss, element] : bosses->second) {
        if (firstBossWinLevel.count(boss)) continue;
        double others = 0;
        for (const auto& [_, weight] : against) others += weight;
        against[element] += 3 * std::max(1.0, others);
        break;
    }
    return against;
}

// A card on another page of its hand is reached by the page buttons first, as a finger would.
bool Bot::TapCard(platform::Node& node) {
    if (auto* row = node.parent() ? node.parent()->GetComponent<platform::PagedRow>() : nullptr) {
        const int wanted = row->PageOf(node);
        for (int turns = row->PageCount(); row->Page() != wanted && turns > 0; --turns) {
            platform::Button* button = wanted > row->Page() ? row->nextButton : row->previousButton;
            if (!button || !Tap(button->node())) return false;
        }
    }
    const auto at = fingers->ReachablePoint(node);
    if (!at) return false;
    fingers->TapAt(*at);
    return true;
}

// Offers every monster card of the repository, one after the other, through the altar's panels.
bool Bot::OfferSpareCards() {
    // The tiles of offered kinds carry a mark named like the extraction's button, so the
    // button is found inside its own panel.
    for (const auto& [panel, button] : {std::pair{"offerEffectPanel", "OfferSkip"}, std::pair{"extractPanel", "OfferImage"},
                                        std::pair{"offerPanel", "Offer"}})
        if (platform::Node* window = FindBelow(engine.ScreenRoot(), panel))
            if (platform::Node* node = FindBelow(*window, button); node && Tap(*node)) return true;
    if (offersThisVisit >= 40) return false;
    // A kind never offered brings its point; of the others one card stays for the deck.
    if (platform::Node* list = FindBelow(engine.ScreenRoot(), "offerCardList"))
        for (const auto& tile : list->children()) {
            const auto* obj = tile->GetComponent<cards::DeckListObj>();
            if (!tile->ActiveInHierarchy() || !obj || !obj->battleCard) continue;
            const int id = obj->battleCard->id;
            if ((WantsCard(id) || CopiesHeld(id) > 1) && Tap(*tile)) return ++offersThisVisit, altarPageTurns = 0, true;
        }
    // Nothing to offer on this page: the next one.
    return ++altarPageTurns < 50 && Tap("offerCardListPager/PageNext");
}

// Crystals onto the deck's monster cards, in deck order (the best first): the strongest crystal
// each card can carry, while the fragments last.
bool Bot::UpgradeDeck() {
    if (platform::Node* window = FindBelow(engine.ScreenRoot(), "upGradePanel")) {
        const auto* panel = window->GetComponent<base::UpGradePanel>();
        const auto next = [&] {
            ++upgradeTile;
            platform::Node* close = FindBelow(*window, "CloseUpdatePanel");
            return close && Tap(*close);
        };
        if (!panel || upgradesThisVisit >= kUpgradesPerVisit) return next();
        std::size_t best = panel->Candidates().size();
        for (std::size_t i = 0; i < panel->Candidates().size(); ++i)
            if (best == panel->Candidates().size() || CrystalValue(*panel->Candidates()[i]) > CrystalValue(*panel->Candidates()[best]))
                best = i;
        if (best == panel->Candidates().size() || CrystalValue(*panel->Candidates()[best]) <= 0) return next();
        if (panel->selectOption == panel->Candidates()[best]) {
            platform::Node* upgrade = FindBelow(*window, "UpGrade");
            if (upgrade && Tap(*upgrade)) return ++upgradesThisVisit, true;
            return next();  // the fragments ran out, or the card is full
        }
        // The card's own crystals are listed above under the same names: look inside the list.
        if (platform::Node* rows = FindBelow(*window, "optionsList"))
            if (platform::Node* row = FindBelow(*rows, "option" + std::to_string(best)); row && Tap(*row)) return true;
        if (platform::Node* pager = FindBelow(*window, "optionsListPager"))
            if (platform::Node* page = FindBelow(*pager, "PageNext"); page && Tap(*page)) return true;
        return next();
    }
    platform::Node* list = FindBelow(engine.ScreenRoot(), "upGradeCardList");
    if (!list || upgradesThisVisit >= kUpgradesPerVisit) return false;
    int index = 0;
    for (const auto& tile : list->children())
        if (tile->ActiveInHierarchy() && index++ == upgradeTile) return Tap(*tile) || (++upgradeTile, true);
    return false;
}

// Every reward the offering points have opened: a deck slot, HP, an axe, a second capture card.
bool Bot::TakeOfferRewards() {
    if (Tap("CloseLevelUpPanel")) return true;
    platform::Node* list = FindBelow(engine.ScreenRoot(), "offerItems");
    if (!list) return false;
    for (platform::Node* node : ActiveNodes(*list))
        if (node->name.rfind("Get", 0) == 0 && Tap(*node)) return true;
    return false;
}

// The first active node of that name below `root` (a bare name, searched in tree order).
platform::Node* Bot::FindBelow(platform::Node& root, const std::string& name) const {
    for (platform::Node* node : ActiveNodes(root))
        if (node->name == name) return node;
    return nullptr;
}

// The deck is built anew every visit: all cards out, then the plan's cards in, one tap on its
// tile and one on デッキへ each, turning the repository's tabs and pages to find them.
bool Bot::RebuildDeck() {
    auto* run = state::PlayerData::instancePD;
    if (!run) return false;
    if (platform::Node* info = FindBelow(engine.ScreenRoot(), "CardInfoPanel")) {
        if (platform::Node* deckIn = FindBelow(*info, "DeckIn"); deckIn && Tap(*deckIn)) return ++deckPlanNext, true;
        if (platform::Node* close = FindBelow(*info, "ClosePanel"); close && Tap(*close)) return ++deckPlanNext, true;
        return false;
    }
    if (deckPlan.empty() && deckPlanNext == 0) {
        if (!run->battleDeck.empty()) return Tap("AllSendRepository");
        std::vector<content::BattleCard*> pool;
        for (const auto& card : run->repositoryList) pool.push_back(card.get());
        deckPlan = PlanDeck(pool, run->deckMaxNum, DeckWeights(), run->level, run->maxHP * 15 / 100);
        pageTurns = 0;
        if (options.trace) {
            std::cerr << "  deck for " << targetDungeon << ":";
            for (const auto& [element, weight] : DeckWeights()) std::cerr << " " << element << "=" << weight;
            std::cerr << " |";
            for (const auto* card : deckPlan)
                std::cerr << " " << card->cardName << "(" << card->cardRank << "," << content::ElementText(card->elementType) << "," << card->attack << "/"
                          << card->guard << "/" << card->heal << " ct" << card->coolTime << ")";
            std::cerr << "\n";
        }
        if (deckPlan.empty()) return false;
    }
    while (deckPlanNext < deckPlan.size()) {
        content::BattleCard* card = deckPlan[deckPlanNext];
        const int tab = card->cardType == content::CardKind::Monster ? 1 : card->cardType == content::CardKind::BattleItem ? 2 : 0;
        if (tab != deckTab) {
            if (!Tap("LoadRepositoryButton" + std::to_string(tab))) return false;
            deckTab = tab;
            pageTurns = 0;
            return true;
        }
        platform::Node* area = FindBelow(engine.ScreenRoot(), "repositoryArea");
        if (!area) return false;
        for (const auto& tile : area->children()) {
            const auto* obj = tile->GetComponent<cards::DeckListObj>();
            if (tile->ActiveInHierarchy() && obj && obj->battleCard == card) return Tap(*tile);
        }
        // Not on this page: the next one, round to the first, and give the card up after a lap.
        if (++pageTurns < 40)
            for (int turn = 0; turn < 2; ++turn, pageForward = !pageForward)
                if (Tap(pageForward ? "repositoryAreaPager/PageNext" : "repositoryAreaPager/PagePrev")) return true;
        ++deckPlanNext;
        pageTurns = 0;
    }
    return false;
}

bool Bot::OnMenu() {
    switch (visit) {
        case Visit::Altar:
            if (Tap("ShowOfferListPanel")) visit = Visit::Offering;
            return true;
        case Visit::Offering:
            if (OfferSpareCards()) return true;
            for (const char* busy : {"offerPanel", "offerEffectPanel"})
                if (auto* panel = fingers->FindNode(busy); panel && panel->ActiveInHierarchy()) return false;
            // An offering closes the list: open it again for the next card. An empty list, or a
            // story of the altar, ends the offerings of this visit.
            if (!FindBelow(engine.ScreenRoot(), "offerListPanel") && offersThisVisit > offersBeforeList &&
                offersThisVisit < 40) {
                offersBeforeList = offersThisVisit;
                visit = Visit::Altar;
                return true;
            }
            Tap("ClosePanel");
            visit = Visit::RewardShop;
            return true;
        case Visit::RewardShop:
            if (Tap("ShowOfferShopPanel")) visit = Visit::Rewards;
            return true;
        case Visit::Rewards:
            if (TakeOfferRewards()) return true;
            if (!Tap("offerShopPanel/frame/ClosePanel")) return false;
            visit = Visit::Repository;
            return true;
        case Visit::Repository:
            if (Tap("ShowRepository")) visit = Visit::Deck, deckPlan.clear(), deckPlanNext = 0, deckTab = 0;
            return true;
        case Visit::Deck:
            if (RebuildDeck()) return true;
            if (!Tap("reipositoryPanel/frame/ClosePanel")) return false;
            visit = Visit::Workshop;
            return true;
        case Visit::Workshop:
            if (Tap("ShowUpGradeListPanel")) visit = Visit::Upgrades, upgradeTile = upgradesThisVisit = 0;
            return true;
        case Visit::Upgrades:
            if (UpgradeDeck()) return true;
            if (!Tap("upGradeListPanel/frame/ClosePanel")) return false;
            visit = Visit::SaveList;
            return true;
        case Visit::SaveList:
            if (!Tap("ShowSaveDataPanel")) return false;
            visit = Visit::Save;
            return true;
        case Visit::Save:
            if (!Tap("saveDataPanel/frame/PlayDataSaveNode" + std::to_string(kSaveSlot))) return false;
            SaveAndReload();
            visit = Visit::CloseSaveList;
            return true;
        case Visit::CloseSaveList:
            if (Tap("CloseSaveDataPanel")) visit = Visit::DungeonList;
            return true;
        case Visit::DungeonList:
            if (Tap("ShowDungeonPanel")) visit = Visit::Dungeon;
            return true;
        case Visit::Dungeon: {
            // The furthest dungeon that is open; after two defeats in a row there, three rounds of
            // an easier one to grow stronger, one step easier for every training round lost.
            // Open nodes in the panel's order, which is the order they open in.
            std::vector<platform::Node*> open;
            bool someLocked = false;
            if (platform::Node* panel = FindBelow(engine.ScreenRoot(), "DungeonManager")) {
                for (platform::Node* node : ActiveNodes(*panel))
                    if (node->name.rfind("DungeonNode", 0) == 0) {
                        if (fingers->WhyUntappable(*node, node->name).empty()) open.push_back(node);
                        else someLocked = true;
                    }
            }
            if (open.empty()) return false;
            if (frontierDefeats >= 2) frontierDefeats = 0, trainingLeft = 3, trainingForFloor = lostToFloorLast;
            // Training for a boss ends once the party has grown to meet it again.
            const auto* run = state::PlayerData::instancePD;
            if (trainingLeft > 0 && !trainingForFloor && run && !WaitsForABoss(run->level)) trainingLeft = 0;
            const bool training = trainingLeft > 0 && open.size() > 1;
            if (trainingLeft > 0) --trainingLeft;
            atFrontier = !training;
            const int back = training ? std::min<int>(static_cast<int>(open.size()) - 1, 1 + trainingDefeats) : 0;
            platform::Node* chosen = open[open.size() - 1 - static_cast<std::size_t>(back)];
            // Stalled at the frontier: the furthest open dungeon where a wanted kind was seen.
            // Only while points still open something: with every node open, the frontier is all.
            wantedDungeon = someLocked && visitsWithoutPoints >= 3 && !training ? DungeonWithWantedKind() : "";
            if (!wantedDungeon.empty()) visitsWithoutPoints = 0;  // three more at the frontier before the next try
            if (!wantedDungeon.empty())
                for (auto it = open.rbegin(); it != open.rend(); ++it)
                    if (DungeonNameOf((*it)->name) == wantedDungeon) {
                        chosen = *it;
                        break;
                    }
            if (!Tap(*chosen)) return false;
            visit = Visit::Go;
            return true;
        }
        case Visit::Go:
            return Tap("goButton");
    }
    return false;
}

// The cleared game goes to the slot, then back to the title: one tap each, in turn (the slot
// stays tappable after the save).
bool Bot::OnEnd() {
    static constexpr std::array<const char*, 4> kTaps = {"CrearSave", "saveDataPanel/frame/PlayDataSaveNode1",
                                                         "CloseSaveDataPanel", "TitleBack"};
    if (endStep >= kTaps.size() || !Tap(kTaps[endStep])) return false;
    ++endStep;
    return true;
}

// A path names one node; a bare name may name several (a panel's button and the same button of
// a hidden panel), and the finger goes to the first that it can reach.
bool Bot::Tap(const std::string& name) {
    if (name.find('/') != std::string::npos) {
        platform::Node* node = fingers->FindNode(name);
        return node && Tap(*node);
    }
    for (platform::Node* node : ActiveNodes(engine.ScreenRoot()))
        if (node->name == name && Tap(*node)) return true;
    return false;
}

bool Bot::Tap(platform::Node& node) {
    if (!fingers->WhyUntappable(node, node.name).empty()) return false;
    fingers->Tap(node);
    return true;
}

void Bot::Wait(double seconds) { engine.Advance(seconds); }

nlohmann::ordered_json Bot::State() const { return engine.automation().State(); }

nlohmann::ordered_json Bot::State(const char* key) const { return engine.automation().State(key); }

// What a player would see change when the game moves on.
std::string Bot::ProgressKey() const {
    std::ostringstream key;
    const std::string& screen = engine.CurrentScreen();
    key << screen << " " << static_cast<int>(visit);
    if (screen == "Field") {
        const Json field = State("Field");
        key << " field " << field["position"].dump() << field["panels"].dump() << field["waitingForChoice"].dump();
    }
    if (screen == "Battle") {
        const Json battle = State("Battle");
        key << " turn " << Int(battle, "battleTurn") << " hp " << Int(battle, "hp");
    }
    const Json dialogue = State("Dialogue");
    if (dialogue.is_object()) key << " dialogue " << dialogue.value("node", "") << ":" << Int(dialogue, "line");
    if (screen == "Event") key << " event " << State("Event").dump().size();
    return key.str();
}

// The run and the profile after every action; a card held twice (in the deck and the repository
// at once) can only be seen in the lists themselves.
void Bot::CheckInvariants(const char* where) {
    invariants.Check(Json{{"PlayerData", State("PlayerData")}, {"GameData", State("GameData")}}, where, violations);
    const auto* run = state::PlayerData::instancePD;
    if (!run) return;
    for (const auto& inDeck : run->battleDeck)
        for (const auto& held : run->repositoryList)
            if (inDeck.get() == held.get()) violations.push_back(std::string(where) + ": a card both in the deck and the repository");
}

// A save and a reload of the same slot, the way the title's load list does it, must give back
// the run field for field.
void Bot::SaveAndReload() {
    auto* profile = state::GameData::instanceGD;
    auto* run = state::PlayerData::instancePD;
    if (!profile || !run) return;
    // The profile's own copies of the run's numbers are written at the save; the run's are compared.
    // A rebuild gives action and monster cards no uses, and action cards and axes the run's level
    // (only an axe's hit follows it), as every load does.
    const auto kept = [this] {
        Json state = State();
        Json record = state["GameData"];
        for (const char* key : {"playData", "playerLevel", "exp", "hpBonus", "fire", "water", "wind", "earth", "removeStone"})
            record.erase(key);
        for (const char* list : {"battleDeck", "repositoryList"})
            for (auto& card : state["PlayerData"][list]) {
                const std::string type = card.value("cardType", "");
                if (type == "ActionCard" || type == "MonsterCard") card["useCount"] = 0;
                if (type == "ActionCard" || type == "AxeCard") card["cardLevel"] = state["PlayerData"]["level"];
                // An axe's hit follows the level whenever it is shown or fights; stored, it is stale.
                if (type == "AxeCard") card.erase("attack");
            }
        for (const char* key : {"level", "maxHP", "hpBonus", "exp", "fireElement", "waterElement", "earthElement",
                                "windElement", "removeStone", "deckMaxNum", "deckCost", "battleDeck", "repositoryList"})
            record["PlayerData." + std::string(key)] = state["PlayerData"][key];
        return record;
    };
    const Json before = kept();
    // Through the operations a script would call, so that a replay of the bot's game has them.
    engine.automation().Call("GameData.DataLoad" + std::to_string(kSaveSlot));
    engine.automation().Call("PlayerData.LoadSelectSaveData");
    const Json after = kept();
    for (const auto& [key, value] : before.items())
        if (after[key] != value)
            Violation("a save and a reload of slot " + std::to_string(kSaveSlot) + " differ in " + key + ": " +
                      value.dump().substr(0, 200) + " became " + Json::diff(value, after[key]).dump());
}

// The expedition under way goes into the log; the next one starts at its first field screen.
void Bot::LogExpedition(const char* outcome) {
    if (expeditionStartDungeon.empty()) return;
    Json entry = {{"dungeon", expeditionStartDungeon}, {"levelAtStart", expeditionStartLevel}, {"outcome", outcome}};
    if (!expeditionWarps.empty()) entry["warpedInto"] = expeditionWarps;
    expeditionLog.push_back(entry);
    expeditionStartDungeon.clear();
    expeditionWarps = Json::array();
    expeditionBailedOut = false;
}

void Bot::ExpeditionEnded(const Json& run) {
    LogExpedition(expeditionBailedOut ? "escape" : expeditionLost ? "defeat" : "home");
    ++expeditions;
    if (avoidingFor > 0) --avoidingFor;
    turnedBackThisExpedition = false;
    bossBeatenThisExpedition = false;
    const int points = Int(State("GameData"), "offerPoint");
    visitsWithoutPoints = points > lastOfferPoints ? 0 : visitsWithoutPoints + 1;
    lastOfferPoints = points;
    if (atFrontier && wantedDungeon.empty()) targetDungeon = run.value("dungeonName", targetDungeon);
    if (atFrontier) frontierDefeats = expeditionLost ? frontierDefeats + 1 : 0;
    else trainingDefeats = expeditionLost ? trainingDefeats + 1 : std::max(0, trainingDefeats - 1);
    // Beaten by what the floors hold, not by a boss: grow in an easier dungeon at once.
    if (atFrontier && lostToFloor) frontierDefeats = std::max(frontierDefeats, 2);
    if (expeditionLost) lostToFloorLast = lostToFloor;
    lostToFloor = false;
    expeditionLost = false;
    std::cerr << "expedition " << expeditions << ": " << (expeditionDungeon.empty() ? run.value("dungeonName", "?") : expeditionDungeon)
              << ", floors " << expeditionFloors << ", battles " << expeditionBattles << ", level " << Int(run, "level")
              << ", HP " << Int(run, "hp") << "/" << Int(run, "maxHP") << ", deck " << run["battleDeck"].size()
              << " cards of cost " << Int(run, "deckCost") << "/" << Int(run, "deckMaxNum") << ", repository "
              << run["repositoryList"].size() << ", offering points "
              << Int(State("GameData"), "offerPoint");
    if (options.reportMemory) std::cerr << ", resident " << ResidentKilobytes() << " kB";
    std::cerr << "\n";

    if (expeditions == 10) residentAt10 = ResidentKilobytes();
    expeditionBattles = 0;
    expeditionFloors = 0;
    stepsThisExpedition = 0;
    expeditionStarted = engine.Time();
    lastFloor = 0;
    expeditionDungeon.clear();
    CheckInvariants("after an expedition");
}

void Bot::BattleEnded(bool won, double shareTaken) {
    ++expeditionBattles;
    if (!won && battleMonsterEventEffect > 1) {
        bossToAvoid = battleMonster, avoidingFor = 3;
        // Damage and HP both grow about with the level, so the fight's outcome with its square.
        // A party that came in worn would have lasted longer fresh, and dealt that much more.
        const int level = Int(State("PlayerData"), "level");
        const double freshShare = shareTaken / std::max(startHPShare, 0.1);
        const double grow = 1 / std::sqrt(std::clamp(freshShare, 0.3, 1.0));
        // Never more than a few levels on: the level has a cap, and a deck built for the boss helps too.
        bossRetryLevel[battleMonster] = std::clamp(static_cast<int>(std::ceil(level * grow)), level + 1, level + kMostLevelsToGrow);
    }
    ++battlesByTurns[std::max(1, lastBattleTurn)];
    if (won && cleared && battleMonster == kGabu) ++postGameGabuWins;
    if (!won) expeditionLost = true, elementsMet[battleDungeon][battleElement] += 3;
    if (!won && battleMonsterEventEffect == 0) lostToFloor = true;
    auto& tally = battlesByMonster[battleMonster];
    (won ? tally.first : tally.second) += 1;
    if (won && battleMonsterEventEffect > 1) bossBeatenThisExpedition = true;
    if (won && battleMonsterEventEffect > 0 && !firstBossWinLevel.count(battleMonster))
        firstBossWinLevel[battleMonster] = Int(State("PlayerData"), "level");
    battleMonsterEventEffect = 0;
    CheckInvariants("after a battle");
}

void Bot::Violation(const std::string& what) {
    std::cerr << "violation: " << what << "\n";
    violations.push_back(what);
}

}  // namespace autoplay
