#include "state/GameData.h"

#include <iostream>

#include "content/BattleCard.h"
#include "content/GameSettings.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "state/SaveClock.h"
#include "state/SavedRecord.h"

namespace state {

GameData* GameData::instanceGD = nullptr;

GameData::~GameData() { platform::ReleaseSingleInstance(instanceGD, *this); }

void GameData::Awake() {
    if (!platform::ClaimSingleInstance(instanceGD, *this)) return;
    ApplyInitialProfile();
    RegisterAutomation();
}

void GameData::Start() {
    if (instanceGD != this) return;
    UpdateSaveData();
    FirstDeck();
}

void GameData::OnDestroy() {
    if (instanceGD != this) return;
    auto& automation = engine().automation();
    automation.UnregisterState("GameData");
    for (int i = 0; i < kSlots; ++i) {
        automation.UnregisterOperation("GameData.DataLoad" + std::to_string(i));
    }
    automation.UnregisterOperation("GameData.UpdateSaveData");
    automation.UnregisterOperation("GameData.FirstDeck");
    platform::ReleaseSingleInstance(instanceGD, *this);
}

void GameData::ApplyInitialProfile() {
    const auto& settings = content::GameSettings::Current().content.initialProfile;
    monsterCount = settings.monsterCount;
    cardStack = settings.cardStack;
    cardLevel = settings.cardLevel;
    offerItemList = settings.offerItemList;
    eventFlagList = settings.eventFlagList;
    battleItemGetFlag = settings.battleItemGetFlag;
    fieldItemGetFlag = settings.fieldItemGetFlag;
    optionCount = settings.optionCount;
    offerPoint = settings.offerPoint;
    deckBonus = settings.deckBonus;
    removeStone = settings.removeStone;
    fire = settings.fire;
    water = settings.water;
    wind = settings.wind;
    earth = settings.earth;
}

void GameData::RegisterAutomation() {
    auto& automation = engine().automation();
    automation.RegisterState("GameData", [this] { return StateJson(); });
    automation.RegisterOperation("GameData.UpdateSaveData", [this] { UpdateSaveData(); });
    automation.RegisterOperation("GameData.FirstDeck", [this] { FirstDeck(); });
    for (int i = 0; i < kSlots; ++i) {
        automation.RegisterOperation("GameData.DataLoad" + std::to_string(i), [this, i] { DataLoad(i); });
    }
}

std::string GameData::SaveFileName() const {
    const auto& build = content::GameSettings::Current().build;
    return build.publisher + "." + build.product + ".savedata.json";
}

// Every slot record and card list must decode, so that a file that parses but holds garbage
// is treated like any other unreadable file instead of failing later in the middle of a load.
bool GameData::ValidateRecords(const SaveStore& candidate, std::string& error) {
    for (int i = 0; i < kSlots; ++i) {
        try {
            if (auto record = candidate.Get(PlayDataKey(i))) PlayDataFromJson(*record, PlayDataKey(i));
            for (const auto& key : {DeckListKey(i), RepositoryListKey(i)})
                if (auto list = candidate.GetList(key))
                    for (std::size_t n = 0; n < list->size(); ++n)
                        BaseCardDataFromJson((*list)[n], key + "[" + std::to_string(n) + "]");
        } catch (const RecordError& e) {
            error = e.what();
            return false;
        } catch (const nlohmann::json::exception& e) {
            error = "slot " + std::to_string(i) + ": " + e.what();
            return false;
        }
    }
    return true;
}

void GameData::EnsureStore() {
    if (saveFile) return;
    saveFile = std::make_unique<SaveFile>(engine().DataDir() / SaveFileName(),
                                          fileOps ? *fileOps : platform::SystemFileOps());
    auto loaded = saveFile->Load(ValidateRecords);
    store = std::move(loaded.store);
    if (loaded.outcome == SaveFile::Outcome::RestoredFromBackup) loadNotice = kRestoredText;
    if (loaded.outcome == SaveFile::Outcome::Unreadable)
        loadNotice = saveFile->SavingRefused() ? kUnreadableInPlaceText : kUnreadableText;
}

void GameData::UpdateSaveData() {
    EnsureStore();
    for (int i = 0; i < kSlots; ++i) {
        if (auto record = store.Get(PlayDataKey(i))) playData[static_cast<std::size_t>(i)] = PlayDataFromJson(*record);
    }
}

void GameData::FirstDeck() {
    const std::string action(content::CardKindText(content::CardKind::Action));
    for (int actionId : {0, 1}) deckList.emplace_back(actionId, action, 5, 0, 1, std::vector<int>{});
    deckList.emplace_back(0, std::string(content::CardKindText(content::CardKind::Axe)), 5, 0, 1, std::vector<int>{});
}

void GameData::CreateBaseCardData(const std::vector<std::unique_ptr<content::BattleCard>>& deck,
                                  const std::vector<std::unique_ptr<content::BattleCard>>& repository) {
    auto levelOf = [this](int id) {
        return id >= 0 && static_cast<std::size_t>(id) < cardLevel.size() ? cardLevel[static_cast<std::size_t>(id)] : 0;
    };
    deckList.clear();
    repositoryList.clear();
    // The records keep a kind by its text, as the save writes it.
    auto text = [](const content::BattleCard& card) { return std::string(content::CardKindText(card.cardType)); };
    for (const auto& card : deck)
        deckList.emplace_back(card->id, text(*card), levelOf(card->id), card->useCount, 1, card->addOptionID);
    for (const auto& card : repository)
        repositoryList.emplace_back(card->id, text(*card), levelOf(card->id), card->useCount, 0, card->addOptionID);
}

std::vector<BaseCardData> GameData::GetCards(const std::string& key, const std::vector<BaseCardData>& fallback) const {
    auto list = store.GetList(key);
    if (!list) return fallback;
    std::vector<BaseCardData> cards;
    for (const auto& card : *list) cards.push_back(BaseCardDataFromJson(card));
    return cards;
}

void GameData::PutCards(const std::string& key, const std::vector<BaseCardData>& cards) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& card : cards) list.push_back(ToJson(card));
    store.PutList(key, list);
}

