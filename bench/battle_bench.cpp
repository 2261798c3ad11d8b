// Cost of a whole battle, played by the simplest policy (every ready card, then attack) against
// every monster of the tables with a new run's deck.
//
// BM_BattleScreen plays the real battle screen headless, frame by frame at 60 frames a second,
// with every wait, banner and hit animation, at the battle speeds ×1 and ×4. BM_BattleRules plays the same fights on the
// battle's arithmetic alone, with no screen and no waits: the cost of the rules themselves.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "battle/BattleManager.h"
#include "battle/BattleMonster.h"
#include "battle/BattleResultPanel.h"
#include "battle/BattleRules.h"
#include "content/BattleCard.h"
#include "content/MonsterDatabase.h"
#include "platform/Engine.h"
#include "settings/PlayerSettings.h"
#include "state/PlayerData.h"

namespace {

constexpr int kTurnLimit = 40;
constexpr float kFrame = 1.0f / 60;

int MonsterCount() { return static_cast<int>(content::MonsterDatabase::instance->monsters.size()); }

// One battle on the screen: true when it reached the result panel or the game-over panel.
bool PlayScreenBattle(platform::Engine& engine, int monsterId) {
    auto& run = *state::PlayerData::instancePD;
    run.NewGameData();
    run.id = monsterId;
    run.dungeonName = "Sougen";
    engine.LoadScreen("Battle");
    engine.Frame(kFrame);
    auto* battle = engine.ScreenRoot().GetComponentInChildren<battle::BattleManager>();
    while (battle->battleTurn <= kTurnLimit) {
        if (battle->gameOverPanel->activeSelf() || battle->battleResultPanel->node().activeSelf()) return true;
        if (battle->selectPhase && battle->buttonArea->activeSelf()) {
            battle->AllSelect();
            battle->AttackStart();
        }
        engine.Frame(kFrame);
    }
    return false;
}

// The argument is the player's battle speed; "gameSeconds" is the game time a battle takes,
// which at ×4 is about a quarter of ×1's.
void BM_BattleScreen(benchmark::State& state) {
    auto engine = bench::EngineAtTitle("rerad-battle-bench");
    settings::PlayerSettings::instance->SetBattleSpeed(static_cast<int>(state.range(0)));
    const int monsters = MonsterCount();
    int64_t battles = 0;
    int64_t finished = 0;
    const double startTime = engine->Time();
    for (auto _ : state) {
        for (int id = 0; id < monsters; ++id) finished += PlayScreenBattle(*engine, id) ? 1 : 0;
        battles += monsters;
    }
    state.SetItemsProcessed(battles);
    state.counters["finished"] = static_cast<double>(finished) / static_cast<double>(battles);
    state.counters["gameSeconds"] = (engine->Time() - startTime) / static_cast<double>(battles);
    settings::PlayerSettings::instance->SetBattleSpeed(1);
}
BENCHMARK(BM_BattleScreen)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

struct SimCard {
    const content::BattleCard* card;
    int turn = 0;
    int useCount = 0;
    bool usedUp = false;
};

// The same fight on the rules alone: returns the number of turns played.
int PlayRulesBattle(const state::PlayerData& run, const content::Monster& monster) {
    using battle::BattleRules;
    std::vector<SimCard> hand;
    for (const auto& card : run.battleDeck)
        if (card->typeName == "バトル専用") hand.push_back({card.get()});
    int hp = run.hp;
    const int maxHP = run.maxHP;
    int monsterHp = monster.hp;
    content::EarnedBonuses bonus;
    bonus[content::VictoryBonus::NoDamage] = bonus[content::VictoryBonus::NoImage] = true;
    for (int turn = 1; turn <= kTurnLimit; ++turn) {
        const auto& action = monster.actions[static_cast<std::size_t>((turn - 1) % 4)];
        const content::Element element =
            monster.id == 81 && turn > 1 ? BattleRules::ShiftingElement(turn) : monster.elementType;
        float attackRatio = 1;
        float guardRatio = 1;
        int guard = 0;
        int heal = 0;
        std::vector<SimCard*> selected;
        for (auto& c : hand)
            if (!c.usedUp && c.turn == 0) selected.push_back(&c);
        for (auto* c : selected) {
            if (c->card->cardName == "攻撃サポート") attackRatio = BattleRules::kAttackSupportRatio;
            if (c->card->cardName == "防御サポート") guardRatio = BattleRules::kGuardSupportRatio;
        }
        for (auto* c : selected) {
            guard += BattleRules::SupportedValue(guardRatio, c->card->guard);
            heal += c->card->heal;
        }
        hp = std::min(maxHP, hp + heal);
        int monsterGuard = action.guard;
        bool capture = false;
        for (auto* c : selected) {
            c->turn = c->card->coolTime + 1;
            ++c->useCount;
            const bool critical = BattleRules::CriticalCalc(element, c->card->elementType);
            const bool regist = BattleRules::RegistCalc(element, c->card->elementType);
            const int damage = BattleRules::HitDamage(attackRatio, c->card->attack, critical, regist, false);
            const auto hit = BattleRules::AbsorbWithGuard(monsterGuard - damage, monsterHp, monster.hp);
            monsterGuard = hit.guard;
            monsterHp = hit.hp;
            capture = capture || c->card->cardName == "キャプチャー";
            bonus[content::VictoryBonus::HitWeakness] = bonus[content::VictoryBonus::HitWeakness] || critical;
            c->usedUp = c->useCount == c->card->maxUseCount;
        }
        if (monsterHp <= 0 && (monster.id != 81 || capture)) {
            bonus[content::VictoryBonus::JustKill] = monsterHp == 0;
            bonus[content::VictoryBonus::NearlyDead] = BattleRules::NearlyDead(hp, maxHP);
            benchmark::DoNotOptimize(BattleRules::Scaled(BattleRules::BonusRatio(bonus), monster.exp));
            return turn;
        }
        const auto blow = BattleRules::AbsorbWithGuard(guard - action.attack, hp, maxHP);
        if (blow.hpLost) bonus[content::VictoryBonus::NoDamage] = false;
        hp = blow.hp;
        monsterHp = std::min(monster.hp, monsterHp + action.heal);
        if (hp <= 0) return turn;
        for (auto& c : hand)
            if (c.turn > 0) --c.turn;
    }
    return kTurnLimit;
}

void BM_BattleRules(benchmark::State& state) {
    auto engine = bench::EngineAtTitle("rerad-battle-bench");
    auto& run = *state::PlayerData::instancePD;
    run.NewGameData();
    for (auto& card : run.battleDeck) card->LoadCardLevel();
    const auto& monsters = content::MonsterDatabase::instance->monsters;
    int64_t battles = 0;
    for (auto _ : state) {
        for (const auto& monster : monsters) benchmark::DoNotOptimize(PlayRulesBattle(run, monster));
        battles += static_cast<int64_t>(monsters.size());
    }
    state.SetItemsProcessed(battles);
}
BENCHMARK(BM_BattleRules);

}  // namespace

BENCHMARK_MAIN();
