/*
 * Keeps the live profile and card lists and moves them between memory and a save file with five
 * slots. EnsureStore reads the file once into `store`, and UpdateSaveData decodes the slot
 * summaries in playData from there. A save or an import keeps its change to the store only if the
 * file write succeeds, while a load copies a slot into the live members. Awake claims the single
 * instance and sets the initial profile; Start then reads the slots and adds the starting deck.
 */
#include "state/GameData.h"

#include <iostream>

#include "content/BattleCard.h"
#include "content/GameSettings.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "state/PlayerData.h"
#include "state/SaveClock.h"
#include "state/SavedRecord.h"

namespace state {

namespace {

nlohmann::ordered_json CardsJson(const std::vector<BaseCardData>& cards) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& card : cards) list.push_back(ToJson(card));
    return list;
}

}  // namespace

GameData* GameData::instanceGD = nullptr;

GameData::~GameData() { platform::ReleaseSingleInstance(instanceGD, *this); }

void GameData::Awake() {
    // An instance that fails the claim gets no profile and registers nothing, which is why Start
    // and OnDestroy also test instanceGD.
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
    // Without this test a duplicate going away would unregister the names of the instance still in
    // use.
    if (instanceGD != this) return;
    auto& automation = engine().automation();
    // The names must match those in RegisterAutomation; the callbacks there hold `this` and must
    // not outlive it.
    automation.UnregisterState("GameData");
    for (int i = 0; i < kSlots; ++i) {
        automation.UnregisterOperation("GameData.DataLoad" + std::to_string(i));
    }
    automation.UnregisterOperation("GameData.UpdateSaveData");
    automation.UnregisterOperation("GameData.FirstDeck");
    platform::ReleaseSingleInstance(instanceGD, *this);
}

// A new profile is the initial profile, with no level, experience or HP bonus yet.
void GameData::ApplyInitialProfile() {
    // The cast assigns only the base part of PlayData. The members PlayData adds, such as level
    // and saveDate, keep the values they have.
    static_cast<content::ContentSettings::InitialProfile&>(profile) =
        content::GameSettings::Current().content.initialProfile;
}

void GameData::RegisterAutomation() {
    auto& automation = engine().automation();
    automation.RegisterState("GameData", [this] { return StateJson(); });
    automation.RegisterOperation("GameData.UpdateSaveData", [this] { UpdateSaveData(); });
    automation.RegisterOperation("GameData.FirstDeck", [this] { FirstDeck(); });
    for (int i = 0; i < kSlots; ++i) {
        // Capturing i by value binds each operation to its own slot, DataLoad0 to DataLoad4.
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
    // The decoded values are thrown away; only whether decoding throws matters. A slot without a
    // record or lists passes as empty.
    for (int i = 0; i < kSlots; ++i) {
        try {
            if (auto record = candidate.Get(PlayDataKey(i))) PlayDataFromJson(*record, PlayDataKey(i));
            for (const auto& key : {DeckListKey(i), RepositoryListKey(i)})
                if (auto list = candidate.GetList(key))
                    for (std::size_t n = 0; n < list->size(); ++n)
                        BaseCardDataFromJson((*list)[n], key + "[" + std::to_string(n) + "]");
        } catch (const RecordError& e) {
            // This message already names the place, because the key and position were passed in,
            // as in deckList2[3].
            error = e.what();
            return false;
        } catch (const nlohmann::json::exception& e) {
            // The JSON library knows nothing of slots, so the slot number is put in front.
            error = "slot " + std::to_string(i) + ": " + e.what();
            return false;
        }
    }
    return true;
}

void GameData::EnsureStore() {
    // Once loaded, the file is not read again until ReloadSavedGames drops saveFile.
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
        // A slot without a record keeps what playData already holds, so a caller that expects
        // slots to vanish must clear playData first.
        if (auto record = store.Get(PlayDataKey(i))) playData[static_cast<std::size_t>(i)] = PlayDataFromJson(*record);
    }
}

// Appends three cards at level 5 with no uses, flagged as in the deck: actions 0 and 1, then axe
// 0. It does not clear deckList first.
void GameData::FirstDeck() {
    const std::string action(content::CardKindText(content::CardKind::Action));
    for (int actionId : {0, 1}) deckList.emplace_back(actionId, action, 5, 0, 1, std::vector<int>{});
    deckList.emplace_back(0, std::string(content::CardKindText(content::CardKind::Axe)), 5, 0, 1, std::vector<int>{});
}

void GameData::CreateBaseCardData(const std::vector<std::unique_ptr<content::BattleCard>>& deck,
                                  const std::vector<std::unique_ptr<content::BattleCard>>& repository) {
    // The level comes from the profile's table, indexed by card id. With 10 entries, id 9 reads
    // the last one, and id 10 or a negative id gives 0.
    auto levelOf = [this](int id) {
        const auto& levels = profile.cardLevel;
        return id >= 0 && static_cast<std::size_t>(id) < levels.size() ? levels[static_cast<std::size_t>(id)] : 0;
    };
    // Both lists are rebuilt from nothing, so cards no longer in the deck or the repository drop
    // out.
    deckList.clear();
    repositoryList.clear();
    // The records keep a kind by its text, as the save writes it.
    auto text = [](const content::BattleCard& card) { return std::string(content::CardKindText(card.cardType)); };
    // The number after the use count is deckInFlag: 1 for the deck, 0 for the repository.
    for (const auto& card : deck)
        deckList.emplace_back(card->id, text(*card), levelOf(card->id), card->useCount, 1, card->addOptionID);
    for (const auto& card : repository)
        repositoryList.emplace_back(card->id, text(*card), levelOf(card->id), card->useCount, 0, card->addOptionID);
}

