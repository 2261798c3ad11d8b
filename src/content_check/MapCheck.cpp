/*
 * Loads the floor maps into memory, then tests them cell by cell, floor by floor and against each
 * other. Checking the cells also collects what later steps need: the landing places on each floor,
 * the highest battle kind of each monster, and the story names handed to the dialogue check.
 * Reachability is judged by walking forward from those landings, so it has to wait until all cells
 * and fixed entries have been seen. Floors that fail to parse are reported while loading and kept
 * out of the later checks. The story getters are meaningful only after Run().
 */
#include "content_check/MapCheck.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <set>
#include <optional>
#include <regex>

#include "platform/Resources.h"

namespace content_check {

namespace {

constexpr int kWall = 5;
constexpr int kEscape = 9;
// An expedition can always be ended within this many rows, counting round the ring.
constexpr int kMaxRowsBetweenEscapes = 15;
constexpr int kMaxFieldType = 10;
// Flags the offering altar records itself; an event card using them would fake its dialogues.
constexpr int kReservedFlags[] = {12, 29};

// A fixed place where a party starts. Key and floor together name the map, row and column count
// from 0, and the first text completes the message "the start of ...".
struct Entry {
    const char* what;
    const char* key;
    int floor, row, column;
};

// The dungeon panel's departures and the first scene's, as the game writes them.
const Entry kEntries[] = {
    {"the first scene", "First", 1, 0, 2},   {"dungeon 0", "Sougen", 1, 0, 2},   {"dungeon 1", "Shinrin", 1, 0, 0},
    {"dungeon 2", "Sandou", 1, 0, 2},        {"dungeon 3", "Sabaku", 1, 0, 2},   {"dungeon 4", "Kaigan", 1, 0, 4},
    {"dungeon 5", "Shinrin", 2, 22, 4},      {"dungeon 6", "Sandou", 2, 39, 4},  {"dungeon 7", "Sabaku", 2, 29, 2},
    {"dungeon 8", "Kaigan", 2, 1, 0},        {"dungeon 9", "Douketsu", 1, 0, 2}, {"dungeon 10", "Iseki", 1, 13, 4},
    {"dungeon 11", "Yukiyama", 1, 17, 4},    {"dungeon 12", "Numachi", 1, 20, 0}, {"dungeon 13", "Akukan", 1, 0, 2},
    {"dungeon 14", "Ryunosu", 1, 1, 2},      {"dungeon 15", "Hijiri", 1, 0, 2},  {"dungeon 16", "Akukan", 2, 13, 1},
    {"dungeon 17", "Akukan", 3, 13, 2},
};

}  // namespace

MapCheck::MapCheck(const platform::Resources& resources, const TableSummary& tables, ProblemList& problems)
    : resources(resources), tables(tables), problems(problems) {}

const std::vector<std::string>& MapCheck::DungeonKeys() {
    static const std::vector<std::string> keys = {"First",  "Sougen",   "Shinrin", "Sandou",  "Sabaku",
                                                  "Kaigan", "Douketsu", "Iseki",   "Yukiyama", "Numachi",
                                                  "Akukan", "Ryunosu",  "Hijiri"};
    return keys;
}

// Any id outside 9 to 15 leads to "Sougen", so such a warp is still checked as a landing there.
std::string MapCheck::WarpTarget(int dungeonID) {
    static const std::map<int, std::string> targets = {{9, "Douketsu"}, {10, "Iseki"},   {11, "Yukiyama"},
                                                       {12, "Numachi"}, {13, "Akukan"}, {14, "Ryunosu"},
                                                       {15, "Hijiri"}};
    const auto found = targets.find(dungeonID);
    return found == targets.end() ? "Sougen" : found->second;
}

// The order matters. Landings look into other floors, so all are loaded first. Stairs on any
// floor, and the entries, add arrivals to other floors, so reachability needs a second loop after
// both. The last step reads the battle kinds gathered from the cells.
void MapCheck::Run() {
    LoadFloors();
    for (const auto& [key, floor] : floors) CheckFloor(key, floor);
    CheckEntries();
    for (const auto& [key, floor] : floors) CheckReachable(key, floor);
    CheckLastBosses();
}

std::string MapCheck::FileOf(const FloorKey& key) const {
    return resources.TextFile(content::MapDataLoader::ResourcePath(key.first, key.second)).string();
}

void MapCheck::Add(const FloorKey& key, int row, int column, const std::string& message) {
    problems.Add(FileOf(key), content::MapDataLoader::LineOf(row, column),
                 "row " + std::to_string(row) + ", column " + std::to_string(column) + ": " + message);
}

void MapCheck::LoadFloors() {
    const std::filesystem::path folder = resources.Root() / "CSV" / "MapData";
    // Splits "Sougen - 2.csv" into the key "Sougen" and floor 2. The whole name must match, so a
    // file with another ending is reported.
    const std::regex name(R"((.+) - ([0-9]+)\.csv)");
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception; the error is reported below.
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string fileName = item.path().filename().string();
        std::smatch match;
        if (!std::regex_match(fileName, match, name)) {
            problems.Add(item.path().string(), 0, "not a floor map name (\"<dungeon> - <floor>.csv\")");
            continue;
        }
        const FloorKey key{match[1].str(), std::stoi(match[2].str())};
        bool known = false;
        for (const std::string& dungeon : DungeonKeys()) known = known || dungeon == key.first;
        // An unknown dungeon is reported, yet its floor is still loaded and checked like the rest.
        if (!known) problems.Add(item.path().string(), 0, "\"" + key.first + "\" is not a dungeon key of the game");
        const std::optional<std::string> text = resources.LoadText(content::MapDataLoader::ResourcePath(key.first, key.second));
        content::MapDataLoader::Result result = content::MapDataLoader::Parse(text.value_or(""));
        for (const auto& problem : result.problems) problems.Add(FileOf(key), problem.line, problem.message);
        // Only floors that parsed get in, so the later checks can index rows and columns without
        // testing the shape again. A broken floor is missing from the map although its file
        // exists, and CheckLanding tells these two cases apart.
        if (result.Ok()) floors[key] = std::move(result.rows);
    }
    if (error) problems.Add(folder.string(), 0, "floor map folder cannot be read");
    for (const std::string& dungeon : DungeonKeys())
        if (!std::filesystem::exists(resources.TextFile(content::MapDataLoader::ResourcePath(dungeon, 1))))
            problems.Add(FileOf({dungeon, 1}), 0, "dungeon \"" + dungeon + "\" has no floor 1");
}

