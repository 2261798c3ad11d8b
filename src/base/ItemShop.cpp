/*
 * Runs the item shop, where fragments buy copies of items found before and advertisements add deck
 * slots. ItemShop lists the offered items, and a click goes through ItemGet to ItemShopInfoPanel,
 * which shows the card and price and carries out the exchange in GetItem. Fragments belong to the
 * run, while the deck bonus and the found-item flags belong to the profile. Both panels write to
 * the one result window held by the shop. After an exchange the `exchanged` callback lets the shop
 * redraw its own counters and pass the change on through `statusChanged`.
 */
#include "base/ItemShop.h"

#include "audio/SoundManager.h"
#include "base/CampRules.h"
#include "base/PagedList.h"
#include "cards/DeckMoves.h"
#include "content/BattleCard.h"
#include "content/GameSettings.h"
#include "content/ObjectExtension.h"
#include "content/TableCards.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "services/AdvertisingService.h"
#include "ui/Kit.h"

namespace base {

namespace {

constexpr int kRewardTaken = -1;  // an offering reward's entry once taken

using platform::Node;
using platform::Vec2;

// The price as four small fragment icons with their counts.
std::array<platform::Text*, 4> BuildPrice(Node& parent, const std::string& name, Vec2 position, const Price& price) {
    auto& row = parent.AddChild(name, position, {200, 90});
    std::array<platform::Text*, 4> texts{};
    for (int i = 0; i < 4; ++i) {
        // Fills a two-by-two block row by row: fire and water above, earth and wind below. For i =
        // 3 the centre is (50, -22), with the icon at x 28 and its count at x 72.
        const Vec2 at{-50.0f + 100.0f * static_cast<float>(i % 2), 22.0f - 44.0f * static_cast<float>(i / 2)};
        auto& icon = row.AddChild("icon" + std::to_string(i), {at.x - 22, at.y}, {34, 34});
        icon.AddComponent<platform::Image>(ui::kFragmentSprites[static_cast<std::size_t>(i)]).raycastTarget = false;
        texts[static_cast<std::size_t>(i)] = &ui::AddText(row, "needPointText" + std::to_string(i),
                                                           std::to_string(price[static_cast<std::size_t>(i)]),
                                                           {at.x + 22, at.y}, {50, 36}, 24, platform::TextAlign::Left);
    }
    return texts;
}

}  // namespace

// Each kind must cover its own part of the price, and an exact match is enough. The comparisons
// follow Price's order, where earth comes before wind.
bool CanPay(const state::PlayerData& run, const Price& price) {
    return run.fireElement >= price[0] && run.waterElement >= price[1] && run.earthElement >= price[2] &&
           run.windElement >= price[3];
}

// ---- the exchange -----------------------------------------------------------------------

bool ItemShopInfoPanel::LoadCardData(int cardID, content::CardKind cardType, const Price& price) {
    const auto* card = content::TableCard(cardType, cardID);
    auto* run = state::PlayerData::instancePD;
    // Tested before anything is stored, so a refusal leaves the earlier card and price untouched.
    if (!card || !run) return false;
    if (auto* sound = audio::SoundManager::instanceSM) sound->Select();
    // GetItem is called from a button without arguments and works from these two. The price is
    // copied, while the card pointer still refers to the table's own card.
    battleCard = card;
    needPoint = price;
    ui::ShowCardDetails(details, *card, "無属性");
    // Replaces the picture's scale with 0.975, so it has to follow ShowCardDetails.
    details.picture.cardImage->node().scale = 1.3f * 0.75f;
    cardTypeText->text = card->typeName;
    ui::ShowCrystalNames(*optionArea, card->optionList);
    for (std::size_t i = 0; i < needPointText.size(); ++i) needPointText[i]->text = std::to_string(price[i]);
    ui::ShowFragments(materials);
    // The button's state is a snapshot from the moment of loading; GetItem checks the fragments
    // again before taking them.
    exchangeButton->SetEnabled(CanPay(*run, price), "マナの欠片が足りません");
    return true;
}

bool ItemShopInfoPanel::GetItem() {
    auto* run = state::PlayerData::instancePD;
    // The exchange closes the panel, so a second press arriving afterwards fails the `activeSelf`
    // test and is not charged.
    if (!battleCard || !run || !container->activeSelf() || !CanPay(*run, needPoint)) return false;
    const auto counters = ui::Fragments(*run);
    // The pointers lead straight into the run's counters, in the same order as the price. CanPay
    // has just passed, so no counter drops below zero.
    for (std::size_t i = 0; i < counters.size(); ++i) *counters[i] -= needPoint[i];
    ui::ShowFragments(materials);
    levelUpPanel->Show("", battleCard->cardName + "\nを取得した。");
    // Stores a deep copy because `battleCard` is the table's entry. Every purchase becomes a card
    // of its own, and using it leaves the table unchanged.
    cards::PutInRepository(*run, content::ObjectExtension::DeepClone(*battleCard));
    if (auto* sound = audio::SoundManager::instanceSM) sound->ItemGet();
    if (exchanged) exchanged();
    ClosePanel();
    return true;
}

void ItemShopInfoPanel::ClosePanel() { container->SetActive(false); }

// ---- the shop ---------------------------------------------------------------------------

void ItemShop::OnEnable() {
    auto* profile = state::GameData::instanceGD;
    const auto& items = content::GameSettings::Current().content.shopItems;
    // `decided` is set only when a profile exists, so without one the choice is left to a later
    // showing. Once made, it holds for the life of this shop, even if more items are found
    // meanwhile.
    if (!decided && profile) {
        decided = true;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Field items have their own flag list; every other kind is looked up in the battle
            // item list.
            const auto& flags = items[i].itemType == content::CardKind::FieldItem ? profile->profile.fieldItemGetFlag
                                                                                  : profile->profile.battleItemGetFlag;
            // A flag missing from a short list reads as 0, so that item is not offered. What is
            // stored is the position in `shopItems`, not the item's id.
            if (ui::ListValue(flags, items[i].itemID, 0) >= 1) offered.push_back(i);
        }
    }
    ui::ShowFragments(materials);
    // The row builder and the row buttons hold references into the settings' item list. That list
    // must stay in place for as long as rows can be built or clicked.
    itemNodes->Show(static_cast<int>(offered.size()), [this, &items](Node& area, int i) {
        const auto& item = items[offered[static_cast<std::size_t>(i)]];
        const auto* card = content::TableCard(item.itemType, item.itemID);
        auto& row = ui::AddPanel(area, "item", {0, 0}, {640, 112}, ui::kRowColour);
        auto picture = ui::BuildCardPicture(row, "card", {-270, 0}, 0.36f);
        // An item missing from the card table still gets a row, with empty texts; clicking it is
        // refused in LoadCardData.
        if (card) {
            ui::ShowMonsterPicture(picture, card->PicturePath(), "CardFrame/1");
            // Overrides the scale ShowMonsterPicture chose, so it must come second.
            picture.cardImage->node().scale = 1;
        }
        ui::AddText(row, "cardNameText", card ? card->cardName : "", {-40, 20}, {320, 44}, 30, platform::TextAlign::Left);
        ui::AddText(row, "cardTypeText", card ? card->typeName : "", {-40, -24}, {320, 36}, 22, platform::TextAlign::Left,
                     {0.8f, 0.8f, 0.8f, 1});
        BuildPrice(row, "needPoint", {210, 0}, item.needPoint);
        row.AddComponent<platform::Button>([this, &item] { ItemGet(item.itemID, item.itemType, item.needPoint); });
    });
}

