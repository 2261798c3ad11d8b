/*
 * Sells catalogue products through a confirmation panel and hands the listener a signed receipt.
 * Initialize has to come first, as it sets the listener and builds the product list that purchases
 * search. InitiatePurchase marks one product as pending and opens the panel; its buttons lead
 * either to a cancellation or to a receipt that goes through Deliver to the listener. The pending
 * mark blocks another purchase until the listener completes or confirms this one, or it fails.
 */
#include "services/local/LocalStore.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iostream>

#include <sodium.h>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "services/Receipt.h"
#include "ui/Kit.h"

namespace services::local {

namespace {

using platform::Node;

// The encoder writes a terminator, so the buffer has one extra place that is removed again: 10
// bytes need 21 characters and give 20 hex digits.
std::string RandomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    randombytes_buf(raw.data(), raw.size());
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
    hex.pop_back();
    return hex;
}

// The price is shown as the catalogue writes it, with no rounding: "120" in JPY becomes "¥120",
// while "0.99" in USD becomes "0.99 USD".
std::string FormatPrice(const ProductMetadata& metadata) {
    if (metadata.isoCurrencyCode == "JPY") return "¥" + metadata.localizedPrice;
    return metadata.localizedPrice + " " + metadata.isoCurrencyCode;
}

}  // namespace

LocalStore::LocalStore(const content::BuildSettings& settings, StoreSigningKey key)
    : catalog(settings.store.catalog), currency(settings.store.currency), packageName(settings.store.packageName), key(std::move(key)) {}

void LocalStore::Awake() {
    // A failure here is only logged. Signing tests the library again, so a confirmed purchase then
    // ends in PurchaseFailureReason::Unknown.
    if (sodium_init() < 0) std::cerr << "store: the crypto library cannot start\n";
    engine().automation().RegisterOperation("Store.ReplayLastPurchase", [this] { ReplayLastPurchase(); });
}

// The registered operation holds this, so it has to be taken away before the component goes.
void LocalStore::OnDestroy() { engine().automation().UnregisterOperation("Store.ReplayLastPurchase"); }

// The listener is kept as a pointer and has to outlive its use here. An id without a catalogue
// entry is left out silently; only when none is left does the listener hear NoProductsAvailable.
// The list is rebuilt on each call, which ends the life of Product pointers given out before.
void LocalStore::Initialize(StoreListener& storeListener, const ConfigurationBuilder& builder) {
    listener = &storeListener;
    products.clear();
    for (const auto& id : builder.nonConsumableIds) {
        auto entry = std::find_if(catalog.begin(), catalog.end(), [&](const content::BuildSettings::CatalogItem& e) { return e.itemId == id; });
        if (entry != catalog.end()) products.push_back({id, {entry->title, entry->price, currency}, ""});
    }
    Invoke(
        [this] {
            // The network is read when the delay is over, and being offline is reported ahead of
            // an empty product list.
            if (!engine().network().IsOnline())
                listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            else if (products.empty())
                listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            else
                listener->OnInitialized(*this, *this);
        },
        kAnswerDelay);
}

Product* LocalStore::FindProduct(const std::string& productId) {
    auto it = std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.storeSpecificId == productId; });
    return it == products.end() ? nullptr : &*it;
}

const Product* LocalStore::WithID(const std::string& productId) const {
    // The cast only lets both forms share one search; nothing is changed, and the result is const
    // again for the caller.
    return const_cast<LocalStore*>(this)->FindProduct(productId);
}

