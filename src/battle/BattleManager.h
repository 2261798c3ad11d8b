#pragma once

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/BattleRules.h"
#include "content/BattleCard.h"
#include "content/Condition.h"
#include "content/VictoryBonus.h"
#include "platform/Component.h"
#include "settings/PlayerSettings.h"

namespace audio {
class MusicManager;
class SoundManager;
}  // namespace audio
namespace cards {
class CardInfoPanel;
class DeckListPanel;
}  // namespace cards
namespace content {
class MonsterDatabase;
}
namespace platform {
class Animator;
class Image;
class LayoutGroup;
class Node;
class Slider;
class Text;
}  // namespace platform
namespace state {
class GameData;
class PlayerData;
}  // namespace state

namespace services {
class Advertising;
}

namespace battle {

class AttackEffectScript;
class BattleCardObj;
class BattleImpact;
class BattleMonster;
class BattleResultPanel;
class CardAreaSpaceAdjustment;
class ConditionObj;

// The controller of the battle screen. A battle works on its own copies of the party's HP,
// condition counters and deck; the run state is only read until the monster is defeated.
// The opening and each turn are one sequence apiece (Opening, Turn), which wait on the clips
// they start. At the player's battle speed every wait and animation of a turn runs that much
// faster; nothing is skipped, so every hit, sound and banner comes in the same order.
class BattleManager : public platform::Component {
public:
    static constexpr int kConditionSlots = static_cast<int>(content::kConditions.size());
    static constexpr int kCaptureGatedMonster = 81;

    // Builds an effect into `parent` (where it shows) and returns it.
    using EffectTemplate = std::function<AttackEffectScript&(platform::Node& parent)>;
    using CardTemplate = std::function<BattleCardObj&(platform::Node& parent)>;

    void Start() override;
    void OnDestroy() override;

    // Setup.
    void PlayerDataSet();
    void BattleMusicSelect();
    void CreateHandCard();
    void MonsterAppear();
    void StatusCalc();
    void AllSelect();
    void AllRemove();

    // The turn: 攻撃！ plays the selected cards, the monster acts, the next turn draws the hand.
    void AttackStart();
    platform::Sequence Turn();
    platform::Sequence PlayerAction();
    platform::Sequence SupportAction();
    platform::Sequence Hit();
    AttackEffectScript& AttackCreate(content::BattleCard& card);
    bool CriticalCalc(content::Element cardElement) const;
    bool RegistCalc(content::Element cardElement) const;
    void DestroyAttackedCard();
    bool MonsterSurvives() const;
    platform::Sequence EnemyAction();
    void PoisonCheck();
    platform::Sequence NextTurn();
    platform::Sequence DrawHand();
    void GameOver();

    // The ways out.
    void BattleRetry();
    void TitleBack();
    void ReturnBase();
    // The game-over panel's way home: the camp tells the party it lost.
    void ReturnBaseDefeated();
    void ShowReturnPanel();
    void CloseReturnPanel();
    void QuickReturn();
    void ShowDeck();
    void ShowCardInfo(content::BattleCard& card);

    // Victory.
    platform::Sequence Victory();
    void DeadlyCheck();
    void EnemyDead();
    bool ExpCalc();
    void DropCalc();
    void BattleResultShow();
    void ReturnHand();

    // Properties: setting one refreshes its display.
    void SetHP(int value);
    void SetEXP(int value);
    void SetAttack(int value);
    void SetGuard(int value);
    void SetHeal(int value);
    void AttackSupport(int value);
    void GuardSupport(int value);

    // The hand cards in hand order (the cards standing in the hand area).
    std::vector<BattleCardObj*> HandCards() const;
    int ConditionTurn(content::Condition condition) const;
    nlohmann::ordered_json StateJson() const;

    state::PlayerData* playerData = nullptr;
    state::GameData* gameData = nullptr;
    audio::MusicManager* musicManager = nullptr;
    audio::SoundManager* soundManager = nullptr;
    content::MonsterDatabase* monsterDatabase = nullptr;
    services::Advertising* advertising = nullptr;

