/*
 * Plays the backend's side of login, catalogue and receipt validation on this device. Requests
 * pass through Answer, which waits, tests the network and the login, then runs the request's own
 * step; that step calls onSuccess itself or returns an error text that becomes onError. A title id
 * has to be set and a login has to succeed before the catalogue or a validation is answered.
 * Accounts and used receipts are sets of digests in two JSON files under one folder, read afresh
 * for each request that needs them, so no copy is held in memory between calls.
 */
#include "services/local/LocalGameBackend.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>
#include <sodium.h>

#include "platform/Engine.h"
#include "platform/FileStore.h"
#include "platform/JsonText.h"
#include "services/Price.h"
#include "services/Receipt.h"

namespace services::local {

namespace {

// Hashes of 64 characters: room for far more accounts and receipts than one device makes.
constexpr std::uintmax_t kMaxSetBytes = 16u << 20;

// A set of texts kept in one JSON file ({"entries": [...]}); a missing file is an empty set,
// an unreadable one is nullopt and is never written over.
std::optional<std::set<std::string>> LoadSet(const std::filesystem::path& file) {
    const auto read = platform::ReadRegularFile(file, kMaxSetBytes);
    if (read.status == platform::FileRead::Status::Missing) return std::set<std::string>{};
    if (!read.ok()) {
        std::cerr << "game backend: " << file.filename().string() << ": " << read.error << "\n";
        return std::nullopt;
    }
    nlohmann::ordered_json json;
    try {
        json = platform::ParseJsonText(read.text);
    } catch (const platform::JsonTextError&) {
        return std::nullopt;
    }
    // The order matters: contains is asked before operator[], which on a non-const object would
    // add a null entry for a missing key.
    if (!json.is_object() || !json.contains("entries") || !json["entries"].is_array()) return std::nullopt;
    std::set<std::string> entries;
    for (const auto& entry : json["entries"]) {
        // One wrong entry refuses the whole set. Skipping it would give a shorter set, and the
        // next SaveSet would make that loss permanent.
        if (!entry.is_string()) return std::nullopt;
        entries.insert(entry.get<std::string>());
    }
    return entries;
}

// The file is replaced as a whole with the full set, so callers load, insert and save; saving a
// set that was not loaded first would drop the earlier entries.
bool SaveSet(const std::filesystem::path& file, const std::set<std::string>& entries) {
    return platform::WriteFileAtomic(file, nlohmann::json{{"entries", entries}}.dump()).ok;
}

// An account store that does not read would keep every login out, and the accounts hold
// nothing but hashes that the next login makes again, so it is kept aside (never deleted) and
// a new one begins. The receipt ledger is never set aside: it is what refuses a replay.
bool MoveAside(const std::filesystem::path& file) {
    // For accounts.json the names tried are accounts.json.unreadable, then
    // accounts.json.unreadable-2 and so on up to -99. When they are all taken it returns false and
    // the file stays where it is.
    for (int n = 1; n < 100; ++n) {
        auto aside = file;
        aside += n == 1 ? ".unreadable" : ".unreadable-" + std::to_string(n);
        std::error_code ec;
        // A rename can replace an existing target without a word, so a name already in use is
        // passed over to keep the earlier copy.
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(file, aside, ec);
        if (ec) return false;
        std::cerr << "game backend: " << file.filename().string() << " did not read; kept as "
                  << aside.filename().string() << ", starting a new one\n";
        return true;
    }
    return false;
}

// Accounts and used purchase tokens are kept by a hash, never in the clear: the device id is
// the account's login and a token is what a receipt is redeemed with.
std::string Digest(const std::string& input) {
    // sodium_init gives 0 the first time and 1 when it has already run, so only a negative result
    // is a failure.
    if (sodium_init() < 0) return {};
    unsigned char hash[crypto_generichash_BYTES];
    // No key is passed, so the same input gives the same digest after a restart; stored entries
    // can be found again only because of this.
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(input.data()), input.size(), nullptr, 0);
    // Two hex digits for each byte and one place for the terminator, which also ends the text when
    // the array becomes the returned string.
    char hex[crypto_generichash_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
}

}  // namespace

LocalGameBackend::LocalGameBackend(const content::BuildSettings& settings, std::filesystem::path folder, StoreSigningKey storeKey)
    : catalog(settings.store.catalog),
      currency(settings.store.currency),
      packageName(settings.store.packageName),
      folder(std::move(folder)),
      storeKey(std::move(storeKey)) {}

// The checks run when the delay is over, not when the call is made, so a login that finishes in
// between counts. Being offline is reported ahead of a missing login. A catalogue request before
// login gives "/Client/GetCatalogItems: Must be logged in to call this method" as the longer text.
// The name is kept as a bare pointer until then, so pass a string literal.
void LocalGameBackend::Answer(const char* call, bool needsLogin, std::function<std::string()> answer, OnError onError) {
    Invoke(
        [this, call, needsLogin, answer = std::move(answer), onError = std::move(onError)] {
            std::string error;
            if (!engine().network().IsOnline())
                error = "Cannot reach the game backend: no network connection";
            else if (needsLogin && !loggedIn)
                error = "Must be logged in to call this method";
            else
                error = answer();
            if (!error.empty()) onError({error, std::string("/Client/") + call + ": " + error});
        },
        kAnswerDelay);
}

void LocalGameBackend::LoginWithAndroidDeviceID(const std::string& deviceId, bool createAccount,
                                                std::function<void()> onSuccess, OnError onError) {
    Answer(
        "LoginWithAndroidDeviceID", false,
        [this, deviceId, createAccount, onSuccess = std::move(onSuccess)]() -> std::string {
            if (titleId.empty()) return "Title id is not set";
            if (deviceId.empty()) return "Device id is missing";
            const auto file = folder / "accounts.json";
            auto accounts = LoadSet(file);
            // The new set is made only once the old file is out of the way. If the move fails,
            // accounts stays empty and the next line refuses the login, leaving the file
            // untouched.
            if (!accounts && MoveAside(file)) accounts.emplace();
            if (!accounts) return "The account store is unreadable";
            // The title id is part of the key, so one device has a separate account under each
            // title. The line break keeps the two parts apart: "ab" with "c" and "a" with "bc"
            // would otherwise hash alike.
            const auto key = Digest(titleId + '\n' + deviceId);
            // A known account logs in without a write, whatever createAccount says; the flag
            // matters only for a key not yet in the set.
            if (!accounts->count(key)) {
                if (!createAccount) return "User not found";
                accounts->insert(key);
                if (!SaveSet(file, *accounts)) return "The account could not be created";
            }
            loggedIn = true;
            onSuccess();
            return {};
        },
        std::move(onError));
}

void LocalGameBackend::GetCatalogItems(std::function<void(std::vector<CatalogItem>)> onSuccess, OnError onError) {
    Answer(
        "GetCatalogItems", true,
        [this, onSuccess = std::move(onSuccess)]() -> std::string {
            // Only the id and the class go out; the price stays here and is compared in Validate.
            std::vector<CatalogItem> items;
            for (const auto& entry : catalog) items.push_back({entry.itemId, entry.itemClass});
            onSuccess(std::move(items));
            return {};
        },
        std::move(onError));
}

void LocalGameBackend::ValidateGooglePlayPurchase(const GooglePlayValidation& request, std::function<void()> onSuccess,
                                                  OnError onError) {
    Answer(
        "ValidateGooglePlayPurchase", true,
        [this, request, onSuccess = std::move(onSuccess)]() -> std::string {
            auto error = Validate(request);
            if (error.empty()) onSuccess();
            return error;
        },
        std::move(onError));
}

std::string LocalGameBackend::Validate(const GooglePlayValidation& request) {
    std::string parseError;
    const auto receipt = JsonData::FromJson(request.ReceiptJson, parseError);
    if (!receipt) return "Invalid receipt: " + parseError;
    // The signature covers the exact text received, so it is checked against ReceiptJson and not
    // against the parsed data written out again, where a change of key order or spacing would
    // break it.
    if (!storeKey.Verify(request.ReceiptJson, request.Signature)) return "Invalid receipt signature";
    if (receipt->packageName != packageName) return "Receipt is for another application";
    const auto item = std::find_if(catalog.begin(), catalog.end(),
                                   [&](const content::BuildSettings::CatalogItem& entry) { return entry.itemId == receipt->productId; });
    if (item == catalog.end()) return "Product is not in the catalog";
    // The currency and the price come from the request, outside the signed receipt, so they are
    // held against the catalogue. The catalogue price is text and is turned into cents for the
    // comparison.
    if (request.CurrencyCode != currency || CentsOf(item->price) != request.PurchasePrice)
        return "Purchase price does not match the catalog";
    if (receipt->purchaseState != 0) return "Purchase is not completed";

    // The ledger comes after the other checks, so a receipt refused by one of them does not use up
    // its token.
    const auto file = folder / "receipts.json";
    auto used = LoadSet(file);
    if (!used) return "The receipt ledger is unreadable";
    const auto token = Digest(receipt->purchaseToken);
    if (used->count(token)) return kReceiptAlreadyUsed;
    // The token is on disk before an empty error is returned, so onSuccess cannot run for an
    // unrecorded receipt. If the save fails, the inserted token goes with this local set and the
    // request is refused.
    used->insert(token);
    if (!SaveSet(file, *used)) return "The receipt could not be recorded";
    return {};
}

}  // namespace services::local
