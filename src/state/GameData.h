#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "state/BaseCardData.h"
#include "state/PlayData.h"
#include "state/SaveCode.h"
#include "state/SaveFile.h"

namespace content {
class BattleCard;
}
namespace platform {
class FileOps;
}

namespace state {

class PlayerData;
class SaveClock;

// The profile service: the live profile, the saved form of the deck and the repository, and
// the five slot summaries. Only DataSave writes the save file; every other
// change stays in memory until the player saves.
class GameData : public platform::Component {
public:
    static constexpr int kSlots = 5;
    // The game counts as cleared once this monster card has been captured.
    static constexpr std::size_t kClearMonster = 81;
    static constexpr const char* kSaveFailedText =
        "セーブに失敗しました。\n端末の空き容量などをご確認のうえ、\nもう一度お試し下さい。";
    static constexpr const char* kRestoredText =
        "セーブデータが読み込めなかったため、\nバックアップから復元しました。";
    static constexpr const char* kUnreadableText =
        "セーブデータが読み込めませんでした。\n読み込めなかったファイルは\n別の名前で保管してあります。";
    static constexpr const char* kSaveRefusedText =
        "読み込めなかったセーブデータを\n守るため、次に起動するまで\nセーブできません。";
    static constexpr const char* kUnreadableInPlaceText =
        "セーブデータが読み込めませんでした。\nファイルを守るため、\n次に起動するまでセーブできません。";

    static constexpr const char* kSavesGoneText =
        "ブラウザの保存データが消去されたため、\nセーブデータはなくなりました。";

    static GameData* instanceGD;

    ~GameData() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Progress that outlives an expedition. Its level, experience, HP bonus, fragments and
    // stones are those of the slot last loaded: the run keeps its own, and a save takes them.
    PlayData profile;
    std::vector<BaseCardData> deckList;
    std::vector<BaseCardData> repositoryList;
    // The five slots as the save file holds them.
    std::array<PlayData, kSlots> playData;

    void UpdateSaveData();
    void FirstDeck();
    void CreateBaseCardData(const std::vector<std::unique_ptr<content::BattleCard>>& deck,
                            const std::vector<std::unique_ptr<content::BattleCard>>& repository);
    // Writes the profile, with the run's own numbers, and the card lists into slot `index`.
    // False when the file could not be written: the file, the store and the slot records are
    // then as they were before, and LastSaveError() says why.
    bool DataSave(int index, const PlayerData& run);
    void DataLoad(int index);
    // The save code of slot `index`; nullopt with the reason for an empty slot.
    std::optional<std::string> ExportSlot(int index, std::string& error);
    // Writes a slot read from a save code into slot `index`, as DataSave writes the run: false
    // (the file, the store and the slots as they were) when the file cannot be written.
    bool ImportSlot(int index, const savecode::SlotCopy& copy);

    // What the player should hear about the save file read at start (empty when it read, or
    // when there was none). Taking it clears it, so the title shows it once.
    std::string TakeLoadNotice();
    // The storage under the save file changed behind the game (a browser's site data cleared,
    // a write it refused after the file was written): the slots are read again from the file
    // as it now is, and the next look at the slot list tells the player `notice`.
    void ReloadSavedGames(const std::string& notice);
    const std::string& LastSaveError() const { return lastSaveError; }
    // What the save list tells the player after DataSave returned false.
    const char* SaveFailureText() const;
    const SaveFile& File() const { return *saveFile; }
    const SaveStore& Store() const { return store; }

    // Seams for tests; set before the service starts. Null means the device's own.
    platform::FileOps* fileOps = nullptr;
    SaveClock* clock = nullptr;

    nlohmann::ordered_json StateJson() const;

    static std::string PlayDataKey(int index) { return "playData" + std::to_string(index); }
    static std::string DeckListKey(int index) { return "deckList" + std::to_string(index); }
    static std::string RepositoryListKey(int index) { return "repositoryList" + std::to_string(index); }
    // Every slot record and card list of the store decodes strictly; false with the reason.
    static bool ValidateRecords(const SaveStore& store, std::string& error);
    // publisher + "." + product + ".savedata.json", from "Settings/build".
    std::string SaveFileName() const;

private:
    void ApplyInitialProfile();
    void EnsureStore();
    std::vector<BaseCardData> GetCards(const std::string& key, const std::vector<BaseCardData>& fallback) const;
    void PutCards(const std::string& key, const std::vector<BaseCardData>& cards);
    void RegisterAutomation();

    std::unique_ptr<SaveFile> saveFile;
    SaveStore store;
    std::string loadNotice;
    std::string lastSaveError;
};

}  // namespace state
