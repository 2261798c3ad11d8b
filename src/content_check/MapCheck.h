#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content_check/ProblemList.h"
#include "content_check/TableSummary.h"
#include "content/MapDataLoader.h"

namespace platform {
class Resources;
}

namespace content_check {

// Every floor map: the file format, what each cell refers to, that stairs, warps and the
// dungeon panel lead to floors that exist and land on a place the party can stand, and that
// no walkable cell leads into a row of walls.
class MapCheck {
public:
    MapCheck(const platform::Resources& resources, const TableSummary& tables, ProblemList& problems);

    void Run();

    // The talk names the floors send the field's dialogue: boss stories and event cards.
    const std::set<std::string>& BossStories() const { return bossStories; }
    const std::set<std::string>& EventStories() const { return eventStories; }

    // The dungeon keys the game knows, in the order of its dungeon name table.
    static const std::vector<std::string>& DungeonKeys();
    // Where a warp card with this event id leads.
    static std::string WarpTarget(int dungeonID);

private:
    using Floor = std::vector<content::MapDataLoader::Row>;
    using FloorKey = std::pair<std::string, int>;

    void LoadFloors();
    void CheckFloor(const FloorKey& key, const Floor& floor);
    void CheckCell(const FloorKey& key, int row, int column, const content::FieldData& cell);
    void CheckDeadEnds(const FloorKey& key, const Floor& floor);
    void CheckEscapeSpacing(const FloorKey& key, const Floor& floor);
    void CheckEntries();
    void CheckLanding(const FloorKey& target, int row, int column, const std::string& file, int line,
                      const std::string& what);
    void CheckReachable(const FloorKey& key, const Floor& floor);
    void CheckLastBosses();

    std::string FileOf(const FloorKey& key) const;
    void Add(const FloorKey& key, int row, int column, const std::string& message);

    const platform::Resources& resources;
    const TableSummary& tables;
    ProblemList& problems;
    std::map<FloorKey, Floor> floors;
    // The places a party can arrive at on each floor: starts, stair and warp landings.
    std::map<FloorKey, std::vector<std::pair<int, int>>> arrivals;
    // The highest battle kind each monster is placed with anywhere.
    std::map<int, int> battleKinds;
    std::set<std::string> bossStories;
    std::set<std::string> eventStories;
};

}  // namespace content_check