std::vector<BaseCardData> GameData::GetCards(const std::string& key, const std::vector<BaseCardData>& fallback) const {
    auto list = store.GetList(key);
    // Only a missing list falls back; a list that was saved empty comes back empty.
    if (!list) return fallback;
    std::vector<BaseCardData> cards;
    for (const auto& card : *list) cards.push_back(BaseCardDataFromJson(card));
    return cards;
}

// Changes the store in memory only; the caller has to write the file.
void GameData::PutCards(const std::string& key, const std::vector<BaseCardData>& cards) {
    store.PutList(key, CardsJson(cards));
}

bool GameData::DataSave(int index, const PlayerData& run) {
    EnsureStore();
    // Works on a copy, so the run's numbers reach the slot but not the live profile.
    PlayData data = profile;
    data.level = run.level;
    data.exp = run.exp;
    data.hpBonus = run.hpBonus;
    data.fire = run.fireElement;
    data.water = run.waterElement;
    data.wind = run.windElement;
    data.earth = run.earthElement;
    data.removeStone = run.removeStone;
    const auto& monsters = profile.monsterCount;
    // The size is tested first, because index 81 exists only in a list of at least 82 entries.
    data.clearFlag = monsters.size() > kClearMonster && monsters[kClearMonster] != -1 ? 1 : 0;
    // A non-empty date is also what marks the slot as used.
    data.saveDate = engine().Outside("clock", [this] { return SaveClock::Format((clock ? *clock : SaveClock::System()).LocalNow()); });

    // The three puts below change the store before the file is written, so this copy is what a
    // failed write returns to.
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
    // Only after a good write do the slot summaries take over the new record.
    UpdateSaveData();
    return true;
}

// The code is made from the store, so it carries the slot as last saved and not the run in
// progress.
std::optional<std::string> GameData::ExportSlot(int index, std::string& error) {
    EnsureStore();
    return savecode::Export(store, index, error);
}

bool GameData::ImportSlot(int index, const savecode::SlotCopy& copy) {
    EnsureStore();
    // The change is tried on a copy that replaces the store after a good write, so a failure needs
    // no rollback. The live profile and card lists stay as they are until DataLoad.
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

// Takes the profile from playData, so UpdateSaveData must have run; EnsureStore alone fills only
// the store. An index outside the slots throws before the profile or the lists change, and a slot
// without a saved list leaves the current list in place.
void GameData::DataLoad(int index) {
    EnsureStore();
    profile = playData.at(static_cast<std::size_t>(index));
    deckList = GetCards(DeckListKey(index), deckList);
    repositoryList = GetCards(RepositoryListKey(index), repositoryList);
}

const char* GameData::SaveFailureText() const {
    return saveFile && saveFile->SavingRefused() ? kSaveRefusedText : kSaveFailedText;
}

// Leaves the live profile and card lists alone; only the view of the file is rebuilt.
void GameData::ReloadSavedGames(const std::string& notice) {
    saveFile.reset();
    store = {};
    // Cleared because UpdateSaveData skips slots without a record, and old summaries would
    // otherwise stay.
    playData = {};
    UpdateSaveData();
    // Set last, since reading the file again may set a notice of its own, which this one replaces.
    loadNotice = notice;
}

std::string GameData::TakeLoadNotice() {
    // Reading the file is what sets the notice, so this makes the answer right even before Start
    // has run.
    EnsureStore();
    return std::exchange(loadNotice, std::string());
}

nlohmann::ordered_json GameData::StateJson() const {
    // `state` has always named the level playerLevel, listed the card lists after cardLevel
    // and the offering counters after them, and left out the slot summary; scripts and the
    // bot read it so.
    const nlohmann::ordered_json members = ToJson(profile);
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [name, value] : members.items()) {
        // offerPoint and removeStone are skipped at their own places and added again below;
        // clearFlag and saveDate stay out.
        if (name == "offerPoint" || name == "removeStone" || name == "clearFlag" || name == "saveDate") continue;
        j[name == "level" ? "playerLevel" : name] = value;
        // Everything after this runs once, right behind cardLevel, which puts the card lists and
        // the two counters there.
        if (name != "cardLevel") continue;
        j["deckList"] = CardsJson(deckList);
        j["repositoryList"] = CardsJson(repositoryList);
        j["offerPoint"] = members["offerPoint"];
        j["removeStone"] = members["removeStone"];
    }
    j["playData"] = nlohmann::ordered_json::array();
    // The slots use the plain form, so here the level is still called level, and clearFlag and
    // saveDate are included.
    for (const auto& slot : playData) j["playData"].push_back(ToJson(slot));
    return j;
}

}  // namespace state
