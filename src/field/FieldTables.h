#pragma once

#include <array>
#include <string>

#include "platform/Vec.h"

namespace field {

// The field's fixed tables: dungeon names, card faces, geometry, warps and departures.
// They are data of the game, kept in one place so that the screen and the tests read them alike.

constexpr int kColumns = 5;
constexpr int kRowHolders = 6;

// Field types of a map cell.
enum FieldType {
    kEmpty = 0,
    kMonster = 1,
    kTreasure = 2,
    kBuff = 3,
    kTrap = 4,
    kWall = 5,
    kEvent = 6,
    kNextFloor = 7,
    kPreviousFloor = 8,
    kEscape = 9,
    kWarp = 10,
};
// The picture of a hidden card and of a type outside 0 to 10.
constexpr int kUnknownSprite = 11;

// "世界樹内部 草原" for "Sougen"; "？？？" for "First" and any name not in the table.
std::string MapNameConvert(const std::string& dungeonName);
// The chance that a card of this floor is hidden: the dungeon's rate times the floor, at most 0.5.
float RandomRatioCheck(const std::string& dungeonName, int dungeonFloor);

// The face of an open card by its type (and, for buffs and traps, the kind on its face).
std::string FieldTypeLabel(int fieldType, int eventID);
platform::Color FieldTypeColor(int fieldType);
// The rank letter of a monster rank: 1 "D" … 8 "A+", any other value "S".
std::string RankLetter(int rank);

// The card scale of each row holder, front row first.
constexpr std::array<float, kRowHolders> kRowScale{1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
// The card places of a row.
constexpr std::array<float, kColumns> kColumnX{-231, -115, 0, 115, 231};
constexpr float kMarkerY = -225;

struct MoveArea {
    platform::Vec2 size;
    platform::Vec2 position;
};
// Where the player marker stands for a column (x = 0 for a column outside 0 to 4).
float MarkerX(int column);
// The highlighted area over the reachable cards; false for a column outside 0 to 4 (unchanged).
bool MoveAreaFor(int column, MoveArea& area);
// Reach marker i is shown for the player's column and its two neighbours.
inline bool Reachable(int playerColumn, int column) { return playerColumn - 1 <= column && column <= playerColumn + 1; }

// The alpha of the four darkness overlays, nearest first.
std::array<float, 4> DarknessAlphas(bool darkness);

// The map row after `row` on a ring of rows 0..h.
inline int NextRow(int row, int h) { return row + 1 > h ? row + 1 - h - 1 : row + 1; }

// The dungeon a warp card leads to.
std::string WarpTarget(int dungeonID);

// What the dungeon panel writes into the run for a departure.
struct Departure {
    const char* label;        // "草原へ出発する"
    const char* dungeonName;  // "Sougen"
    int floor;
    int column;
    int row;
};
// The departure of dungeon number n; a number outside the table departs for "Hijiri".
const Departure& DepartureFor(int dungeonID);
// The node's name on the panel: its label without "へ出発する".
std::string DungeonNodeName(int dungeonID);

}  // namespace field
