// Plays planned fights on the real battle screen, headless, and prints what happened, one
// JSON object a line. The plan (stdin or a file) has one fight a line:
//
//     <dungeonName> <monster id> <level> <hp bonus> <card>...     card = Type:id, e.g. AxeCard:1
//
// The player taps cards the way a careful player would (the same policy for every fight):
// every ready card, but attackers are held back on a turn whose guard would swallow most of
// their damage, guard cards only when the monster attacks, heal cards only when hurt,
// 攻撃サポート only with attackers and 防御サポート only against a hit that hurts.
// The rules, the monster, the cool times and the damage are the game's own.
//
//     build/tools/balance/balance_battles [--resources DIR] [PLAN]
//     build/tools/balance/balance_battles [--resources DIR] --cards
//
// --cards prints instead every battle card's numbers at every level, as the game computes
// them (crystals, the level rule, the axe rule), so the report never keeps its own copy; a
// monster card also shows its attack fully upgraded ("upgradedAttack"): filled up to the
// crystal limit with the strongest attack crystal its rank may carry.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/StartScreen.h"
#include "battle/BattleCardObj.h"
#include "battle/BattleManager.h"
#include "battle/BattleMonster.h"
#include "battle/BattleResultPanel.h"
#include "battle/BattleRules.h"
#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/BattleCard.h"
#include "content/BattleItemCardDatabase.h"
#include "content/MonsterCardDatabase.h"
#include "content/MonsterDatabase.h"
#include "content/OptionDatabase.h"
#include "base/CampRules.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "state/BaseCardData.h"
#include "state/GameData.h"
#include "state/PlayerData.h"

