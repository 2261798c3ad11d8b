// The files of the data folder as anyone may leave them: unreadable folders, lost halves of
// the store's key pair, preferences that do not read, special files in place of files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "GameTestSupport.h"
#include "platform/FileStore.h"
#include "title/ConnectionPanel.h"
#include "title/IAPExample.h"
#include "services/Receipt.h"
#include "services/local/LocalGameBackend.h"
#include "services/local/StoreSigningKey.h"

namespace title {
namespace {

namespace fs = std::filesystem;
namespace local = services::local;
using services::GooglePlayValidation;
using services::JsonData;
using Json = nlohmann::ordered_json;

// The first screen brought up; the connection answered (or not) after `seconds`.
void StartAndWait(testing_support::TestEngine& test, double seconds) {
    app::RegisterStartScreen(*test.engine);
    test.engine->LoadScreen("Start");
    test.Seconds(seconds);
}

std::string LoginText(testing_support::TestEngine& test) {
    auto* text = test.engine->ScreenRoot().Find("ConnectionPanel/loginText", true);
    return text && text->activeSelf() ? text->GetComponent<platform::Text>()->text : "";
}

void TapRetry(testing_support::TestEngine& test) {
    std::ostringstream out;
    platform::ScriptRunner(*test.engine, out).Tap(*test.engine->ScreenRoot().Find("ConnectionPanel/LoginRetry", true));
}

std::size_t AccountCount(const fs::path& dataDir) {
    return Json::parse(platform::ReadWholeFile(dataDir / "backend/accounts.json").value_or("{\"entries\":[]}"))["entries"].size();
}

// A folder that cannot be read through, for root too: a link to itself.
void MakeUnreadableFolder(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directory_symlink(folder.filename(), folder);
}

// At start-up the backend's folder that does not read refuses the login and says why; the
// game stays on the first screen with the retry.
TEST(HostileDataFiles, AnUnreadableBackendFolderRefusesTheLoginWithItsReason) {
    testing_support::TestEngine test;
    MakeUnreadableFolder(test.data.path() / "backend");
    StartAndWait(test, 3);
    EXPECT_EQ(test.engine->CurrentScreen(), "Start");
    EXPECT_NE(LoginText(test).find("The account store is unreadable"), std::string::npos) << LoginText(test);
}

class HostileDataFilesAtTitle : public ::testing::Test, protected test::GameFixture {
protected:
    const content::BuildSettings& build() { return content::GameSettings::Current().build; }
    local::LocalGameBackend& backend() {
        return *test.engine->PersistentRoot().GetComponentInChildren<local::LocalGameBackend>();
    }
    GooglePlayValidation SignedRequest(const std::string& token) {
        const local::StoreSigningKey key(test.data.path() / "store");
        const std::string json = JsonData{"GPA.1", build().store.packageName, "support_small", 1, 0, token}.ToJson();
        std::string error;
        return {"JPY", 12000, json, key.Sign(json, error).value_or("")};
    }
};

// In the middle of a purchase: the receipt is refused with the reason, the game goes on.
TEST_F(HostileDataFilesAtTitle, AnUnreadableBackendFolderRefusesAReceipt) {
    const auto request = SignedRequest("token-1");
    MakeUnreadableFolder(test.data.path() / "backend");
    EXPECT_EQ(backend().Validate(request), "The receipt ledger is unreadable");
}

// The secret key is the pair: a lost, never written or stale signing.pub is made again from it.
TEST_F(HostileDataFilesAtTitle, TheStoresPublicKeyFollowsItsSecretKey) {
    const auto publicFile = test.data.path() / "store/signing.pub";
    struct Case {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"deleted", [&] { fs::remove(publicFile); }},
        {"of another pair", [&] { ASSERT_TRUE(platform::WriteFileAtomic(publicFile, std::string(32, 'k')).ok); }},
        {"cut short", [&] { ASSERT_TRUE(platform::WriteFileAtomic(publicFile, "k").ok); }},
    };
    int token = 0;
    for (const auto& c : cases) {
        SignedRequest("make the pair");
        c.damage();
        EXPECT_EQ(backend().Validate(SignedRequest("token-" + std::to_string(++token))), "") << c.what;
        c.damage();
        // Already signed, checked after the damage: still the same pair.
        const auto request = SignedRequest("token-" + std::to_string(++token));
        c.damage();
        EXPECT_EQ(backend().Validate(request), "") << c.what << ", between signing and checking";
    }
}

// Preferences that are there but cannot be read may hold the device id: no second account,
// nothing written over them, the player told; once they read again the retry goes on with
// the old id.
TEST(HostileDataFiles, UnreadablePreferencesKeepTheDeviceIdUntilTheyReadAgain) {
    testing_support::TempDir data;
    std::string deviceId;
    {
        testing_support::TestEngine first(RERAD_SOURCE_DIR "/resources", 1, data.path());
        testing_support::StartGameToTitle(first);
        deviceId = first.engine->preferences().GetString("deviceId");
    }
    const auto prefs = data.path() / "preferences.json";
    fs::create_directory(data.path() / "real");
    fs::rename(prefs, data.path() / "real/preferences.json");
    MakeUnreadableFolder(data.path() / "locked");
    fs::create_symlink("locked/preferences.json", prefs);

    testing_support::TestEngine test(RERAD_SOURCE_DIR "/resources", 1, data.path());
    EXPECT_FALSE(test.engine->preferences().Save()) << "never written over";
    StartAndWait(test, 3);
    EXPECT_EQ(test.engine->CurrentScreen(), "Start");
    EXPECT_NE(LoginText(test).find(IAPExample::kPreferencesUnreadableText), std::string::npos) << LoginText(test);
    EXPECT_EQ(AccountCount(data.path()), 1u) << "no second account";
    EXPECT_TRUE(fs::is_symlink(prefs));

    TapRetry(test);
    test.Seconds(1);
    EXPECT_EQ(test.engine->CurrentScreen(), "Start") << "still unreadable";

    fs::remove(data.path() / "locked");
    fs::rename(data.path() / "real", data.path() / "locked");
    TapRetry(test);
    test.Seconds(2.5);
    EXPECT_EQ(test.engine->CurrentScreen(), "Title");
    EXPECT_EQ(test.engine->preferences().GetString("deviceId"), deviceId);
    EXPECT_EQ(AccountCount(data.path()), 1u);
}

// Preferences whose text does not read are kept aside, and the title says so once.
TEST(HostileDataFiles, PreferencesKeptAsideAreToldOnTheTitle) {
    testing_support::TempDir data;
    ASSERT_TRUE(platform::WriteFileAtomic(data.path() / "preferences.json", "{not json").ok);
    testing_support::TestEngine test(RERAD_SOURCE_DIR "/resources", 1, data.path());
    testing_support::StartGameToTitle(test);
    auto* log = test.engine->ScreenRoot().Find("logObj/frame/logText", true);
    ASSERT_NE(log, nullptr);
    EXPECT_NE(log->GetComponent<platform::Text>()->text.find(IAPExample::kPreferencesKeptAsideText), std::string::npos);
    EXPECT_EQ(platform::ReadWholeFile(data.path() / "preferences.json.unreadable"), "{not json");
}

// Special files where the game's files belong start nothing that blocks or reads without
// end: each is refused like any unreadable file and the game reaches the title.
TEST(HostileDataFiles, SpecialFilesInPlaceOfTheDataFilesNeverHang) {
    struct Case {
        const char* file;
        bool fifo;  // else a link to /dev/zero
    } cases[] = {
        {"ZiDorWorks.rerad.savedata.json", true},
        {"ZiDorWorks.rerad.savedata.json", false},
        {"backend/accounts.json", false},
        {"backend/accounts.json", true},
    };
    for (const auto& c : cases) {
        testing_support::TestEngine test;
        const auto file = test.data.path() / c.file;
        fs::create_directories(file.parent_path());
        if (c.fifo) ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else fs::create_symlink("/dev/zero", file);
        testing_support::StartGameToTitle(test);
        EXPECT_EQ(test.engine->CurrentScreen(), "Title") << c.file << (c.fifo ? " as a FIFO" : " as /dev/zero");
    }
}

}  // namespace
}  // namespace title