void ItemShop::ItemGet(int itemID, content::CardKind itemType, const Price& price) {
    // Opened first and hidden again on refusal, so a failed load never leaves the panel open with
    // an earlier item.
    itemShopInfoPanel->container->SetActive(true);
    if (!itemShopInfoPanel->LoadCardData(itemID, itemType, price)) itemShopInfoPanel->container->SetActive(false);
}

// The game's owner may cap the slots an advertisement gives (content.json); no cap, no limit.
bool ItemShop::RewardedDeckSlotCapReached() const {
    const auto& settings = content::GameSettings::Current().content;
    const auto* profile = state::GameData::instanceGD;
    // Without a cap in the settings, or without a profile, the answer is "not reached".
    if (!settings.rewardedDeckSlotCap || !profile) return false;
    // Slots gained as offering rewards raise the same `deckBonus`, so they are counted here to be
    // subtracted. A reward counts when it grants a deck slot and its profile entry is marked
    // taken.
    int offeredSlots = 0;
    for (const auto& reward : settings.offerRewards)
        if (reward.operation == "GetDeckSlot" && ui::ListValue(profile->profile.offerItemList, reward.id, 0) == kRewardTaken)
            ++offeredSlots;
    // With a bonus of 5, a starting bonus of 1 and 2 offering slots, advertisements gave 2; a cap
    // of 2 is then reached.
    return rules::RewardedDeckSlots(profile->profile.deckBonus, settings.initialProfile.deckBonus, offeredSlots) >=
           *settings.rewardedDeckSlotCap;
}

void ItemShop::ShowDeckSlotCapReached() {
    levelUpPanel.Show("もう頭がいっぱいだ・・・。\nこれ以上は覚えきれないな。", "広告で増やせるデッキ上限に達した。");
}