namespace {

constexpr int kTurnLimit = 60;
constexpr float kFrame = 1.0f / 60;

struct Fight {
    std::string dungeon;
    int monster = 0;
    int level = 1;
    int hpBonus = 0;
    std::vector<state::BaseCardData> deck;
};

struct Outcome {
    bool won = false;
    int turns = 0;
    int hpLeft = 0;
    int maxHP = 0;
    int monsterHP = 0;
    int firstTurnDamage = 0;
    int damageTaken = 0;
    // The victory multiplier of the experience (1 plus the bonuses earned).
    float bonus = 1;
};

bool ParseFight(const std::string& line, Fight& fight, std::string& error) {
    std::istringstream in(line);
    if (!(in >> fight.dungeon >> fight.monster >> fight.level >> fight.hpBonus)) {
        error = "expected: dungeon monster level hpBonus cards...";
        return false;
    }
    if (fight.hpBonus < 0 || fight.hpBonus > 1000) {
        error = "hp bonus " + std::to_string(fight.hpBonus) + " is outside 0 to 1000";
        return false;
    }
    for (std::string word; in >> word;) {
        const auto colon = word.find(':');
        if (colon == std::string::npos) {
            error = "card \"" + word + "\" is not Type:id";
            return false;
        }
        char* end = nullptr;
        const long id = std::strtol(word.c_str() + colon + 1, &end, 10);
        if (*end != '\0' || id < 0 || id > 10000) {
            error = "card \"" + word + "\" has no valid id";
            return false;
        }
        const std::string type = word.substr(0, colon);
        const auto kind = content::ParseCardKind(type);
        if (!kind || *kind == content::CardKind::FieldItem) {
            error = "card \"" + word + "\" is not a battle card kind";
            return false;
        }
        fight.deck.emplace_back(static_cast<int>(id), type, fight.level, 0, 1, std::vector<int>{});
    }
    return true;
}

bool Is(const battle::BattleCardObj* obj, const char* name) { return obj->battleCard->cardName == name; }

// One turn's taps: see the header.
void ChooseCards(battle::BattleManager& battle) {
    const battle::BattleMonster& monster = *battle.battleMonster;
    std::vector<battle::BattleCardObj*> ready;
    for (auto* obj : battle.HandCards())
        if (obj->battleCard->turn == 0) ready.push_back(obj);
    bool attackSupport = false;
    bool guardSupport = false;
    for (auto* obj : ready) {
        attackSupport = attackSupport || Is(obj, "攻撃サポート");
        guardSupport = guardSupport || Is(obj, "防御サポート");
    }
    const float ratio = attackSupport ? battle::BattleRules::kAttackSupportRatio : 1.0f;
    int potential = 0;
    for (auto* obj : ready) {
        const auto& card = *obj->battleCard;
        if (card.attack > 0)
            potential += battle::BattleRules::HitDamage(ratio, card.attack, battle.CriticalCalc(card.elementType),
                                                        battle.RegistCalc(card.elementType), false);
    }
    const bool kill = potential - monster.guard >= monster.hp;
    const bool hold = !kill && monster.guard * 2 > potential;
    bool attacking = false;
    bool guarding = false;
    for (auto* obj : ready) {
        const auto& card = *obj->battleCard;
        if (Is(obj, "攻撃サポート") || Is(obj, "防御サポート")) continue;
        bool take = false;
        if (card.cardName == "キャプチャー") take = true;
        else if (card.attack > 0 && !hold) take = true;
        else if (card.guard > 0 && monster.attack > 0) take = true;
        else if (card.heal > 0 && battle.maxHP - battle.hp >= card.heal / 2) take = true;
        if (!take) continue;
        obj->SetSelectCard(1);
        attacking = attacking || card.attack > 0;
        guarding = guarding || card.guard > 0;
    }
    for (auto* obj : ready) {
        if (Is(obj, "攻撃サポート") && attacking && !hold) obj->SetSelectCard(1);
        if (Is(obj, "防御サポート") && guarding && monster.attack * 100 >= battle.maxHP * 15) obj->SetSelectCard(1);
    }
    battle.StatusCalc();
}

// The party of a fight: false when a card of the plan is not in the tables.
bool SetUpParty(const Fight& fight) {
    auto& run = *state::PlayerData::instancePD;
    run.NewGameData();
    run.gameData->deckList = fight.deck;
    run.level = fight.level;
    run.hpBonus = fight.hpBonus;
    run.SetParam();
    run.hp = run.maxHP;
    run.DeckCardCreate();
    return run.battleDeck.size() == fight.deck.size();
}

Outcome Play(platform::Engine& engine, const Fight& fight) {
    auto& run = *state::PlayerData::instancePD;
    run.id = fight.monster;
    run.dungeonName = fight.dungeon;
    engine.LoadScreen("Battle");
    engine.Frame(kFrame);
    auto* battle = engine.ScreenRoot().GetComponentInChildren<battle::BattleManager>();
    Outcome outcome;
    int lastTurn = 0;
    int hpBefore = 0;
    int monsterBefore = 0;
    for (int frame = 0; frame < kTurnLimit * 60 * 30; ++frame) {
        if (engine.CurrentScreen() != "Battle") break;  // a retry or a scene would leave the screen
        outcome.maxHP = battle->maxHP;
        outcome.monsterHP = battle->battleMonster->maxHP;
        if (battle->battleResultPanel->node().activeSelf() || battle->gameOverPanel->activeSelf()) {
            outcome.won = battle->battleResultPanel->node().activeSelf();
            break;
        }
        if (battle->selectPhase && battle->buttonArea->activeSelf() && battle->battleTurn != lastTurn) {
            if (lastTurn == 1) outcome.firstTurnDamage = monsterBefore - battle->battleMonster->hp;
            if (lastTurn > 0 && battle->hp < hpBefore) outcome.damageTaken += hpBefore - battle->hp;
            if (battle->battleTurn > kTurnLimit) break;
            lastTurn = battle->battleTurn;
            ChooseCards(*battle);
            hpBefore = battle->hp;
            monsterBefore = battle->battleMonster->hp;
            battle->AttackStart();
        }
        engine.Frame(kFrame);
    }
    // The winning turn's damage, when the fight ended on turn 1.
    if (lastTurn == 1 && outcome.won) outcome.firstTurnDamage = monsterBefore;
    if (outcome.won && hpBefore > battle->hp) outcome.damageTaken += hpBefore - battle->hp;
    outcome.turns = lastTurn;
    outcome.hpLeft = battle->hp;
    outcome.bonus = battle->bonusRatio;
    return outcome;
}

// The attack crystal a card of this rank gains most from (the workshop's own rank rule).
int StrongestAttackCrystal(int cardRank) {
    int best = -1, bestAttack = 0;
    for (const auto& crystal : content::OptionDatabase::instance->options)
        if (crystal.rank <= cardRank && crystal.attack > bestAttack) best = crystal.id, bestAttack = crystal.attack;
    return best;
}

// A monster card's attack with every free crystal place taken by the strongest attack crystal.
int UpgradedAttack(const content::BattleCard& card, int level) {
    const int crystal = StrongestAttackCrystal(card.cardRank);
    const int free = base::rules::kMaxCrystals - static_cast<int>(card.optionList.size());
    if (crystal < 0 || free <= 0) return card.attack;
    Fight one;
    one.level = level;
    one.deck.emplace_back(card.id, std::string(content::CardKindText(card.cardType)), level, 0, 1, std::vector<int>(static_cast<std::size_t>(free), crystal));
    SetUpParty(one);
    return state::PlayerData::instancePD->battleDeck.front()->attack;
}

// Every battle card of the tables at every level, one JSON object a line.
void PrintCards() {
    const std::pair<const char*, std::size_t> kinds[] = {
        {"ActionCard", content::ActionCardDatabase::instance->cards.size()},
        {"AxeCard", content::AxeCardDatabase::instance->cards.size()},
        {"MonsterCard", content::MonsterCardDatabase::instance->cards.size()},
        {"BattleItemCard", content::BattleItemCardDatabase::instance->cards.size()}};
    for (int level = 1; level <= state::PlayerData::kMaxLevel; ++level) {
        Fight all;
        all.level = level;
        for (const auto& [kind, count] : kinds)
            for (std::size_t id = 0; id < count; ++id)
                all.deck.emplace_back(static_cast<int>(id), kind, level, 0, 1, std::vector<int>{});
        SetUpParty(all);
        std::vector<nlohmann::json> rows;
        for (const auto& card : state::PlayerData::instancePD->battleDeck)
            rows.push_back({{"level", level},          {"kind", std::string(content::CardKindText(card->cardType))},
                            {"id", card->id},          {"name", card->cardName},
                            {"typeName", card->typeName}, {"rank", card->cardRank},
                            {"element", content::ElementText(card->elementType)}, {"attack", card->attack},
                            {"guard", card->guard},    {"heal", card->heal},
                            {"coolTime", card->coolTime}, {"maxUseCount", card->maxUseCount}});
        // Measured after the whole party's rows: each measurement sets up a party of its own.
        for (auto& row : rows) {
            if (row["kind"] == "MonsterCard") {
                const auto& card = content::MonsterCardDatabase::instance->cards.at(row["id"].get<std::size_t>());
                row["upgradedAttack"] = UpgradedAttack(card, level);
            }
            std::cout << row.dump() << "\n";
        }
    }
}

// Each run has a save folder of its own, removed at exit: runs side by side (as the tests are)
// would otherwise share the first start's files while one of them writes them.
struct ScratchDataDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("rerad-balance-" + std::to_string(::getpid()));
    ~ScratchDataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

std::unique_ptr<platform::Engine> StartedEngine(const std::filesystem::path& resources) {
    static ScratchDataDir dataDir;
    platform::EngineConfig config;
    config.resourcesDir = resources;
    config.dataDir = dataDir.path;
    config.seed = 1;
    // Fights begin from the title, once the start-up is over.
    auto engine = app::StartHeadlessToTitle(config);
    if (!engine) {
        std::cerr << "balance_battles: the game did not reach the title screen\n";
        std::exit(1);
    }
    return engine;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path resources = std::filesystem::path(RERAD_SOURCE_DIR) / "resources";
    std::string planPath;
    bool cards = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--resources" && i + 1 < argc) resources = argv[++i];
        else if (arg == "--cards") cards = true;
        else if (planPath.empty() && arg.rfind("--", 0) != 0) planPath = arg;
        else {
            std::cerr << "usage: balance_battles [--resources DIR] [PLAN | --cards]\n";
            return 2;
        }
    }
    if (cards) {
        auto engine = StartedEngine(resources);
        PrintCards();
        return 0;
    }
    std::ifstream file;
    if (!planPath.empty()) {
        file.open(planPath);
        if (!file) {
            std::cerr << "balance_battles: cannot read " << planPath << "\n";
            return 2;
        }
    }
    std::istream& plan = planPath.empty() ? std::cin : file;
    auto engine = StartedEngine(resources);
    int lineNumber = 0;
    for (std::string line; std::getline(plan, line);) {
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        Fight fight;
        std::string error;
        const auto monsters = static_cast<int>(content::MonsterDatabase::instance->monsters.size());
        if (ParseFight(line, fight, error)) {
            if (fight.monster < 0 || fight.monster >= monsters)
                error = "monster " + std::to_string(fight.monster) + " is not in the table";
            else if (fight.level < 1 || fight.level > state::PlayerData::kMaxLevel)
                error = "level " + std::to_string(fight.level) + " is outside 1 to 99";
            else if (!SetUpParty(fight))
                error = "a card of the deck is not in the tables";
        }
        if (!error.empty()) {
            std::cerr << "balance_battles: line " << lineNumber << ": " << error << "\n";
            return 1;
        }
        const Outcome o = Play(*engine, fight);
        std::cout << nlohmann::json{{"line", lineNumber},         {"monster", fight.monster},
                                    {"level", fight.level},       {"won", o.won},
                                    {"turns", o.turns},           {"hpLeft", o.hpLeft},
                                    {"maxHP", o.maxHP},           {"monsterHP", o.monsterHP},
                                    {"firstTurnDamage", o.firstTurnDamage}, {"damageTaken", o.damageTaken},
                                    {"bonus", o.bonus}}
                         .dump()
                  << "\n";
    }
    return 0;
}
