#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/BattleCard.h"
#include "platform/Component.h"
#include "platform/Vec.h"
#include "state/SavedRecord.h"

namespace state {

class GameData;
struct BaseCardData;

// The run: the party between and during expeditions. Every screen reads and changes it
// directly; a new game or a loaded slot rebuilds it from the profile.
class PlayerData : public platform::Component {
public:
    static constexpr int kConditionCount = 7;
    // The experience table covers levels 0 to 99; the level never goes past the last entry.
    static constexpr int kMaxLevel = state::kMaxLevel;

    static PlayerData* instancePD;

    ~PlayerData() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int level = 0;
    int maxHP = 0;
    int hp = 0;
    int hpBonus = 0;
    int maxExp = 0;
    int exp = 0;
    // 0 darkness, 1 poison, 2 paralysis, 3 weakness, 4 bleeding, 5 battle bonus, 6 none.
    std::array<int, kConditionCount> conditionList{};
    int fireElement = 0;
    int waterElement = 0;
    int earthElement = 0;
    int windElement = 0;
    int removeStone = 0;
    std::string dungeonName;
    int dungeonFloor = 0;
    int playerPosX = 0;
    int playerPosY = 0;
    platform::Vec2 selectFieldCardPos;
    int deckMaxNum = 0;
    int deckCost = 0;
    std::vector<std::unique_ptr<content::BattleCard>> battleDeck;
    std::vector<std::unique_ptr<content::BattleCard>> repositoryList;
    int id = 0;
    std::string eventKey;
    // Set when the party leaves a lost battle for the camp, which says so once on arrival. Not
    // saved: a game loaded later has nothing to tell.
    bool defeatToTell = false;
    static constexpr const char* kDefeatNotice = "戦いに敗れ、ベースキャンプに戻った。";
    int effectType = 0;
    std::array<int, 100> expTable{};

    int HP() const { return hp; }
    // Capped at maxHP; a negative value is kept as it is.
    void HP(int value);
    int EXP() const { return exp; }
    // Reaching maxExp raises the level by one at most per write; at the top level the
    // experience stops at maxExp.
    void EXP(int value);
    void PlayerPosX(int column);

    void NewGameData();
    void LoadSelectSaveData();
    void LoadStatus();
    void LoadDeck();
    void DeckCardCreate();
    void RepositoryCardCreate();
    void UpdateConsitions();
    void LoadMaterial();
    void SetParam();
    void Cure();
    void DeckCostCheck();
    void SetCardBaseData();
    // The deck rule: after DeckCostCheck, the card may join while the cost stays within deckMaxNum.
    bool CanJoinDeck(const content::BattleCard& card);
    // What a greyed-out デッキへ says when CanJoinDeck refuses.
    static constexpr const char* kDeckCostShort = "デッキコストが足りません";

    nlohmann::ordered_json StateJson() const;

    // Looked up at start; tests that build the service by hand may set it.
    GameData* gameData = nullptr;

private:
    void LookUpServices();
    void RegisterAutomation();
    void UnregisterAutomation();
    std::unique_ptr<content::BattleCard> CreateCard(const BaseCardData& record) const;
    void CreateCards(const std::vector<BaseCardData>& records, std::vector<std::unique_ptr<content::BattleCard>>& target);
    int DeckBonus() const;
};

}  // namespace state
