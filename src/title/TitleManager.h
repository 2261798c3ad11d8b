#pragma once

#include <string>

#include "platform/Component.h"

namespace audio {
class MusicManager;
class SoundManager;
}  // namespace audio
namespace platform {
class Node;
class Text;
}  // namespace platform
namespace state {
class GameData;
class PlayerData;
}  // namespace state
namespace services {
class SupportPurchase;
}  // namespace services

namespace title {

// The title screen "Title": new game, continue from a slot, credits, privacy policy and the
// support panel, and the place where the store's reports and the save file's notice appear.
class TitleManager : public platform::Component {
public:
    static constexpr const char* kErrorLeadIn = "以下エラーログ(スクリーンショット)を\n";
    static constexpr const char* kErrorClosing = "\nまでお送り下さい。\n\n";
    static constexpr const char* kThanksText =
        "お支払いが完了しました。\nご支援頂き、誠にありがとうございます。\n\n頂いたご支援は\n次回作「VORNADEL EPISODE 1」の\n"
        "制作に充てさせて頂きます。\n\nまたziとdorのコントを\nお届けできるよう日々努めて参ります。\n\n"
        "次回は魔界ゾルミナ編となります。\n恐れ入りますが、リリースまでお待ち下さい。";

    void Start() override;
    void OnDestroy() override;

    void NewGame();
    void SaveDataPanelOn();
    void LoadMenuScene();
    void ShowCredit();
    void ShowPolicy();
    void ShowPurchasesPanel();
    void CreatorSupport(const std::string& itemID);
    void RestoreSupport();
    void Purchase();
    void ShowError(const std::string& log);
    void CompliteOn();
    // The saved games were read again (the storage under them changed): the load list shows
    // them as they now are and the message says why.
    void SavedGamesChanged();
    void TestBattle();
    void TestMenu();

    state::GameData* gameData = nullptr;
    state::PlayerData* playerData = nullptr;
    audio::MusicManager* musicManager = nullptr;
    audio::SoundManager* soundManager = nullptr;
    services::SupportPurchase* iapExample = nullptr;

    platform::Node* saveDataPanel = nullptr;
    platform::Node* creditPanel = nullptr;
    platform::Node* purchasesPanel = nullptr;
    // The message window and its text, hidden until used.
    platform::Node* logObj = nullptr;
    platform::Text* logText = nullptr;

    // Settings of the build ("Settings/build").
    std::string privacyPolicyUrl;
    std::string supportMail;

private:
    void ShowMessage(const std::string& message);
};

}  // namespace title
