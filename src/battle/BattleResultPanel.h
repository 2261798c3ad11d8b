#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "battle/BattleRules.h"
#include "content/CardKind.h"
#include "content/VictoryBonus.h"
#include "platform/Component.h"

namespace audio {
class SoundManager;
}
namespace platform {
class Image;
class Node;
class Slider;
class Text;
}  // namespace platform
namespace state {
class GameData;
class PlayerData;
}  // namespace state

namespace cards {
class TreasureInfoPanel;
}

namespace battle {

class BattleMonster;
class BonusText;

// The victory panel: the bonuses one by one, then experience and fragments counted up by the
// multiplier, then the level-up. The rewards were granted before it opened, so its bars show
// the run after the reward.
class BattleResultPanel : public platform::Component {
public:
    using BonusLineTemplate = std::function<BonusText&(platform::Node& parent)>;
    // Fragment icons: 0 火, 1 水, 2 土, 3 風.
    static const std::array<std::string, 4> kElementSprites;

    void OnEnable() override;

    void GetEnemiesData(const BattleMonster& monster);
    void ElementLoad(content::Element elementType, int rank);
    void ShowDrop();
    platform::Sequence ResultShow();
    void BonusCreate(content::VictoryBonus earned);
    void ExpCalc();
    void DropCheck();
    void BattleTreasureOn();
    // After the captured card is taken or let go: back to the field, or on to the ending.
    void BackFieldScene();

    static constexpr const char* kEndingKey = "エンディング";

    content::EarnedBonuses bonus;
    int baseExp = 0;
    int totalExp = 0;
    int baseElementNum = 0;
    int totalElementNum = 0;
    std::optional<content::CardKind> dropItemType;  // none: the battle drops nothing
    int dropItemID = 0;
    bool levelUp = false;
    std::array<std::string, 4> elementSprite = kElementSprites;

    platform::Node* resultArea = nullptr;
    BonusLineTemplate bonusResultText;
    platform::Text* expText = nullptr;
    platform::Image* elementIcon = nullptr;
    platform::Text* elementNumText = nullptr;
    platform::Node* dropItemObj = nullptr;
    platform::Image* dropItemImage = nullptr;
    platform::Node* levelUpPanel = nullptr;
    platform::Text* levelText = nullptr;
    platform::Slider* expSlider = nullptr;
    platform::Text* expBarText = nullptr;
    platform::Slider* hpSlider = nullptr;
    platform::Text* hpText = nullptr;
    cards::TreasureInfoPanel* battleTreasureInfoPanel = nullptr;

    state::PlayerData* playerData = nullptr;
    state::GameData* gameData = nullptr;
    audio::SoundManager* soundManager = nullptr;

private:
    void PlayBonusCue();
    bool opened = false;
};

}  // namespace battle
