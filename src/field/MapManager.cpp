/*
 * Reads the floor of the current run into rows of cells, refuses it when a cell names a monster,
 * talk or card that has no row, and shows the floor's name, picture and music. MapDataCreate has
 * to run before MoveManager starts, because that class walks over map and h. Start works from the
 * run in PlayerData and does not touch the map. The card panels and music calls are thin forwards
 * that do nothing when their target is absent.
 */
#include "field/MapManager.h"

#include "audio/MusicManager.h"
#include "cards/CardInfoPanel.h"
#include "cards/DeckListPanel.h"
#include "content/ActionCardDatabase.h"
#include "content/BattleItemCardDatabase.h"
#include "content/FieldItemCardDatabase.h"
#include "content/MonsterDatabase.h"
#include "content/TalkDatabase.h"
#include "field/FieldTables.h"
#include "field/MoveManager.h"
#include "platform/ContentError.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/PlayerData.h"

namespace field {

namespace {

bool InTable(int id, std::size_t size) { return id >= 0 && static_cast<std::size_t>(id) < size; }

// A table that is not loaded counts as empty, so ids into it are reported as missing instead of
// being read through a null pointer.
template <class Table>
std::size_t SizeOf(const Table* table) {
    return table ? table->cards.size() : 0;
}

// What a cell names that is not there, or an empty text.
std::string MissingRow(const content::FieldData& cell) {
    const auto* monsters = content::MonsterDatabase::instance;
    const auto* talks = content::TalkDatabase::instance;
    const std::size_t monsterCount = monsters ? monsters->monsters.size() : 0;
    const std::size_t talkCount = talks ? talks->talk.size() : 0;
    const std::string id = std::to_string(cell.eventID);
    switch (cell.fieldType) {
        case kMonster:
            if (!InTable(cell.eventID, monsterCount)) return "monster " + id + " is not in the monster table";
            // From effect 2 on, the monster's id is also the talk that MoveManager::Event can open
            // before the battle, so a boss with id 7 needs a row 7 in both tables.
            if (cell.eventEffect >= 2 && !InTable(cell.eventID, talkCount)) return "boss story " + id + " is not in the talk table";
            return "";
        case kEvent: return InTable(cell.eventID, talkCount) ? "" : "talk " + id + " is not in the talk table";
        case kTreasure:
            // The effect decides which card table the id belongs to; with an effect outside 0 to 3
            // the id is not checked.
            switch (cell.eventEffect) {
                case 0:
                    return InTable(cell.eventID, SizeOf(content::BattleItemCardDatabase::instance))
                               ? ""
                               : "battle item " + id + " is not in its table";
                case 1:
                    return InTable(cell.eventID, SizeOf(content::FieldItemCardDatabase::instance))
                               ? ""
                               : "field item " + id + " is not in its table";
                case 2:
                case 3:
                    return InTable(cell.eventID, SizeOf(content::ActionCardDatabase::instance))
                               ? ""
                               : "action card " + id + " is not in its table";
                default: return "";
            }
        default: return "";
    }
}

}  // namespace

// Goes through the rows in order and through the columns within each, so the first bad cell in
// that order is the one reported.
void CheckMapCells(const std::vector<content::MapDataLoader::Row>& rows, const std::string& fileName) {
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (int column = 0; column < content::MapDataLoader::kColumns; ++column) {
            const std::string missing = MissingRow(rows[row][static_cast<std::size_t>(column)]);
            if (!missing.empty())
                throw platform::ContentError(fileName + ":" +
                                             std::to_string(content::MapDataLoader::LineOf(static_cast<int>(row), column)) +
                                             ": " + missing);
        }
}

void MapManager::MapDataCreate(platform::Engine& engine) {
    playerData = state::PlayerData::instancePD;
    const std::string path =
        content::MapDataLoader::ResourcePath(playerData ? playerData->dungeonName : std::string(), playerData ? playerData->dungeonFloor : 0);
    const std::string fileName = engine.resources().TextFile(path).string();
    const auto text = engine.resources().LoadText(path);
    if (!text) throw platform::ContentError(fileName + ": missing (the floor " + path + " is not there)");
    map = content::MapDataLoader::Load(*text, fileName);
    CheckMapCells(map, fileName);
    // The last row's index, not the row count: 30 rows give 29, and NextRow turns the row after 29
    // into 0.
    h = static_cast<int>(map.size()) - 1;
}

void MapManager::Start() {
    playerData = state::PlayerData::instancePD;
    musicManager = audio::MusicManager::instanceMM;
    FieldMusicOn();
    SetMapName();
    // The conditional yields a temporary copy, which the const reference keeps alive to the end of
    // the method. Without a run the name is empty, so the button is shown.
    const std::string& dungeon = playerData ? playerData->dungeonName : std::string();
    if (returnButton) returnButton->SetActive(dungeon != "First" && dungeon != "Hijiri");
}

void MapManager::SetMapName() {
    if (!playerData) return;
    // This calls the member, not the free function, so setting the name also switches the
    // background picture.
    mapNameText->text = MapNameConvert(playerData->dungeonName);
    floorNumText->text = std::to_string(playerData->dungeonFloor) + "F";
    if (bannerNameText) bannerNameText->text = mapNameText->text;
    if (bannerFloorText) bannerFloorText->text = floorNumText->text;
}

// The picture follows the run's dungeon, while the returned name follows the argument.
std::string MapManager::MapNameConvert(const std::string& _dungeonName) {
    if (backGroundImage && playerData) backGroundImage->sprite = "Map/" + playerData->dungeonName;
    // The qualifier is needed: without it the member would call itself without end.
    return field::MapNameConvert(_dungeonName);
}

void MapManager::ShowCardInfo(content::BattleCard& _battleCard) {
    if (cardInfoPanel) cardInfoPanel->LoadCardData(_battleCard);
}

void MapManager::ShowDeck() {
    if (deckListPanel) deckListPanel->Open();
}

template <class Cue>
void MapManager::Music(Cue cue) {
    // Start may have found no music manager yet, so a null pointer is looked up again at each cue;
    // if there is still none, the cue is dropped.
    if (!musicManager) musicManager = audio::MusicManager::instanceMM;
    if (musicManager) cue(*musicManager);
}

void MapManager::FieldMusicOn() {
    Music([this](audio::MusicManager& m) { m.FieldMusic(playerData ? playerData->dungeonName : std::string()); });
}
void MapManager::FieldMusicFadeOut() {
    Music([](audio::MusicManager& m) { m.FadeOutMusicF(); });
}
// Unlike FieldMusicOn, this cue and the ones below read nothing from the run, so they do not
// depend on playerData being set.
void MapManager::TanuTengMusicOn() {
    Music([](audio::MusicManager& m) { m.TanuTengMusic(); });
}
void MapManager::MichaelMusicOn() {
    Music([](audio::MusicManager& m) { m.MichaelMusic(); });
}
void MapManager::RainyMusicOn() {
    Music([](audio::MusicManager& m) { m.RainyMusic(); });
}
void MapManager::YukidokeMusicOn() {
    Music([](audio::MusicManager& m) { m.YukidokeMusic(); });
}
void MapManager::LastBattleMusicOn() {
    Music([](audio::MusicManager& m) { m.LastBattle(); });
}

}  // namespace field