    int charaLevel = 0;
    int hp = 0;
    int maxHP = 0;
    int exp = 0;
    int maxExp = 0;
    int attack = 0;
    int guard = 0;
    int heal = 0;
    int attackSupport = 0;
    int guardSupport = 0;
    float attackSupportRatio = 1;
    float guardSupportRatio = 1;
    int capture = 0;
    content::EarnedBonuses bonus;
    int battleTurn = 0;
    float bonusRatio = 1;
    std::array<ConditionObj*, kConditionSlots> conditionObj{};
    std::vector<std::unique_ptr<content::BattleCard>> battleDeck;
    std::vector<BattleCardObj*> tmpAttackedCards;
    BattleCardObj* attackCard = nullptr;
    content::BattleCard* attackedBattleCard = nullptr;
    bool battleEnd = false;
    // The player's battle speed (1, 2 or 4), fixed for the battle when the screen is built.
    float speed = static_cast<float>(settings::PlayerSettings::BattleSpeed());
    // A wait of the timing table at this battle's speed.
    float Paced(float seconds) const { return seconds / speed; }
    // True once a won battle has handed its deck back to the run (the result panel opens);
    // until then the run's lists are not the battle's, so nothing may change them.
    bool deckWrittenBack = false;
    bool showStatus = true;
    bool selectPhase = true;

    // The screen, set up by its template.
    platform::Node* playerImage = nullptr;
    platform::Text* levelText = nullptr;
    platform::Text* hpText = nullptr;
    platform::Slider* hpSlider = nullptr;
    platform::Text* expText = nullptr;
    platform::Slider* expSlider = nullptr;
    platform::Text* attackText = nullptr;
    platform::Text* guardText = nullptr;
    platform::Text* healText = nullptr;
    CardTemplate cardObj;
    platform::Node* handArea = nullptr;
    platform::Node* attackCards = nullptr;
    platform::LayoutGroup* attackCardsLayout = nullptr;
    CardAreaSpaceAdjustment* handCardsAjuster = nullptr;
    platform::Node* buttonArea = nullptr;
    platform::Node* enemyView = nullptr;
    platform::Node* enemyImage = nullptr;
    BattleMonster* battleMonster = nullptr;
    BattleImpact* impact = nullptr;  // flashes and shakes, drawn and never waited for
    BattleResultPanel* battleResultPanel = nullptr;
    platform::Node* playerActionPanel = nullptr;
    platform::Node* enemyActionPanel = nullptr;
    platform::Animator* alertAnimator = nullptr;  // the warning that opens the battle
    EffectTemplate healEffectObj;
    EffectTemplate guardEffectObj;
    EffectTemplate enemyAttackEffectObj;
    EffectTemplate enemyHealEffectObj;
    std::array<EffectTemplate, 5> attackEffects;
    cards::CardInfoPanel* cardInfoPanel = nullptr;
    cards::DeckListPanel* deckListPanel = nullptr;
    platform::Node* turnPanel = nullptr;
    platform::Text* turnText = nullptr;
    platform::Image* backGroundImage = nullptr;
    platform::Node* gameOverPanel = nullptr;
    platform::Node* poisonAlert = nullptr;
    platform::Node* returnPanel = nullptr;
    platform::Node* returnButton = nullptr;

private:
    platform::Sequence Opening();
    void PutUpSelectedCards();
    void StandInHandOrder();
    void LookUpServices();
    void RefreshHP();
    void RefreshEXP();
    void SortHand();
    void RetireFromDeck(content::BattleCard& card);
    void TickCoolTimes();
    void ShowInterstitial();
    void RegisterAutomation();
    int AttackAreaCount() const;

    // Cards used up in this battle: gone from the deck, kept alive for their hidden hand objects.
    std::vector<std::unique_ptr<content::BattleCard>> usedUpCards;
    bool automationRegistered = false;
};

}  // namespace battle