void MapCheck::CheckFloor(const FloorKey& key, const Floor& floor) {
    for (int row = 0; row < static_cast<int>(floor.size()); ++row)
        for (int column = 0; column < content::MapDataLoader::kColumns; ++column)
            CheckCell(key, row, column, floor[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    CheckDeadEnds(key, floor);
    CheckEscapeSpacing(key, floor);
}

// Rows form a ring, so the gap after the last escape runs on to the first one.
void MapCheck::CheckEscapeSpacing(const FloorKey& key, const Floor& floor) {
    const int rows = static_cast<int>(floor.size());
    std::vector<std::pair<int, int>> escapes;  // row, column of the first escape card of the row
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < content::MapDataLoader::kColumns; ++column)
            if (floor[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].fieldType == kEscape) {
                escapes.emplace_back(row, column);
                // One escape for each row is enough, and it keeps the list in rising row order,
                // which the gap calculation relies on.
                break;
            }
    if (escapes.empty()) {
        problems.Add(FileOf(key), 1, "the floor has no escape card");
        return;
    }
    for (std::size_t i = 0; i < escapes.size(); ++i) {
        const auto [row, column] = escapes[i];
        const int next = escapes[(i + 1) % escapes.size()].first;
        // On a floor of 40 rows with escapes in rows 5 and 30, the first gap is 30 - 5 = 25 and
        // the second, round the ring, 5 + 40 - 30 = 15. A lone escape is its own next one, and
        // because the comparison is strict its gap is the full number of rows.
        const int gap = next > row ? next - row : next + rows - row;
        if (gap > kMaxRowsBetweenEscapes)
            Add(key, row, column, "the next escape card is " + std::to_string(gap) + " rows on (at most " +
                                      std::to_string(kMaxRowsBetweenEscapes) + ")");
    }
}

void MapCheck::CheckCell(const FloorKey& key, int row, int column, const content::FieldData& cell) {
    auto inRange = [](int id, int size) { return id >= 0 && id < size; };
    // Returns true only for an id that can index the talk names and is not an unused row, so
    // callers test it before they call talkName.
    auto talkUsable = [&](int id, const std::string& what) {
        if (!inRange(id, static_cast<int>(tables.talkNames.size()))) {
            Add(key, row, column, what + " " + std::to_string(id) + " has no row in the talk table");
            return false;
        }
        if (tables.talkNames[static_cast<std::size_t>(id)] == TableSummary::kUnusedTalk) {
            Add(key, row, column, what + " " + std::to_string(id) + " is an unused talk row");
            return false;
        }
        return true;
    };
    auto talkName = [&](int id) { return tables.talkNames[static_cast<std::size_t>(id)]; };
    const int cellLine = content::MapDataLoader::LineOf(row, column);
    switch (cell.fieldType) {
        case 1:
            // A monster not seen before starts at 0, and the highest kind wins: placed as kind 1
            // on one floor and 3 on another, it ends at 3. This runs before the range checks, so
            // even a cell with a bad id is noted.
            battleKinds[cell.eventID] = std::max(battleKinds[cell.eventID], cell.eventEffect);
            if (!inRange(cell.eventID, tables.monsters))
                Add(key, row, column, "monster " + std::to_string(cell.eventID) + " has no row in the monster table");
            if (cell.eventEffect < 0 || cell.eventEffect > 3)
                Add(key, row, column, "battle kind " + std::to_string(cell.eventEffect) + " is outside 0 to 3");
            // From kind 2 up the cell is a boss, and its one event id serves both as the monster
            // and as the talk row of its story. The id must therefore fit both tables.
            if (cell.eventEffect >= 2 && talkUsable(cell.eventID, "boss story (talk id)"))
                bossStories.insert(talkName(cell.eventID));
            break;
        case 2: {
            const int effect = cell.eventEffect;
            // The effect picks the table that the id points into: 0 battle items, 1 field items, 2
            // and 3 action cards.
            if (effect == 0 && !inRange(cell.eventID, tables.battleItems))
                Add(key, row, column, "battle item " + std::to_string(cell.eventID) + " does not exist");
            else if (effect == 1 && !inRange(cell.eventID, tables.fieldItems))
                Add(key, row, column, "field item " + std::to_string(cell.eventID) + " does not exist");
            else if ((effect == 2 || effect == 3) && !inRange(cell.eventID, tables.actionCards))
                Add(key, row, column, "action card " + std::to_string(cell.eventID) + " does not exist");
            break;
        }
        case 3:
        case 4: {
            // Type 3 runs kinds 0 to 3 and type 4 kinds 0 to 5. The face is compared only once the
            // kind is valid, so a bad kind gives one problem instead of two.
            const int kinds = cell.fieldType == 3 ? 4 : 6;
            if (!inRange(cell.eventEffect, kinds))
                Add(key, row, column, "kind " + std::to_string(cell.eventEffect) + " is not one the card can run");
            else if (cell.eventID != cell.eventEffect)
                Add(key, row, column, "face " + std::to_string(cell.eventID) + " differs from the effect " +
                                          std::to_string(cell.eventEffect) + " that runs");
            break;
        }
        case 6:
            if (talkUsable(cell.eventID, "talk id")) eventStories.insert(talkName(cell.eventID));
            for (int reserved : kReservedFlags)
                if (cell.eventID == reserved)
                    Add(key, row, column, "talk id " + std::to_string(reserved) + " is a flag of the offering altar");
            break;
        case 7:
            // Stairs keep the party's row and column: stairs up at row 12, column 3 of floor 1
            // need a free cell at row 12, column 3 of floor 2.
            CheckLanding({key.first, key.second + 1}, row, column, FileOf(key), cellLine, "stairs up");
            break;
        case 8:
            CheckLanding({key.first, key.second - 1}, row, column, FileOf(key), cellLine, "stairs down");
            break;
        case 10:
            // For a warp the event id picks the dungeon and the effect is the floor number. Row
            // and column carry over as with stairs.
            CheckLanding({WarpTarget(cell.eventID), cell.eventEffect}, row, column, FileOf(key), cellLine,
                         "warp " + std::to_string(cell.eventID));
            break;
        default:
            if (cell.fieldType < 0 || cell.fieldType > kMaxFieldType)
                Add(key, row, column, "field type " + std::to_string(cell.fieldType) + " is outside 0 to 10");
    }
}

// Rows form a ring, so the last row leads to row 0.
void MapCheck::CheckDeadEnds(const FloorKey& key, const Floor& floor) {
    const int rows = static_cast<int>(floor.size());
    for (int row = 0; row < rows; ++row) {
        const auto& here = floor[static_cast<std::size_t>(row)];
        const auto& next = floor[static_cast<std::size_t>((row + 1) % rows)];
        for (int column = 0; column < content::MapDataLoader::kColumns; ++column) {
            if (here[static_cast<std::size_t>(column)].fieldType == kWall) continue;
            bool way = false;
            // From a cell the party can go straight on or one column to either side. Steps over
            // the edge do not count, so column 0 has only columns 0 and 1 ahead of it.
            for (int step = column - 1; step <= column + 1; ++step)
                way = way || (step >= 0 && step < content::MapDataLoader::kColumns &&
                              next[static_cast<std::size_t>(step)].fieldType != kWall);
            if (!way) Add(key, row, column, "dead end: the three cells ahead are walls");
        }
    }
}

// Row and column are the place on the target floor, while file and line name the source to blame,
// such as the map holding the stairs. The row is tested against the target's length, but the
// column is not, so callers must pass one inside the map.
void MapCheck::CheckLanding(const FloorKey& target, int row, int column, const std::string& file, int line,
                            const std::string& what) {
    const std::string place = target.first + " floor " + std::to_string(target.second);
    const auto found = floors.find(target);
    if (found == floors.end()) {
        // Not being in the loaded floors is not enough to say a map is missing, so the file itself
        // is looked for.
        if (!std::filesystem::exists(FileOf(target)))
            problems.Add(file, line, what + " leads to " + place + ", which has no map");
        return;  // a floor that exists but is broken has its own problems
    }
    const Floor& floor = found->second;
    // The landing is noted before it is tested, so the list can hold places outside the floor or
    // on a wall. CheckReachable filters them out.
    arrivals[target].push_back({row, column});
    if (row >= static_cast<int>(floor.size()))
        problems.Add(file, line, what + " lands on row " + std::to_string(row) + " of " + place + ", which has only " +
                                     std::to_string(floor.size()) + " rows");
    else if (floor[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].fieldType == kWall)
        problems.Add(file, line, what + " lands on a wall at row " + std::to_string(row) + ", column " +
                                     std::to_string(column) + " of " + place);
}

// Walls can cut a floor into parts; every way off the floor and every boss must lie in the
// part that some arrival reaches, walking the ring of rows from there.
void MapCheck::CheckReachable(const FloorKey& key, const Floor& floor) {
    // This is a breadth-first walk that starts from all usable arrivals at once, so a cell counts
    // as reached if any one of them leads to it.
    const int rows = static_cast<int>(floor.size());
    auto wall = [&](int row, int column) {
        return floor[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].fieldType == kWall;
    };
    std::set<std::pair<int, int>> seen;
    std::deque<std::pair<int, int>> open;
    // The row test must come first, because wall() indexes the floor directly. Inserting into the
    // seen set also drops places where several stairs or warps land.
    for (const auto& place : arrivals[key])
        if (place.first < rows && !wall(place.first, place.second) && seen.insert(place).second) open.push_back(place);
    // Without a usable arrival every exit and boss would be unreachable, so one problem for the
    // whole floor replaces the long list.
    if (open.empty()) {
        problems.Add(FileOf(key), 0, "no start, stairs or warp leads onto this floor");
        return;
    }
    while (!open.empty()) {
        const auto [row, column] = open.front();
        open.pop_front();
        // The walk only goes forward, one row at a time, and the last row leads back to row 0. A
        // cell behind an arrival is thus reached by going round the ring. Each cell enters the
        // queue once, which is what ends the loop.
        const int next = (row + 1) % rows;
        for (int step = column - 1; step <= column + 1; ++step)
            if (step >= 0 && step < content::MapDataLoader::kColumns && !wall(next, step) && seen.insert({next, step}).second)
                open.push_back({next, step});
    }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < content::MapDataLoader::kColumns; ++column) {
            const content::FieldData& cell = floor[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            // Types 7 to 10 are stairs up, stairs down, the escape card and the warp, all of them
            // ways off the floor.
            const bool exit = cell.fieldType >= 7 && cell.fieldType <= 10;
            const bool boss = cell.fieldType == 1 && cell.eventEffect >= 2;
            if ((exit || boss) && !seen.count({row, column}))
                Add(key, row, column, std::string(boss ? "boss" : "exit") + " cannot be reached from any arrival on this floor");
        }
}

// The first story battle and the last boss are what the story hangs on.
void MapCheck::CheckLastBosses() {
    for (int monster : {0, 81}) {
        const auto found = battleKinds.find(monster);
        // Uses find so that asking about an absent monster adds no entry. Being placed only as
        // kind 0 or 1 counts the same as not being placed at all.
        if (found == battleKinds.end() || found->second < 2)
            problems.Add((resources.Root() / "CSV" / "MapData").string(), 0,
                         "monster " + std::to_string(monster) + " is on no floor as a boss (battle kind 2 or 3)");
    }
}

void MapCheck::CheckEntries() {
    for (const Entry& entry : kEntries) {
        const FloorKey key{entry.key, entry.floor};
        CheckLanding(key, entry.row, entry.column, FileOf(key), 0, std::string("the start of ") + entry.what);
    }
}

}  // namespace content_check
