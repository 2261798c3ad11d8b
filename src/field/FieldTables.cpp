/*
 * Answers the field's questions about dungeons, card faces, marker geometry, warps and departures
 * from constant tables. Dungeons are looked up by key, departures and warps by number, and card
 * faces by the field type of a map cell. Each lookup has a fallback for input outside its table,
 * so a bad number or name gives a default instead of a read past the end. The functions keep no
 * state between calls and can be called in any order.
 */
#include "field/FieldTables.h"

#include <algorithm>
#include <string_view>

namespace field {

namespace {

struct Dungeon {
    std::string_view key;
    std::string_view displayName;
    // Chance per floor: RandomRatioCheck multiplies it by the floor number, so 0 stays 0 on every
    // floor.
    float hiddenRate;
};

constexpr Dungeon kDungeons[] = {
    {"First", "？？？", 0},
    {"Sougen", "世界樹内部 草原", 0},
    {"Shinrin", "世界樹内部 森林", 0.04f},
    {"Sandou", "世界樹内部 山道", 0.04f},
    {"Sabaku", "世界樹内部 砂漠", 0.4f},
    {"Kaigan", "世界樹内部 海岸", 0.02f},
    {"Douketsu", "世界樹内部 洞穴", 0.07f},
    {"Iseki", "世界樹内部 遺跡", 0.04f},
    {"Yukiyama", "世界樹内部 雪山", 0.15f},
    {"Numachi", "世界樹内部 沼地", 0.03f},
    {"Akukan", "世界樹内部 亜空間", 0},
    {"Ryunosu", "世界樹内部 竜の巣", 0},
    {"Hijiri", "世界樹内部 聖の間", 0},
};
constexpr float kUnknownDungeonRate = 0.05f;
constexpr float kMaxHiddenRate = 0.5f;

const Dungeon* FindDungeon(const std::string& key) {
    for (const auto& dungeon : kDungeons)
        if (dungeon.key == key) return &dungeon;
    return nullptr;
}

// The position in this table is the dungeon number, so a row put in the middle would renumber
// those after it. Number 5, for example, is "Shinrin" floor 2, column 4, row 22. Each label has to
// end in "へ出発する", which DungeonNodeName cuts off by length.
constexpr Departure kDepartures[] = {
    {"草原へ出発する", "Sougen", 1, 2, 0},      {"森林へ出発する", "Shinrin", 1, 0, 0},
    {"山道へ出発する", "Sandou", 1, 2, 0},      {"砂漠へ出発する", "Sabaku", 1, 2, 0},
    {"海岸へ出発する", "Kaigan", 1, 4, 0},      {"森林2Fへ出発する", "Shinrin", 2, 4, 22},
    {"山道2Fへ出発する", "Sandou", 2, 4, 39},   {"砂漠2Fへ出発する", "Sabaku", 2, 2, 29},
    {"海岸2Fへ出発する", "Kaigan", 2, 0, 1},    {"洞穴へ出発する", "Douketsu", 1, 2, 0},
    {"遺跡へ出発する", "Iseki", 1, 4, 13},      {"雪山へ出発する", "Yukiyama", 1, 4, 17},
    {"沼地へ出発する", "Numachi", 1, 0, 20},    {"亜空間へ出発する", "Akukan", 1, 2, 0},
    {"竜の巣へ出発する", "Ryunosu", 1, 2, 1},      {"聖の間へ出発する", "Hijiri", 1, 2, 0},
    // The gods' floors, on the stairs' landings: a beaten god is not fought again to reach the next.
    {"亜空間2Fへ出発する", "Akukan", 2, 1, 13},  {"亜空間3Fへ出発する", "Akukan", 3, 2, 13},
};
constexpr Departure kHolyChamber{"聖の間へ出発する", "Hijiri", 1, 2, 0};

}  // namespace

std::string MapNameConvert(const std::string& dungeonName) {
    const Dungeon* dungeon = FindDungeon(dungeonName);
    return std::string(dungeon ? dungeon->displayName : "？？？");
}

// The cap takes effect on the deeper floors: "Sabaku" gives 0.4 on floor 1, while the 0.8 of floor
// 2 is cut to 0.5. A name not in the table uses 0.05, so its floor 3 gives 0.15.
float RandomRatioCheck(const std::string& dungeonName, int dungeonFloor) {
    const Dungeon* dungeon = FindDungeon(dungeonName);
    const float rate = dungeon ? dungeon->hiddenRate : kUnknownDungeonRate;
    return std::min(rate * static_cast<float>(dungeonFloor), kMaxHiddenRate);
}

// For a buff or trap eventID picks the name, and an id outside the list falls back to the general
// word.
std::string FieldTypeLabel(int fieldType, int eventID) {
    static constexpr const char* kBuffs[] = {"HP回復", "治癒", "向上心", "リセット"};
    static constexpr const char* kTraps[] = {"落とし穴", "毒矢", "麻痺罠", "虚弱罠", "出血罠", "暗闇罠"};
    switch (fieldType) {
        case kEmpty: return "";
        case kMonster: return "イマージュ";
        case kTreasure: return "宝箱";
        case kBuff: return eventID >= 0 && eventID < 4 ? kBuffs[eventID] : "バフ";
        case kTrap: return eventID >= 0 && eventID < 6 ? kTraps[eventID] : "トラップ";
        case kWall: return "進行不可";
        case kEvent: return "イベント";
        case kNextFloor: return "次の階層へ";
        case kPreviousFloor: return "前の階層へ";
        case kEscape: return "脱出";
        case kWarp: return "ワープ";
        default: return "？？？";
    }
}

platform::Color FieldTypeColor(int fieldType) {
    using platform::Color;
    switch (fieldType) {
        case kEmpty: return Color::Rgb255(255, 255, 255);
        case kMonster: return Color::Rgb255(253, 235, 199);
        case kTreasure: return Color::Rgb255(207, 185, 97);
        case kBuff: return Color::Rgb255(185, 105, 105);
        case kTrap: return Color::Rgb255(131, 105, 158);
        case kWall: return Color::Rgb255(85, 85, 85);
        case kEvent:
        case kNextFloor:
        case kPreviousFloor:
        case kEscape:
        case kWarp: return Color::Rgb255(88, 143, 169);
        default: return Color::Rgb255(164, 164, 164);
    }
}

std::string RankLetter(int rank) {
    static constexpr const char* kLetters[] = {"D", "D+", "C", "C+", "B", "B+", "A", "A+"};
    return rank >= 1 && rank <= 8 ? kLetters[rank - 1] : "S";
}

float MarkerX(int column) { return column >= 0 && column < kColumns ? kColumnX[static_cast<std::size_t>(column)] : 0; }

// The end columns get a narrower area, 228 against 340, because they have one neighbour within
// reach instead of two.
bool MoveAreaFor(int column, MoveArea& area) {
    static constexpr MoveArea kAreas[] = {{{228, 193}, {-165, -108}},
                                          {{340, 193}, {-109, -108}},
                                          {{340, 193}, {0, -108}},
                                          {{340, 193}, {109, -108}},
                                          {{228, 193}, {165, -108}}};
    if (column < 0 || column >= kColumns) return false;
    area = kAreas[column];
    return true;
}

std::array<float, 4> DarknessAlphas(bool darkness) {
    return darkness ? std::array<float, 4>{0.95f, 1, 1, 1} : std::array<float, 4>{0.25f, 0.5f, 0.75f, 0.9f};
}

// Numbers 9 to 15 name the same dungeons as in kDepartures, but the fallback differs: 16 leads to
// "Sougen" here, while DepartureFor(16) is "Akukan" floor 2.
std::string WarpTarget(int dungeonID) {
    static constexpr const char* kTargets[] = {"Douketsu", "Iseki", "Yukiyama", "Numachi", "Akukan", "Ryunosu", "Hijiri"};
    return dungeonID >= 9 && dungeonID <= 15 ? kTargets[dungeonID - 9] : "Sougen";
}

const Departure& DepartureFor(int dungeonID) {
    constexpr int count = static_cast<int>(std::size(kDepartures));
    return dungeonID >= 0 && dungeonID < count ? kDepartures[dungeonID] : kHolyChamber;
}

std::string DungeonNodeName(int dungeonID) {
    std::string label = DepartureFor(dungeonID).label;
    const std::string suffix = "へ出発する";
    // Both sizes are in bytes, so the cut falls on a character boundary as long as the label ends
    // in the suffix: number 5 leaves "森林2F".
    return label.substr(0, label.size() - suffix.size());
}

}  // namespace field