// Refusals reach the listener inside this call, without the delay of Initialize. They are tested
// in a fixed order: unknown product, purchase already pending, then no network.
void LocalStore::InitiatePurchase(const std::string& productId) {
    if (!listener) return;
    Product* product = FindProduct(productId);
    if (!product) {
        unavailable = {productId, {}, ""};
        listener->OnPurchaseFailed(unavailable, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    if (!pendingProductId.empty()) {
        listener->OnPurchaseFailed(*product, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    if (!engine().network().IsOnline()) {
        listener->OnPurchaseFailed(*product, PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    // Set before the panel opens, because both buttons find their product through this id.
    pendingProductId = productId;
    ShowPanel(*product);
}

void LocalStore::ShowPanel(const Product& product) {
    if (Node* old = panel.get()) old->Destroy();
    auto& window = ui::AddWindow(node(), "purchasePanel", {600, 560});
    auto& frame = ui::FrameOf(window);
    const auto light = platform::Color::White();
    ui::AddText(frame, "heading", "購入の確認", {0, 200}, {540, 60}, 40, platform::TextAlign::Center, light);
    ui::AddText(frame, "productTitle", product.metadata.localizedTitle, {0, 100}, {540, 60}, 34, platform::TextAlign::Center,
            light);
    ui::AddText(frame, "productPrice", FormatPrice(product.metadata), {0, 20}, {540, 60}, 34, platform::TextAlign::Center,
            light);
    ui::AddButton(frame, "purchaseConfirm", "購入する", {0, -100}, {380, 90}, [this] { ConfirmPurchase(); }, 36);
    ui::AddButton(frame, "purchaseCancel", "キャンセル", {0, -210}, {380, 90}, [this] { CancelPurchase(); }, 36);
    window.SetActive(true);
    panel = window.Ref();
}

void LocalStore::CancelPurchase() {
    // The product is looked up before the id is cleared, as the search needs it. The id is cleared
    // before the listener is told, so a new purchase started from that callback is not refused as
    // pending.
    Product* product = FindProduct(pendingProductId);
    pendingProductId.clear();
    if (Node* open = panel.get()) open->Destroy();
    if (product && listener) listener->OnPurchaseFailed(*product, PurchaseFailureReason::UserCancelled);
}

// The pending id stays set while the receipt is made and delivered, so a second purchase started
// meanwhile is refused. The paths that end without a delivery clear it here; after a delivery,
// ConfirmPendingPurchase does.
void LocalStore::ConfirmPurchase() {
    Product* product = FindProduct(pendingProductId);
    if (Node* open = panel.get()) open->Destroy();
    if (!product || !listener) {
        pendingProductId.clear();
        return;
    }
    std::string error;
    auto receipt = MakeReceipt(*product, error);
    if (!receipt) {
        pendingProductId.clear();
        std::cerr << "store: no receipt could be signed: " << error << "\n";
        listener->OnPurchaseFailed(*product, PurchaseFailureReason::Unknown);
        return;
    }
    // Copied before Deliver takes the receipt, so a replay is possible even when the listener does
    // not complete the purchase.
    lastPurchase = std::pair{product->storeSpecificId, *receipt};
    Deliver(*product, std::move(*receipt));
}

void LocalStore::Deliver(Product& product, std::string receipt) {
    // The listener reads the receipt from the product, so it is set before the call. An answer
    // other than Complete leaves the purchase pending until ConfirmPendingPurchase is called.
    product.receipt = std::move(receipt);
    if (listener->ProcessPurchase({&product}) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(product);
}

void LocalStore::ConfirmPendingPurchase(const Product& product) {
    // The ids are compared so that replaying product A does not release a purchase of product B
    // that is waiting on the panel.
    if (product.storeSpecificId == pendingProductId) pendingProductId.clear();
}

void LocalStore::ReplayLastPurchase() {
    if (!lastPurchase || !listener) return;
    // The stored receipt is sent unchanged, with its first token, which is what lets a ledger of
    // used tokens recognise it.
    if (Product* product = FindProduct(lastPurchase->first)) Deliver(*product, lastPurchase->second);
}

void LocalStore::RestoreTransactions(std::function<void(bool)> onAnswer) {
    // The answer is true while the network is up at that moment and false otherwise.
    Invoke([this, onAnswer = std::move(onAnswer)] { onAnswer(engine().network().IsOnline()); }, kAnswerDelay);
}

std::optional<std::string> LocalStore::MakeReceipt(const Product& product, std::string& error) const {
    JsonData data;
    // Random and clock readings are outside input, kept by a replay.
    data.orderId = "GPA." + engine().Outside("store-order", [] { return RandomHex(10); });
    data.packageName = packageName;
    data.productId = product.storeSpecificId;
    // Milliseconds since the Unix epoch, carried as decimal text and turned back into a number
    // below.
    const std::string time = engine().Outside("store-time", [] {
        return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count());
    });
    data.purchaseTime = 0;  // a replayed value that is no number stays 0
    std::from_chars(time.data(), time.data() + time.size(), data.purchaseTime);
    // The backend accepts only state 0 as a completed purchase.
    data.purchaseState = 0;
    data.purchaseToken = engine().Outside("store-token", [] { return RandomHex(24); });

    PayloadData payload;
    // This text is what gets signed and what travels in the payload. It must not be written out
    // again after signing, or the signature would no longer fit it.
    payload.json = data.ToJson();
    auto signature = key.Sign(payload.json, error);
    if (!signature) return std::nullopt;
    payload.signature = *signature;
    payload.jsonData = data;

    GooglePurchase purchase;
    purchase.Store = "GooglePlay";
    purchase.TransactionID = data.purchaseToken;
    // The layers are nested as text: the receipt JSON is a string in the payload, and the payload
    // is a string in the purchase.
    purchase.Payload = payload.ToJson();
    return purchase.ToJson();
}

}  // namespace services::local
