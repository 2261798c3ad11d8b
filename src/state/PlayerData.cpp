/*
 * Holds the state of the current run and rebuilds it from the profile in GameData. Saved card
 * records pass through CreateCards and CreateCard, which turn a usable record into a clone of its
 * table row. The level has to be set before the cards are built, because weapons copy it, and the
 * deck cost is added up after them. Only the instance that claims instancePD publishes its level
 * and offers its operations to the engine's automation. SetCardBaseData goes the other way and
 * hands the live cards to GameData.
 */
#include "state/PlayerData.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "content/GameSettings.h"
#include "content/ObjectExtension.h"
#include "content/OptionDatabase.h"
#include "content/RunLevelSource.h"
#include "content/TableCards.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "state/GameData.h"

namespace state {

PlayerData* PlayerData::instancePD = nullptr;

namespace {

// RegisterAutomation pairs these names with its callbacks by index, so both lists need the same
// order and length.
const char* const kOperations[] = {"NewGameData", "LoadSelectSaveData", "LoadStatus", "LoadDeck",
                                   "DeckCardCreate", "RepositoryCardCreate", "UpdateConsitions",
                                   "LoadMaterial", "SetParam", "Cure", "DeckCostCheck", "SetCardBaseData"};

}  // namespace

PlayerData::~PlayerData() {
    // The hook captures this, so it must not outlive the object. The comparison keeps an instance
    // that never won the claim from clearing the hook of the one that did.
    if (instancePD == this) content::RunLevelSource = nullptr;
    platform::ReleaseSingleInstance(instancePD, *this);
}

void PlayerData::Awake() {
    // An instance that loses the claim stops here: it installs no hook and registers nothing.
    if (!platform::ClaimSingleInstance(instancePD, *this)) return;
    expTable = content::GameSettings::Current().content.expTable;
    // The axe rule reads the party's level from here.
    content::RunLevelSource = [this] { return level; };
    RegisterAutomation();
}

void PlayerData::Start() {
    if (instancePD != this) return;
    LookUpServices();
}

void PlayerData::OnDestroy() {
    if (instancePD != this) return;
    UnregisterAutomation();
    content::RunLevelSource = nullptr;
    platform::ReleaseSingleInstance(instancePD, *this);
}

void PlayerData::LookUpServices() {
    // While gameData is null the deck bonus counts as 0, the card lists load empty and the
    // materials stay unchanged.
    gameData = GameData::instanceGD;
}

void PlayerData::RegisterAutomation() {
    auto& automation = engine().automation();
    automation.RegisterState("PlayerData", [this] { return StateJson(); });
    const std::vector<std::function<void()>> ops = {
        [this] { NewGameData(); },      [this] { LoadSelectSaveData(); },   [this] { LoadStatus(); },
        [this] { LoadDeck(); },         [this] { DeckCardCreate(); },       [this] { RepositoryCardCreate(); },
        [this] { UpdateConsitions(); }, [this] { LoadMaterial(); },         [this] { SetParam(); },
        [this] { Cure(); },             [this] { DeckCostCheck(); },        [this] { SetCardBaseData(); }};
    for (std::size_t i = 0; i < ops.size(); ++i)
        automation.RegisterOperation(std::string("PlayerData.") + kOperations[i], ops[i]);
}

void PlayerData::UnregisterAutomation() {
    auto& automation = engine().automation();
    automation.UnregisterState("PlayerData");
    for (const char* op : kOperations) automation.UnregisterOperation(std::string("PlayerData.") + op);
}

int PlayerData::DeckBonus() const { return gameData ? gameData->profile.deckBonus : 0; }

void PlayerData::HP(int value) { hp = std::min(value, maxHP); }

void PlayerData::EXP(int value) {
    if (value < maxExp) {
        exp = value;
    } else if (level >= kMaxLevel) {
        exp = maxExp;
    } else {
        // The remainder is taken from the old maxExp, which SetParam then replaces for the new
        // level. With maxExp 100, a value of 130 leaves exp at 30 and 100 leaves it at 0. hp is
        // not touched, so a level gained raises maxHP without healing.
        exp = value - maxExp;
        ++level;
        SetParam();
    }
}

void PlayerData::PlayerPosX(int column) {
    static constexpr float kColumnX[] = {-231, -115, 0, 115};
    playerPosX = column;
    // Columns 0 to 3 come from the table, so 1 gives -115. Any other number, negative ones
    // included, lands at 231, while playerPosX keeps the number as passed.
    float x = column >= 0 && column < 4 ? kColumnX[column] : 231;
    selectFieldCardPos = {x, 0};
}

// A level outside the table (a save edited by hand) reads the nearest entry.
void PlayerData::SetParam() {
    // Level 5 with hpBonus 2 gives 40 + 50 + 150 = 240. hp is left alone, so callers that want
    // full health copy maxHP afterwards.
    maxHP = hpBonus * 20 + level * 10 + 150;
    maxExp = expTable[static_cast<std::size_t>(std::clamp(level, 0, kMaxLevel))];
    deckMaxNum = level + DeckBonus();
}

void PlayerData::NewGameData() {
    // The level comes first because SetParam derives the limits from it, and hp can only be filled
    // once maxHP is known.
    level = 5;
    deckMaxNum = 5;
    eventKey = "目覚め";
    SetParam();
    exp = 0;
    hp = maxHP;
    DeckCardCreate();
    RepositoryCardCreate();
    DeckCostCheck();
    fireElement = waterElement = earthElement = windElement = 0;
    removeStone = 0;
}

void PlayerData::LoadSelectSaveData() {
    if (gameData) {
        level = gameData->profile.level;
        // Assigned directly and not through EXP, which would compare it with a maxExp not yet
        // worked out for this level and could raise the level.
        exp = gameData->profile.exp;
        hpBonus = gameData->profile.hpBonus;
    }
    SetParam();
    hp = maxHP;
    DeckCardCreate();
    RepositoryCardCreate();
    DeckCostCheck();
    LoadMaterial();
}

void PlayerData::LoadStatus() {
    // Same formulas as in SetParam, but maxExp stays as it is.
    maxHP = hpBonus * 20 + level * 10 + 150;
    hp = maxHP;
    deckMaxNum = level + DeckBonus();
}

void PlayerData::LoadDeck() {
    DeckCardCreate();
    RepositoryCardCreate();
}

void PlayerData::DeckCardCreate() {
    CreateCards(gameData ? gameData->deckList : std::vector<BaseCardData>{}, battleDeck);
}

void PlayerData::RepositoryCardCreate() {
    CreateCards(gameData ? gameData->repositoryList : std::vector<BaseCardData>{}, repositoryList);
}

// A record whose row is gone (a file edited by hand, a shorter table) or whose type is none of
// the five is left out instead of stopping the load, and so is a crystal with no row: the rest
// of the run still comes back.
void PlayerData::CreateCards(const std::vector<BaseCardData>& records,
                             std::vector<std::unique_ptr<content::BattleCard>>& target) {
    // Destroys the cards held so far, so pointers to them are invalid from here on.
    target.clear();
    for (const auto& record : records) {
        if (auto card = CreateCard(record)) target.push_back(std::move(card));
        else if (content::ParseCardKind(record.type))
            std::cerr << "saved " << record.type << " " << record.id << " has no table row; left out\n";
        else std::cerr << "saved card " << record.id << " has an unknown type \"" << record.type << "\"; left out\n";
    }
}

std::unique_ptr<content::BattleCard> PlayerData::CreateCard(const BaseCardData& record) const {
    using content::CardKind;
    const std::optional<CardKind> kind = content::ParseCardKind(record.type);
    if (!kind) return nullptr;
    const content::BattleCard* row = content::TableCard(*kind, record.id);
    if (!row) return nullptr;

    // The run's own level, uses and crystals go onto a clone, so the table row stays unchanged and
    // two records with the same id become separate cards.
    auto card = content::ObjectExtension::DeepClone(*row);
    card->deckInFlag = record.deckInFlag;
    // Weapons follow the run's level; what wears out keeps its uses.
    if (kind == CardKind::Action || kind == CardKind::Axe) card->cardLevel = level;
    if (kind == CardKind::Axe || content::FactsOf(*kind).item) card->useCount = record.useCount;
    for (int optionId : record.addOptionID) {
        if (!content::OptionDatabase::Find(optionId)) {
            std::cerr << "saved " << record.type << " " << record.id << ": crystal " << optionId
                      << " has no row in the crystal table; left out\n";
            continue;
        }
        // Appended to both lists, so options the clone brought from its row remain. A crystal
        // saved twice is added twice.
        card->optionList.push_back(optionId);
        card->addOptionID.push_back(optionId);
    }
    // Comes last because it works from fields set above: an axe's rest time, for one, depends on
    // useCount.
    card->LoadCardLevel();
    return card;
}

void PlayerData::UpdateConsitions() {
    for (int& counter : conditionList)
        if (counter > 0) --counter;
}

void PlayerData::LoadMaterial() {
    if (!gameData) return;
    fireElement = gameData->profile.fire;
    waterElement = gameData->profile.water;
    earthElement = gameData->profile.earth;
    windElement = gameData->profile.wind;
    removeStone = gameData->profile.removeStone;
}

void PlayerData::Cure() {
    hp = maxHP;
    // Only the deck is restored; cards in repositoryList keep their turn and uses.
    for (auto& card : battleDeck) {
        card->turn = 0;
        if (card->cardType == content::CardKind::Axe) {
            card->useCount = 0;
            card->LoadCardLevel();  // its rest time grows with the uses, so it shrinks back with them
        }
    }
    conditionList.fill(0);
}

void PlayerData::DeckCostCheck() {
    deckCost = 0;
    for (const auto& card : battleDeck) deckCost += card->cardRank;
}

void PlayerData::SetCardBaseData() {
    if (gameData) gameData->CreateBaseCardData(battleDeck, repositoryList);
}

bool PlayerData::CanJoinDeck(const content::BattleCard& card) {
    // The deck can be changed directly from outside, so the sum is refreshed before the
    // comparison. With deckMaxNum 8 and a cost of 6, a card of rank 2 still joins and one of rank
    // 3 does not.
    DeckCostCheck();
    return deckCost + card.cardRank <= deckMaxNum;
}

namespace {

nlohmann::ordered_json CardJson(const content::BattleCard& card) {
    // ordered_json keeps insertion order, so these assignments also fix the order of the keys in
    // the output.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["id"] = card.id;
    j["cardType"] = std::string(content::CardKindText(card.cardType));
    j["cardName"] = card.cardName;
    j["cardLevel"] = card.cardLevel;
    j["cardRank"] = card.cardRank;
    j["elementType"] = content::ElementText(card.elementType);
    j["attack"] = card.attack;
    j["guard"] = card.guard;
    j["heal"] = card.heal;
    j["coolTime"] = card.coolTime;
    j["useCount"] = card.useCount;
    j["maxUseCount"] = card.maxUseCount;
    j["turn"] = card.turn;
    j["deckInFlag"] = card.deckInFlag;
    j["optionList"] = card.optionList;
    j["addOptionID"] = card.addOptionID;
    return j;
}

nlohmann::ordered_json CardsJson(const std::vector<std::unique_ptr<content::BattleCard>>& cards) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& card : cards) out.push_back(CardJson(*card));
    return out;
}

}  // namespace

nlohmann::ordered_json PlayerData::StateJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["level"] = level;
    j["maxHP"] = maxHP;
    j["hp"] = hp;
    j["hpBonus"] = hpBonus;
    j["maxExp"] = maxExp;
    j["exp"] = exp;
    j["conditionList"] = conditionList;
    j["fireElement"] = fireElement;
    j["waterElement"] = waterElement;
    j["earthElement"] = earthElement;
    j["windElement"] = windElement;
    j["removeStone"] = removeStone;
    j["dungeonName"] = dungeonName;
    j["dungeonFloor"] = dungeonFloor;
    j["playerPosX"] = playerPosX;
    j["playerPosY"] = playerPosY;
    j["selectFieldCardPos"] = {selectFieldCardPos.x, selectFieldCardPos.y};
    j["deckMaxNum"] = deckMaxNum;
    j["deckCost"] = deckCost;
    j["battleDeck"] = CardsJson(battleDeck);
    j["repositoryList"] = CardsJson(repositoryList);
    j["id"] = id;
    j["eventKey"] = eventKey;
    j["effectType"] = effectType;
    j["expTable"] = expTable;
    return j;
}

}  // namespace state
