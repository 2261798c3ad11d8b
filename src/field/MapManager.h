#pragma once

#include <string>
#include <vector>

#include "content/MapDataLoader.h"
#include "platform/Component.h"

namespace audio {
class MusicManager;
}
namespace cards {
class CardInfoPanel;
class DeckListPanel;
}
namespace content {
class BattleCard;
}
namespace platform {
class Image;
class Node;
class Text;
}  // namespace platform
namespace state {
class PlayerData;
}

namespace field {

class MoveManager;

// The floor map of the field screen, the floor's name and picture, and the field's music.
class MapManager : public platform::Component {
public:
    void Start() override;

    // Loads the floor of the run's dungeon and floor. A missing or broken floor throws
    // platform::ContentError naming the file and line, before anything of the screen is used.
    void MapDataCreate(platform::Engine& engine);
    void SetMapName();
    std::string MapNameConvert(const std::string& _dungeonName);
    void ShowCardInfo(content::BattleCard& _battleCard);
    void ShowDeck();

    void FieldMusicOn();
    void FieldMusicFadeOut();
    void TanuTengMusicOn();
    void MichaelMusicOn();
    void RainyMusicOn();
    void YukidokeMusicOn();
    void LastBattleMusicOn();

    std::vector<content::MapDataLoader::Row> map;
    int h = 0;

    platform::Text* mapNameText = nullptr;
    platform::Text* floorNumText = nullptr;
    // The floor-name banner shows the same two names.
    platform::Text* bannerNameText = nullptr;
    platform::Text* bannerFloorText = nullptr;
    platform::Image* backGroundImage = nullptr;
    platform::Node* returnButton = nullptr;
    cards::DeckListPanel* deckListPanel = nullptr;
    cards::CardInfoPanel* cardInfoPanel = nullptr;

    state::PlayerData* playerData = nullptr;
    audio::MusicManager* musicManager = nullptr;

private:
    template <class Cue>
    void Music(Cue cue);
};

// The ids a floor's cells name must be rows of their tables (monsters, talks, treasure
// cards); the first one that is not throws platform::ContentError "file:line: ...".
void CheckMapCells(const std::vector<content::MapDataLoader::Row>& rows, const std::string& fileName);

}  // namespace field
