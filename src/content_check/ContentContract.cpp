/*
 * Runs the map, settings and dialogue checks in that order and gathers what they find in one
 * shared problem list. CheckContentContract works from resources and table sizes alone, so a
 * caller can supply the summary without the game's databases. The component instead builds the
 * summary from the loaded tables in Start() and throws on the first problem. The databases must
 * therefore have set their instances before Start() runs.
 */
#include "content_check/ContentContract.h"

#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/FieldItemCardDatabase.h"
#include "content/MonsterCardDatabase.h"
#include "content/MonsterDatabase.h"
#include "content/OptionDatabase.h"
#include "content/TalkDatabase.h"
#include "content_check/DialogueCheck.h"
#include "content_check/MapCheck.h"
#include "content_check/SettingsCheck.h"
#include "platform/ContentError.h"
#include "platform/Engine.h"
#include "platform/Node.h"

namespace content_check {

ProblemList CheckContentContract(const platform::Resources& resources, const TableSummary& tables) {
    ProblemList problems;
    MapCheck maps(resources, tables, problems);
    maps.Run();
    SettingsCheck(resources, tables, problems).Run();
    // The maps must have run by now: Run() fills the two story sets that are copied here. Built
    // earlier, the dialogue check would get empty sets and ask for no floor stories.
    DialogueCheck(resources, tables, {maps.BossStories(), maps.EventStories()}, problems).Run();
    return problems;
}

TableSummary SummaryOfLoadedTables() {
    using namespace content;
    TableSummary summary;
    // A database whose instance is null leaves its field at the summary's default.
    if (auto* db = OptionDatabase::instance) summary.crystals = static_cast<int>(db->options.size());
    if (auto* db = MonsterDatabase::instance) summary.monsters = static_cast<int>(db->monsters.size());
    if (auto* db = MonsterCardDatabase::instance) summary.monsterCards = static_cast<int>(db->cards.size());
    if (auto* db = BattleItemCardDatabase::instance) summary.battleItems = static_cast<int>(db->cards.size());
    if (auto* db = FieldItemCardDatabase::instance) summary.fieldItems = static_cast<int>(db->cards.size());
    if (auto* db = ActionCardDatabase::instance) summary.actionCards = static_cast<int>(db->cards.size());
    if (auto* db = AxeCardDatabase::instance) summary.axes = static_cast<int>(db->cards.size());
    if (auto* db = TalkDatabase::instance)
        for (const auto& talk : db->talk) summary.talkNames.push_back(talk.talkName);
    return summary;
}

void ContentContract::Start() {
    const ProblemList problems = CheckContentContract(engine().resources(), SummaryOfLoadedTables());
    if (problems.Empty()) return;
    const auto& first = problems.All().front();
    throw platform::ContentError(first.file + (first.line > 0 ? ":" + std::to_string(first.line) : std::string()) +
                                 ": " + first.message);
}

void AddContentContract(platform::Node& servicesRoot) {
    servicesRoot.AddChild("ContentContract").AddComponent<ContentContract>();
}

}  // namespace content_check
