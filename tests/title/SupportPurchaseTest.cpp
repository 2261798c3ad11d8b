/*
 * Follows support purchases from the button on the title to the backend's verdict, and the login
 * and store set-up that must come first. The fixture tests drive a started game: a tap opens the
 * confirmation panel, confirming makes the local store issue a signed receipt, and the backend
 * validates it against key, catalogue and ledger before the title shows its thanks. Others call
 * the backend or the purchase service directly with hand-made receipts. The start-up tests build
 * their own engine, since they must change the network or the data folder before or during the
 * login. Price parsing and device ids are checked without a game.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameTestSupport.h"
#include "platform/FileStore.h"
#include "title/DeviceId.h"
#include "title/IAPExample.h"
#include "services/Price.h"
#include "title/PurchasePanel.h"
#include "services/Receipt.h"
#include "title/TitleManager.h"
#include "services/local/LocalGameBackend.h"
#include "services/local/LocalStore.h"

namespace title {
namespace {

namespace local = services::local;
using services::CentsOf;
using services::GooglePlayValidation;
using services::GooglePurchase;
using services::JsonData;
using services::PayloadData;
using services::Product;
using services::PurchaseProcessingResult;
using test::GameFixture;
using Json = nlohmann::ordered_json;

const char* const kLog = "logObj/frame/logText";

// GoogleTest constructs a new fixture for each test, so every test here begins with its own engine
// and a completed start-up.
class SupportPurchaseTest : public ::testing::Test, protected GameFixture {
protected:
    local::LocalStore& store() { return *test.engine->PersistentRoot().GetComponentInChildren<local::LocalStore>(); }
    local::LocalGameBackend& backend() {
        return *test.engine->PersistentRoot().GetComponentInChildren<local::LocalGameBackend>();
    }
    // Tests for the node's presence, not its active flag: a closed confirmation panel is expected
    // to be gone from the persistent root.
    bool PanelOpen() { return test.engine->PersistentRoot().Find("purchasePanel", true) != nullptr; }
    // Stops at the confirmation panel; nothing is bought until purchaseConfirm is tapped. The two
    // similar names are different nodes: purchasesPanel is the list on the title, purchasePanel
    // the confirmation under the persistent root. Buy(1) taps CreatorSupport1, which asks for
    // support_medium.
    void Buy(int button) {
        Tap("ShowPurchasesPanel");
        Tap("purchasesPanel/frame/CreatorSupport" + std::to_string(button));
    }
    // Buys and confirms; the receipt the store handed over.
    std::string BuyAndConfirm(int button) {
        Buy(button);
        Tap("purchaseConfirm");
        // The verdict arrives some time after the tap, so time has to pass before a test can look
        // for the thanks.
        test.Seconds(0.5);
        // The button number is also the index into productIds, so the settings must list the
        // products in the order of the buttons.
        return store().WithID(build().productIds[static_cast<std::size_t>(button)])->receipt;
    }
    const content::BuildSettings& build() { return content::GameSettings::Current().build; }
    bool LogShown() { return Node("logObj").activeSelf(); }
};

TEST_F(SupportPurchaseTest, StartUpSetsUpTheStoreWithTheNonConsumableCatalogueItems) {
    ASSERT_TRUE(IAPExample::instanceIPA->IsInitialized());
    ASSERT_TRUE(IAPExample::instanceIPA->Catalog);
    EXPECT_EQ(IAPExample::instanceIPA->Catalog->size(), 4u) << "the whole catalogue is kept";
    EXPECT_EQ(IAPExample::instanceIPA->builder.nonConsumableIds,
              (std::vector<std::string>{"support_small", "support_medium", "support_large"}))
        << "the badge of another class is not offered";
    // The store was never told of the badge, so looking it up gives null although the catalogue
    // still contains it.
    EXPECT_EQ(store().WithID("supporter_badge"), nullptr);
}

TEST_F(SupportPurchaseTest, ABoughtAndValidatedPurchaseShowsTheThanks) {
    Buy(1);
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(TextOf("productTitle"), "ふつうの支援");
    EXPECT_EQ(TextOf("productPrice"), "¥480");
    Tap("purchaseConfirm");
    // The panel closes with the tap itself, while the thanks have to wait for the validation that
    // follows.
    EXPECT_FALSE(PanelOpen());
    test.Seconds(0.5);
    EXPECT_EQ(TextOf(kLog), TitleManager::kThanksText);

    // The receipt is in the store's nested shape and names the product.
    const std::string receipt = store().WithID("support_medium")->receipt;
    std::string error;
    // Parses three nested layers: the receipt, its Payload text, and the json text inside that,
    // which is the part the signature covers.
    const auto purchase = GooglePurchase::FromJson(receipt, error);
    ASSERT_TRUE(purchase) << error;
    EXPECT_EQ(purchase->Store, "GooglePlay");
    EXPECT_EQ(purchase->payloadData.jsonData.productId, "support_medium");
    EXPECT_EQ(purchase->payloadData.jsonData.packageName, build().store.packageName);
}

TEST_F(SupportPurchaseTest, CancellingReportsTheFailureWithItsReason) {
    Buy(0);
    Tap("purchaseCancel");
    EXPECT_FALSE(PanelOpen());
    // No time is advanced here, so the report has to be in the log by the frame after the tap.
    EXPECT_NE(TextOf(kLog).find("OnPurchaseFailed: FAIL. Product: 'support_small', PurchaseFailureReason: UserCancelled"),
              std::string::npos);
}

TEST_F(SupportPurchaseTest, AReplayedReceiptShowsNothingEvenAfterARestart) {
    const std::string receipt = BuyAndConfirm(0);
    // Closes the log holding the first purchase's thanks; otherwise LogShown would still be true
    // after the replay.
    Tap("logObj/frame/CloseLog");
    store().ReplayLastPurchase();
    test.Seconds(0.5);
    EXPECT_FALSE(LogShown()) << "\"Receipt already used\" is not reported";

    // The ledger is on the disk: a backend started afresh refuses the token too.
    std::string error;
    const auto purchase = GooglePurchase::FromJson(receipt, error);
    ASSERT_TRUE(purchase);
    // A second backend over the same two folders shares no memory with the running one, so it can
    // know of the used token only from the ledger file.
    local::LocalGameBackend restarted(build(), test.data.path() / "backend", local::StoreSigningKey(test.data.path() / "store"));
    // Sends the original json and signature unchanged, so the request passes the earlier checks
    // and is refused for its token alone.
    EXPECT_EQ(restarted.Validate({"JPY", 12000, purchase->payloadData.json, purchase->payloadData.signature}),
              "Receipt already used");
    const auto ledger = platform::ReadWholeFile(test.data.path() / "backend/receipts.json").value_or("");
    EXPECT_EQ(ledger.find(purchase->payloadData.jsonData.purchaseToken), std::string::npos) << "tokens are kept hashed";
}

// Each way a receipt can be wrong takes its own path, and none is accepted.
TEST_F(SupportPurchaseTest, ValidationChecksSignatureProductPriceAndToken) {
    // Opens the key pair in the folder that the running game's store uses, so signatures made here
    // verify in its backend.
    const local::StoreSigningKey key(test.data.path() / "store");
    // Signs exactly the text that is sent, because the signature covers the characters and not the
    // parsed fields. A failed signing leaves an empty signature, which the backend would refuse.
    // The price travels beside the receipt and is not signed.
    const auto signedRequest = [&](JsonData data, uint32_t price) {
        std::string error;
        const std::string json = data.ToJson();
        return GooglePlayValidation{"JPY", price, json, key.Sign(json, error).value_or("")};
    };
    // support_small costs 120 yen, and prices are sent in hundredths, so the matching amount is
    // 12000.
    JsonData good{"GPA.1", build().store.packageName, "support_small", 1700000000000, 0, "token-1"};
    JsonData otherProduct = good;
    otherProduct.productId = "support_gold";
    otherProduct.purchaseToken = "token-2";
    JsonData otherApp = good;
    otherApp.packageName = "com.example.other";
    auto forged = signedRequest(good, 12000);
    // Changed after signing. Both ids are 13 characters long, so the text stays well-formed JSON
    // with a catalogue product, and only the signature can give it away.
    forged.ReceiptJson.replace(forged.ReceiptJson.find("support_small"), 13, "support_large");

    struct Case {
        const char* name;
        GooglePlayValidation request;
        const char* error;
    };
    // The order matters, as the cases share one ledger. The wrong prices, the other application
    // and the forged text all carry token-1, yet the accepted case still succeeds with it
    // afterwards: a refused receipt must not use up its token. Only then does the same request
    // fail as already used. The first two cases also show that the json is parsed before its
    // signature is checked, and the cases for application, product and price are properly signed
    // to get past that check.
    const Case cases[] = {
        {"not JSON", {"JPY", 12000, "{\"orderId\":", "c2ln"}, "Invalid receipt: json is not a JSON object"},
        {"a field of the wrong type", {"JPY", 12000, R"({"orderId":1})", "c2ln"},
         "Invalid receipt: json.orderId is not a text"},
        {"signed text changed", forged, "Invalid receipt signature"},
        {"no signature", {"JPY", 12000, good.ToJson(), ""}, "Invalid receipt signature"},
        {"another application", signedRequest(otherApp, 12000), "Receipt is for another application"},
        {"unknown product", signedRequest(otherProduct, 12000), "Product is not in the catalog"},
        {"a cent too little", signedRequest(good, 11999), "Purchase price does not match the catalog"},
        {"a cent too much", signedRequest(good, 12001), "Purchase price does not match the catalog"},
        {"accepted", signedRequest(good, 12000), ""},
        {"the same token again", signedRequest(good, 12000), "Receipt already used"},
    };
    for (const Case& c : cases) EXPECT_EQ(backend().Validate(c.request), c.error) << c.name;
}

// A ledger that does not read refuses every receipt and is never written over.
TEST_F(SupportPurchaseTest, AnUnreadableLedgerRefusesReceiptsAndIsKept) {
    // A fresh ledger would have forgotten the used tokens and let old receipts through again, so
    // the damaged file has to stay where it is. The account store is treated differently: it is
    // set aside and replaced.
    const auto ledger = test.data.path() / "backend/receipts.json";
    const local::StoreSigningKey key(test.data.path() / "store");
    JsonData data{"GPA.9", build().store.packageName, "support_small", 1, 0, "token-9"};
    const std::string json = data.ToJson();
    std::string error;
    // This request is in order by itself, with the right key, product and price, so the refusal
    // can only come from the ledger.
    const GooglePlayValidation request{"JPY", 12000, json, key.Sign(json, error).value_or("")};
    // The three ways to be broken are valid JSON with an entry of the wrong type, text that is not
    // JSON, and balanced brackets nested 500 deep.
    for (const std::string& broken : {std::string("{\"entries\": [1]}"), std::string("not json"),
                                     std::string(500, '[') + std::string(500, ']')}) {
        ASSERT_TRUE(platform::WriteFileAtomic(ledger, broken).ok);
        // The backend was running before the file was damaged, so it has to look at the ledger
        // when validating and not rely on what it knew at start-up.
        EXPECT_EQ(backend().Validate(request), "The receipt ledger is unreadable");
        EXPECT_EQ(platform::ReadWholeFile(ledger), broken);
    }
}

// What the service reports for purchases it cannot validate.
TEST_F(SupportPurchaseTest, UnreadableReceiptsAndUnknownProductsAreReported) {
    // Calls the service directly with products made here, bypassing the store and the confirmation
    // panel.
    auto& iap = *IAPExample::instanceIPA;
    struct Case {
        const char* receipt;
        const char* report;
    };
    // Kept in a named variable because the case holds only a pointer to its characters, which must
    // stay valid until the loop has ended.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // The damage moves inwards, and the report names the layer that failed: first the whole
    // receipt (empty, too deep, invalid UTF-8, cut short), then Payload, then json.
    const Case cases[] = {
        {"", IAPExample::kNoReceiptText},
        {deep.c_str(), "Validation failed: the receipt does not read: receipt is not a JSON object"},
        {"{\"Store\":\"\xff\"}", "Validation failed: the receipt does not read: receipt is not a JSON object"},
        {R"({"Store":"GooglePlay","TransactionID":"t","Payload":"{\"json\":)",
         "Validation failed: the receipt does not read: receipt is not a JSON object"},
        {R"({"Store":"GooglePlay","TransactionID":"t","Payload":"not json"})",
         "Validation failed: the receipt does not read: Payload is not a JSON object"},
        {R"({"Store":"GooglePlay","TransactionID":"t","Payload":"{\"json\":\"[1]\",\"signature\":\"s\"}"})",
         "Validation failed: the receipt does not read: json is not a JSON object"},
    };
    for (const Case& c : cases) {
        Product product{"support_small", {"小さな支援", "120", "JPY"}, c.receipt};
        // The purchase is reported as Complete even when its receipt does not read; the problem
        // shows only in the log text.
        EXPECT_EQ(iap.ProcessPurchase({&product}), PurchaseProcessingResult::Complete);
        EXPECT_NE(TextOf(kLog).find(c.report), std::string::npos) << c.receipt << "\n" << TextOf(kLog);
    }
    // A purchase may arrive without a product; it gets a report of its own and the null must not
    // be followed.
    iap.ProcessPurchase({nullptr});
    EXPECT_NE(TextOf(kLog).find(IAPExample::kUnknownProductText), std::string::npos);

    // A well-formed receipt that the backend refuses shows its report.
    Product forged{"support_small", {"小さな支援", "120", "JPY"},
                   GooglePurchase{{}, "GooglePlay", "t", PayloadData{{}, "c2ln", JsonData{"GPA.1", build().store.packageName,
                                                                                    "support_small", 1, 0, "x"}.ToJson()}
                                                          .ToJson()}
                       .ToJson()};
    // Every layer of this receipt parses, but its signature was not made with the store's key. The
    // refusal therefore comes from the backend, and unlike the reports above it needs time to
    // arrive.
    iap.ProcessPurchase({&forged});
    test.Seconds(0.5);
    EXPECT_NE(TextOf(kLog).find("Validation failed: /Client/ValidateGooglePlayPurchase: Invalid receipt signature"),
              std::string::npos)
        << TextOf(kLog);
}

TEST_F(SupportPurchaseTest, RestoreIsNotSupportedHereAndTheSupportPanelCloses) {
    Tap("ShowPurchasesPanel");
    Tap("purchasesPanel/frame/RestoreSupport");
    EXPECT_NE(TextOf(kLog).find("RestorePurchases FAIL. Not supported on this platform. Current = Headless"),
              std::string::npos);
    // Closing the panel also has to take away the log that the restore report opened, as the last
    // check shows.
    Node("purchasesPanel").GetComponent<PurchasePanel>()->ClosePanel();
    EXPECT_FALSE(Node("purchasesPanel").activeSelf());
    EXPECT_FALSE(LogShown());
}

TEST(SupportPurchaseStartUp, TheDeviceIdIsMadeOnceStoredAfterLoginAndReused) {
    testing_support::TempDir data;
    std::string firstId;
    // The data folder outlives the loop's engine, so the second start has only the files on disk
    // to find its id in.
    for (int start = 0; start < 2; ++start) {
        testing_support::TestEngine test(RERAD_SOURCE_DIR "/resources", 1, data.path());
        testing_support::StartGameToTitle(test);
        const std::string id = test.engine->preferences().GetString("deviceId");
        EXPECT_TRUE(IsDeviceId(id)) << "a version-4 UUID";
        // A UUID is written in groups of 8, 4, 4, 4 and 12 digits, so index 14 is the first digit
        // of the third group, which holds the version.
        EXPECT_EQ(id[14], '4');
        if (start == 0) firstId = id;
        // Trivially true on the first start; the second start is the real check.
        EXPECT_EQ(id, firstId) << "the next start logs in with the same id";
        const auto accounts = Json::parse(platform::ReadWholeFile(data.path() / "backend/accounts.json").value());
        // Still one after the second start: that login has to find the existing account by its
        // hash and not add another.
        EXPECT_EQ(accounts["entries"].size(), 1u) << "one account, kept by a hash";
        EXPECT_EQ(accounts.dump().find(id), std::string::npos) << "the id itself is not kept by the backend";
    }
}

TEST(SupportPurchaseStartUp, AFailedLoginStaysOnTheFirstScreenUntilARetrySucceeds) {
    testing_support::TestEngine test;
    // The network must be down before the Start screen loads, because that screen begins the
    // login.
    test.engine->network().GoOffline();
    app::RegisterStartScreen(*test.engine);
    test.engine->LoadScreen("Start");
    // One frame is enough to show the connecting text while the login has not failed yet.
    test.Frames(1);
    auto* connecting = test.engine->ScreenRoot().Find("ConnectionPanel/connectingText", true);
    ASSERT_NE(connecting, nullptr);
    EXPECT_TRUE(connecting->activeSelf()) << "the first screen says what it is doing";
    test.Seconds(3);
    EXPECT_EQ(test.engine->CurrentScreen(), "Start");
    EXPECT_FALSE(connecting->activeSelf()) << "the failure's message takes its place";
    auto* loginText = test.engine->ScreenRoot().Find("ConnectionPanel/loginText", true);
    ASSERT_NE(loginText, nullptr);
    EXPECT_TRUE(loginText->activeSelf());
    EXPECT_EQ(loginText->GetComponent<platform::Text>()->text,
              "/Client/LoginWithAndroidDeviceID: Cannot reach the game backend: no network connection"
              "\n接続に失敗しました\nインターネットに接続された状態で\nアプリを再起動してください");
    // An id written before a successful login would stay in the preferences without an account
    // behind it.
    EXPECT_TRUE(test.engine->preferences().GetString("deviceId").empty()) << "saved only after a login";

    std::ostringstream out;
    platform::ScriptRunner runner(*test.engine, out);
    runner.Tap(*test.engine->ScreenRoot().Find("ConnectionPanel/LoginRetry", true));
    test.Seconds(1);
    EXPECT_EQ(test.engine->CurrentScreen(), "Start") << "still offline";
    // The same button on the same screen now succeeds, so recovering does not need a restart,
    // whatever the message advises.
    test.engine->network().GoOnline();
    runner.Tap(*test.engine->ScreenRoot().Find("ConnectionPanel/LoginRetry", true));
    test.Seconds(2.5);
    EXPECT_EQ(test.engine->CurrentScreen(), "Title");
}

// An account store that does not read is kept aside, so the game still reaches the title.
TEST(SupportPurchaseStartUp, AnUnreadableAccountStoreIsKeptAsideAndLoginGoesOn) {
    testing_support::TestEngine test;
    const auto accounts = test.data.path() / "backend/accounts.json";
    // The backend has not started yet, so its folder has to be made before the file can be placed
    // in it.
    std::filesystem::create_directories(accounts.parent_path());
    // Valid JSON of the wrong shape: entries is a number where a list is expected.
    ASSERT_TRUE(platform::WriteFileAtomic(accounts, "{\"entries\": 5}").ok);
    testing_support::StartGameToTitle(test);
    EXPECT_EQ(platform::ReadWholeFile(test.data.path() / "backend/accounts.json.unreadable"), "{\"entries\": 5}");
    // The login has written a new store at the old path, holding just the account it made.
    const auto fresh = Json::parse(platform::ReadWholeFile(accounts).value_or("{}"));
    EXPECT_EQ(fresh["entries"].size(), 1u);
}

// The store's answer fails after the title is already on its way: buying then starts nothing.
TEST(SupportPurchaseStartUp, APurchaseWhileTheStoreIsNotSetUpShowsTheConnectionMessage) {
    testing_support::TestEngine test;
    app::RegisterStartScreen(*test.engine);
    test.engine->LoadScreen("Start");
    test.Seconds(0.3);  // logged in, catalogue fetched, store set-up under way
    // Going offline at this moment lets the login stand and makes only the store's set-up fail.
    // Earlier, the login itself would fail; later, the store would be ready.
    test.engine->network().GoOffline();
    test.Seconds(2.5);
    ASSERT_EQ(test.engine->CurrentScreen(), "Title");
    auto& iap = *IAPExample::instanceIPA;
    EXPECT_FALSE(iap.IsInitialized());
    iap.BuyProductID("support_small");
    // Without a store the purchase ends before the confirmation panel is created.
    EXPECT_EQ(test.engine->PersistentRoot().Find("purchasePanel", true), nullptr);
    auto* log = test.engine->ScreenRoot().Find("logObj/frame/logText", true);
    EXPECT_NE(log->GetComponent<platform::Text>()->text.find(IAPExample::kNotConnectedText), std::string::npos);
    iap.RestorePurchases();
    EXPECT_NE(log->GetComponent<platform::Text>()->text.find(IAPExample::kRestoreNotInitializedText), std::string::npos);
}

TEST(Price, IsTheLocalPriceTimesAHundredTruncated) {
    struct Case {
        const char* text;
        std::optional<uint32_t> cents;
    };
    // Digits beyond the second decimal are dropped, so 1.999 gives 199. The largest result is
    // 4294967295, the limit of uint32_t; one cent more gives no value instead of wrapping round.
    // Zero is a valid price and differs from no value. Signs, exponents, commas and a point
    // without digits on both sides are refused.
    const Case cases[] = {
        {"1.99", 199u},  {"0.29", 29u} /* 28 in binary floating point */, {"120", 12000u}, {"4.1", 410u},
        {"1.999", 199u}, {"0", 0u},    {"42949672.95", 4294967295u},     {"42949672.96", std::nullopt},
        {"", std::nullopt}, {"-1", std::nullopt}, {"1e2", std::nullopt}, {"1.", std::nullopt},
        {".5", std::nullopt}, {"1,99", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CentsOf(c.text), c.cents) << c.text;
}

TEST(DeviceId, IsARandomVersionFourUuid) {
    const auto a = NewDeviceId();
    const auto b = NewDeviceId();
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_TRUE(IsDeviceId(*a));
    EXPECT_EQ((*a)[14], '4');
    // Index 19 opens the fourth group. The variant fixes its top two bits to 10, which leaves the
    // digits 8, 9, a and b.
    EXPECT_NE(std::string("89ab").find((*a)[19]), std::string::npos) << "the RFC 4122 variant";
    // The last two have the full 36 characters: one lacks the hyphens, the other has them in place
    // but ends in g, which is not a hexadecimal digit.
    for (const char* notAnId : {"", "12345", "../../etc/passwd", "0123456789abcdef0123456789abcdef0123",
                                "01234567-89ab-cdef-0123-456789abcdeg"})
        EXPECT_FALSE(IsDeviceId(notAnId)) << notAnId;
}

}  // namespace
}  // namespace title