void ItemShop::RewardReturn() {
    // No advertisement for a slot it can no longer give.
    if (RewardedDeckSlotCapReached()) return ShowDeckSlotCapReached();
    // Without a service or a loaded advertisement the press has no effect. The slot itself is
    // granted in GetDeckSlot, not here.
    auto* ads = services::AdvertisingService::instance;
    if (ads && ads->IsRewardLoaded()) ads->ShowReward();
}

void ItemShop::GetDeckSlot() {
    auto* profile = state::GameData::instanceGD;
    auto* run = state::PlayerData::instancePD;
    if (!profile || !run) return;
    // The cap is tested again because the reward arrives separately from the button press that
    // passed the first test.
    if (RewardedDeckSlotCapReached()) return ShowDeckSlotCapReached();
    // The order matters: the profile's bonus goes up first, then the run reloads its status, and
    // listeners are told once both are done.
    ++profile->profile.deckBonus;
    run->LoadStatus();
    if (statusChanged) statusChanged();
    levelUpPanel.Show("戦いでの選択肢が増えたようだ。\nしかし、頭の中をかき乱された感じだな・・・。", "デッキ上限が増えた。");
}

void ItemShop::ClosePanel() {
    // The exchange panel is a separate window under the root, so hiding the shop's container would
    // not hide it.
    itemShopInfoPanel->ClosePanel();
    container->SetActive(false);
    if (statusChanged) statusChanged();
}

// ---- layout -----------------------------------------------------------------------------

namespace {

ItemShopInfoPanel& BuildInfoPanel(Node& root, ItemShop& shop) {
    auto& window = ui::AddWindow(root, "itemShopInfoPanel", {704, 1264});
    auto& panel = window.AddComponent<ItemShopInfoPanel>();
    panel.container = &window;
    // Points at the shop's member, which is still empty at this moment; BuildItemShop later
    // assigns the finished window into the same object, so the pointer stays good.
    panel.levelUpPanel = &shop.levelUpPanel;
    auto& frame = ui::FrameOf(window);
    panel.details = ui::BuildCardDetails(frame, {-220, 440});
    panel.cardTypeText = &ui::AddText(frame, "cardTypeText", "", {0, 250}, {640, 40}, 26);
    panel.optionArea = &frame.AddChild("optionArea", {0, 140}, {660, 150});
    ui::AddText(frame, "needLabel", "交換に必要なマナの欠片", {0, 20}, {640, 44}, 28);
    panel.needPointText = ui::BuildFragmentCounters(frame, "needPoint", {0, -40});
    ui::AddText(frame, "materialsLabel", "所持しているマナの欠片", {0, -160}, {640, 44}, 28);
    panel.materials = ui::BuildFragmentCounters(frame, "materials", {0, -220});
    // Kept as a pointer so that LoadCardData can enable or disable it for each item.
    panel.exchangeButton = &ui::AddButton(frame, "GetItem", "交換する", {-150, -560}, {260, 80}, [&panel] { panel.GetItem(); });
    ui::AddButton(frame, "ClosePanel", "戻る", {150, -560}, {260, 80}, [&panel] { panel.ClosePanel(); });
    return panel;
}

}  // namespace

ItemShop& BuildItemShop(Node& root) {
    auto& window = ui::AddWindow(root, "itemShopPanel", {704, 1264});
    auto& shop = window.AddComponent<ItemShop>();
    shop.container = &window;
    auto& frame = ui::FrameOf(window);
    ui::AddText(frame, "heading", "アイテムショップ", {0, 590}, {640, 56}, 38);
    shop.materials = ui::BuildFragmentCounters(frame, "materials", {0, 525});
    shop.itemNodes = &BuildPagedList(frame, "itemNodes", {0, 20}, 1, 7, {660, 120}, "item");
    ui::AddButton(frame, "RewardReturn", "広告を見てデッキ上限＋1", {-110, -560}, {420, 80}, [&shop] { shop.RewardReturn(); }, 26);
    ui::AddButton(frame, "ClosePanel", "閉じる", {230, -560}, {200, 80}, [&shop] { shop.ClosePanel(); });
    shop.itemShopInfoPanel = &BuildInfoPanel(root, shop);
    // GetItem redraws the exchange panel's counters itself; this brings the shop's separate set up
    // to date. `statusChanged` is looked up at call time, so it may be assigned after building.
    shop.itemShopInfoPanel->exchanged = [&shop] {
        ui::ShowFragments(shop.materials);
        if (shop.statusChanged) shop.statusChanged();
    };
    // Must be filled before the first exchange or reward, since both show their result through it.
    shop.levelUpPanel = ui::BuildResultWindow(root);
    return shop;
}

}  // namespace base