bool GameData::DataSave(int index, int level, int exp, int hpBonus, int deckBonus, int fire, int water, int wind,
                        int earth, int removeStone) {
    EnsureStore();
    PlayData data;
    data.level = level;
    data.exp = exp;
    data.hpBonus = hpBonus;
    data.deckBonus = deckBonus;
    data.fire = fire;
    data.water = water;
    data.wind = wind;
    data.earth = earth;
    data.offerPoint = offerPoint;
    data.removeStone = removeStone;
    data.monsterCount = monsterCount;
    data.cardStack = cardStack;
    data.cardLevel = cardLevel;
    data.offerItemList = offerItemList;
    data.eventFlagList = eventFlagList;
    data.battleItemGetFlag = battleItemGetFlag;
    data.fieldItemGetFlag = fieldItemGetFlag;
    data.optionCount = optionCount;
    data.clearFlag = monsterCount.size() > kClearMonster && monsterCount[kClearMonster] != -1 ? 1 : 0;
    data.saveDate = engine().Outside("clock", [this] { return SaveClock::Format((clock ? *clock : SaveClock::System()).LocalNow()); });

    SaveStore before = store;
    store.Put(PlayDataKey(index), ToJson(data));
    PutCards(DeckListKey(index), deckList);
    PutCards(RepositoryListKey(index), repositoryList);
    auto written = saveFile->Write(store);
    if (!written.ok) {
        store = std::move(before);
        lastSaveError = written.error;
        std::cerr << "save: slot " << index << " not saved: " << written.error << "\n";
        return false;
    }
    lastSaveError.clear();
    UpdateSaveData();
    return true;
}

std::optional<std::string> GameData::ExportSlot(int index, std::string& error) {
    EnsureStore();
    return savecode::Export(store, index, error);
}

bool GameData::ImportSlot(int index, const savecode::SlotCopy& copy) {
    EnsureStore();
    SaveStore candidate = store;
    savecode::PutSlot(candidate, index, copy);
    if (auto written = saveFile->Write(candidate); !written.ok) {
        lastSaveError = written.error;
        std::cerr << "save: slot " << index << " not read in: " << written.error << "\n";
        return false;
    }
    store = std::move(candidate);
    lastSaveError.clear();
    UpdateSaveData();
    return true;
}

void GameData::DataLoad(int index) {
    EnsureStore();
    const PlayData& slot = playData.at(static_cast<std::size_t>(index));
    playerLevel = slot.level;
    exp = slot.exp;
    hpBonus = slot.hpBonus;
    deckBonus = slot.deckBonus;
    offerPoint = slot.offerPoint;
    fire = slot.fire;
    water = slot.water;
    wind = slot.wind;
    earth = slot.earth;
    removeStone = slot.removeStone;
    monsterCount = slot.monsterCount;
    cardStack = slot.cardStack;
    cardLevel = slot.cardLevel;
    offerItemList = slot.offerItemList;
    eventFlagList = slot.eventFlagList;
    battleItemGetFlag = slot.battleItemGetFlag;
    fieldItemGetFlag = slot.fieldItemGetFlag;
    optionCount = slot.optionCount;
    deckList = GetCards(DeckListKey(index), deckList);
    repositoryList = GetCards(RepositoryListKey(index), repositoryList);
}

const char* GameData::SaveFailureText() const {
    return saveFile && saveFile->SavingRefused() ? kSaveRefusedText : kSaveFailedText;
}

void GameData::ReloadSavedGames(const std::string& notice) {
    saveFile.reset();
    store = {};
    playData = {};
    UpdateSaveData();
    loadNotice = notice;
}

std::string GameData::TakeLoadNotice() {
    EnsureStore();
    return std::exchange(loadNotice, std::string());
}

nlohmann::ordered_json GameData::StateJson() const {
    auto cards = [](const std::vector<BaseCardData>& list) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& card : list) out.push_back(ToJson(card));
        return out;
    };
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["playerLevel"] = playerLevel;
    j["exp"] = exp;
    j["hpBonus"] = hpBonus;
    j["deckBonus"] = deckBonus;
    j["fire"] = fire;
    j["water"] = water;
    j["wind"] = wind;
    j["earth"] = earth;
    j["monsterCount"] = monsterCount;
    j["cardStack"] = cardStack;
    j["cardLevel"] = cardLevel;
    j["deckList"] = cards(deckList);
    j["repositoryList"] = cards(repositoryList);
    j["offerPoint"] = offerPoint;
    j["removeStone"] = removeStone;
    j["offerItemList"] = offerItemList;
    j["eventFlagList"] = eventFlagList;
    j["battleItemGetFlag"] = battleItemGetFlag;
    j["fieldItemGetFlag"] = fieldItemGetFlag;
    j["optionCount"] = optionCount;
    j["playData"] = nlohmann::ordered_json::array();
    for (const auto& slot : playData) j["playData"].push_back(ToJson(slot));
    return j;
}

}  // namespace state
