#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/CardKind.h"
#include "platform/Component.h"

namespace platform {
class Resources;
}

namespace content {

// The settings of the build ("Settings/build").
struct BuildSettings {
    static constexpr const char* kPath = "Settings/build";

    struct AdvertisingUnits {
        std::string bannerUnitId;
        std::string interstitialUnitId;
        std::string rewardedUnitId;
        double fillRate = 1;   // share of requests the house network fills, 0 to 1
        double loadDelay = 1;  // seconds from a request to its answer
    };
    // One item of the game backend's default catalogue. The price is the store's local price
    // as a decimal text ("1.99"), so the backend can check what a receipt was paid with.
    struct CatalogItem {
        std::string itemId;
        std::string itemClass;
        std::string title;  // the store's name of the product
        std::string price;
    };
    struct StoreSettings {
        std::string currency;  // ISO code of the local prices
        std::string packageName;
        std::vector<CatalogItem> catalog;
    };

    // Together they name the save file and the platform's data folder, so each is one plain
    // file-name part.
    std::string publisher;
    std::string product;
    AdvertisingUnits advertising;
    std::string backendTitleId;
    std::vector<std::string> productIds;
    StoreSettings store;
    std::string deviceIdPreferenceKey;
    std::string privacyPolicyUrl;
    std::string storePageUrl;
    std::string supportMail;
    // Optional: the font file or face to draw with; empty looks one up.
    std::string font;
    // Optional ("network.online", default true): whether the device starts with a connection.
    bool online = true;

    // Throws platform::ContentError "<file>: <member path>: <reason>".
    static BuildSettings FromText(const std::string& text, const std::string& file);
    static BuildSettings Load(const platform::Resources& resources);
};

// The content values set with the screens ("Settings/content").
struct ContentSettings {
    static constexpr const char* kPath = "Settings/content";
    static constexpr int kLevels = 100;
    static constexpr int kEndingLines = 10;

    // What a new profile and a new run start from.
    struct InitialProfile {
        std::vector<int> monsterCount;
        std::vector<int> cardStack;
        std::vector<int> cardLevel;
        std::vector<int> offerItemList;
        std::vector<int> eventFlagList;
        std::vector<int> battleItemGetFlag;
        std::vector<int> fieldItemGetFlag;
        std::vector<int> optionCount;
        int offerPoint = 0;
        int deckBonus = 0;
        int removeStone = 0;
        int fire = 0;
        int water = 0;
        int wind = 0;
        int earth = 0;

        bool operator==(const InitialProfile&) const = default;
    };
    struct ShopItem {
        CardKind itemType = CardKind::BattleItem;  // a battle or a field item
        int itemID = 0;
        std::array<int, 4> needPoint{};  // fire, water, earth, wind fragments
    };
    struct OfferReward {
        int id = 0;
        std::string operation;
        int needNum = 0;
    };
    struct DungeonNode {
        int dungeonID = 0;
        int needOfferPoint = 0;
        std::string node;  // "DungeonNode", "lastDungeonNode" or "dragonDungeon"
    };
    struct Credit {
        std::string heading;
        std::string names;
    };

    // The experience each level needs, levels 0 to 99; every entry above 0.
    std::array<int, kLevels> expTable{};
    InitialProfile initialProfile;
    std::vector<ShopItem> shopItems;
    std::vector<OfferReward> offerRewards;
    std::vector<DungeonNode> dungeonNodes;
    std::vector<std::string> tutorialTopics;
    // Chapter 0 is the opening; each chapter is its lines.
    std::vector<std::vector<std::string>> narration;
    std::vector<std::string> endingLines;
    std::vector<Credit> credits;
    // The most deck slots rewarded advertisements may add over a game; absent, no limit.
    std::optional<int> rewardedDeckSlotCap;

    static const std::vector<std::string>& MemberNames();
    static const std::vector<std::string>& RewardOperations();

    // Throws platform::ContentError "<file>: <member path>: <reason>".
    static ContentSettings FromText(const std::string& text, const std::string& file);
    static ContentSettings Load(const platform::Resources& resources);
};

// Both settings files, read once at start-up with every check; any screen reads them through
// GameSettings::Current(). Added before every other service, so their Awake may use it.
class GameSettings : public platform::Component {
public:
    static GameSettings* instance;

    ~GameSettings() override;
    void Awake() override;
    void OnDestroy() override;

    // The running instance; throws std::logic_error when the service was never added.
    static const GameSettings& Current();

    BuildSettings build;
    ContentSettings content;
};

}  // namespace content
