/*
 * Offers rewards that unlock as offering points accumulate, and applies the one the player takes.
 * The settings list the rewards and their needed points; Rewards() ties each operation name to its
 * effect and texts. Progress is kept in the profile's offerItemList, which OfferItem reads to draw
 * a row and TakeReward updates after a successful effect. Opening the shop rebuilds the rows, and
 * drawing a locked row is what unlocks it once the points suffice.
 */
#include "base/OfferShop.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "base/PagedList.h"
#include "cards/DeckMoves.h"
#include "content/ActionCardDatabase.h"
#include "content/AxeCardDatabase.h"
#include "content/GameSettings.h"
#include "content/ObjectExtension.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "ui/Kit.h"

namespace base {

namespace {

using platform::Color;
using platform::Node;
using state::GameData;
using state::PlayerData;

// States stored per reward id in offerItemList: a reward goes from 0 to 1 when its points are
// reached, and from 1 to -1 when it is taken.
constexpr int kLocked = 0;
constexpr int kAvailable = 1;
constexpr int kTaken = -1;

// A copy of table card `row` into the repository; false when the table has no such row.
template <typename Table>
bool ToRepository(PlayerData& run, const Table* table, std::size_t row) {
    // The row is a position in the table, not a card id. A false result passes through the
    // reward's effect to TakeReward, which then leaves the reward available.
    if (!table || row >= table->cards.size()) return false;
    // Cloned so that loading the level changes the player's card and not the table's entry.
    auto card = content::ObjectExtension::DeepClone(table->cards[row]);
    card->LoadCardLevel(run.level);  // an axe's numbers follow the run's level from the start
    cards::PutInRepository(run, std::move(card));
    return true;
}

// Both values are replaced, not added to: with 36 and 10, an hpBonus of 3 becomes 10. TakeReward
// calls LoadStatus afterwards.
bool SetLevel(PlayerData& run, int level, int hpBonus) {
    run.level = level;
    run.hpBonus = hpBonus;
    return true;
}

constexpr const char* kHpComment = "ん・・・、力がみなぎってくるわ。\nなんか身体を改造されたような気分ね・・・。";
constexpr const char* kHpInfo = "最大HPが上昇した。";

// Built once on first use and never changed, so the pointers FindReward returns stay valid. The
// first string must equal the operation in the settings, and an effect returns false if it could
// not be applied.
const std::vector<RewardRule>& Rewards() {
    static const std::vector<RewardRule> rewards = {
        {"GetDeckSlot", "デッキ上限＋1", [](GameData& p, PlayerData&) {
             ++p.profile.deckBonus;
             return true;
         },
         "戦いでの選択肢が増えたようだ。\nしかし、頭の中をかき乱された感じだな・・・。", "デッキ上限が増えた。"},
        {"GethpBonus", "最大HP上昇", [](GameData&, PlayerData& r) {
             ++r.hpBonus;
             return true;
         }, kHpComment, kHpInfo},
        {"GetCapture", "キャプチャー",
         [](GameData&, PlayerData& r) { return ToRepository(r, content::ActionCardDatabase::instance, 2); },
         "そろそろ二枚目が欲しいと思っていたところだ。\nこれでイマージュの捕獲が捗るな。", "キャプチャーを取得した。"},
        {"GetSilverAxe", "銀の斧",
         [](GameData&, PlayerData& r) { return ToRepository(r, content::AxeCardDatabase::instance, 1); },
         "あれ？\n私、別に斧を落としたわけじゃないわよ？", "銀の斧を取得した。"},
        {"GetGoldenAxe", "金の斧",
         [](GameData&, PlayerData& r) { return ToRepository(r, content::AxeCardDatabase::instance, 2); },
         "金ぴかの斧・・・ね。\nなんでも金ぴかにするなんて悪趣味だわ。", "金の斧を取得した。"},
        {"NumachiTest", "レベル36", [](GameData&, PlayerData& r) { return SetLevel(r, 36, 10); }, kHpComment, kHpInfo},
        {"AkukanTest", "レベル50", [](GameData&, PlayerData& r) { return SetLevel(r, 50, 15); }, kHpComment, kHpInfo},
        {"Test", "レベル60", [](GameData&, PlayerData& r) { return SetLevel(r, 60, 20); }, kHpComment, kHpInfo},
    };
    return rewards;
}

const content::ContentSettings::OfferReward* RewardEntry(int id) {
    for (const auto& reward : content::GameSettings::Current().content.offerRewards)
        if (reward.id == id) return &reward;
    return nullptr;
}

}  // namespace

// Null for an unknown operation: its row then shows the raw operation name, and TakeReward refuses
// it.
const RewardRule* FindReward(const std::string& operation) {
    for (const auto& reward : Rewards())
        if (operation == reward.operation) return &reward;
    return nullptr;
}

void OfferItem::SetGetFlag() {
    if (auto* profile = GameData::instanceGD) GetFlag(ui::ListValue(profile->profile.offerItemList, id, kLocked));
}

// Draws the row for a state and also performs the unlocking. Mask and maskText must be set
// beforehand, as they are used without a check.
void OfferItem::GetFlag(int value) {
    getFlag = value;
    // The mask's text takes the button's place, and a locked row states its cost there once.
    if (takeButton) takeButton->SetActive(value == kAvailable);
    if (needNumText) needNumText->SetActive(value != kLocked);
    auto* profile = GameData::instanceGD;
    if (value == kAvailable) {
        mask->SetActive(false);
    } else if (value == kLocked) {
        mask->SetActive(true);
        maskText->text = "献上ポイント " + std::to_string(needNum) + " で解放";
        // Points are compared and not spent: a total of 5 opens the rewards that need 3 and 5
        // alike. The new state is stored first, then SetGetFlag draws the row again as available;
        // that branch does not call back, so the recursion ends after one round.
        if (profile && profile->profile.offerPoint >= needNum) {
            *ui::ListEntry(profile->profile.offerItemList, id, kLocked) = kAvailable;
            SetGetFlag();
        }
    } else {
        mask->SetActive(true);
        maskText->text = "取得済み";
    }
}

// Collects the ids of rewards not yet taken, so a row index maps to an id through shown. A reward
// taken while the shop is open keeps its row, marked as taken, until the next opening.
void OfferShop::OnEnable() {
    auto* profile = GameData::instanceGD;
    if (!profile) return;
    offerPointText->text = "献上ポイント　" + std::to_string(profile->profile.offerPoint);
    shown.clear();
    for (const auto& reward : content::GameSettings::Current().content.offerRewards)
        if (ui::ListValue(profile->profile.offerItemList, reward.id, kLocked) != kTaken) shown.push_back(reward.id);
    offerItems->Show(static_cast<int>(shown.size()), [this](Node& area, int i) {
        const auto& entry = *RewardEntry(shown[static_cast<std::size_t>(i)]);
        const auto* rule = FindReward(entry.operation);
        auto& row = ui::AddPanel(area, "item", {0, 0}, {640, 100}, ui::kRowColour);
        auto& item = row.AddComponent<OfferItem>();
        item.id = entry.id;
        item.needNum = entry.needNum;
        ui::AddText(row, "label", rule ? rule->label : entry.operation, {-110, 16}, {380, 44}, 30, platform::TextAlign::Left);
        item.needNumText = &ui::AddText(row, "needNum", "必要ポイント " + std::to_string(entry.needNum), {-110, -26},
                                         {380, 36}, 22, platform::TextAlign::Left, {0.95f, 0.8f, 0.3f, 1})
                                .node();
        // The callback keeps a plain copy of the id and looks the reward up again when pressed, so
        // it holds no reference into the settings.
        const int id = entry.id;
        item.takeButton =
            &ui::AddButton(row, entry.operation, "受け取る", {220, 0}, {170, 72}, [this, id] { TakeReward(id); }, 26).node();
        item.mask = &ui::AddPanel(row, "mask", {0, 0}, {640, 100}, Color{0, 0, 0, 0.75f});
        item.maskText = &ui::AddText(*item.mask, "maskText", "", {140, 0}, {340, 44}, 26);
        // Comes last because it may show or hide the button, cost text and mask created above.
        item.SetGetFlag();
    });
}

// Refuses unless the reward is available, so a locked or already taken one has no effect even when
// called directly.
bool OfferShop::TakeReward(int id) {
    auto* profile = GameData::instanceGD;
    auto* run = PlayerData::instancePD;
    const auto* entry = RewardEntry(id);
    const auto* rule = entry ? FindReward(entry->operation) : nullptr;
    if (!profile || !run || !rule || ui::ListValue(profile->profile.offerItemList, id, kLocked) != kAvailable) return false;
    // The reward is marked as taken after its effect succeeds; a card missing from its table
    // therefore does not use it up.
    if (!rule->effect(*profile, *run)) return false;
    *ui::ListEntry(profile->profile.offerItemList, id, kLocked) = kTaken;
    // LoadStatus precedes statusChanged so that the listener sees the run after its status has
    // been loaded again.
    run->LoadStatus();
    if (statusChanged) statusChanged();
    levelUpPanel.Show(rule->comment, rule->infoText);
    // Redraws the matching row among those currently built, which swaps its button for the taken
    // text without reloading the list.
    for (auto& child : offerItems->area->children())
        if (auto* item = child->GetComponent<OfferItem>(); item && item->id == id) item->SetGetFlag();
    return true;
}

void OfferShop::ClosePanel() { container->SetActive(false); }

OfferShop& BuildOfferShop(Node& root) {
    auto& window = ui::AddWindow(root, "offerShopPanel", {704, 1264});
    auto& shop = window.AddComponent<OfferShop>();
    shop.container = &window;
    auto& frame = ui::FrameOf(window);
    ui::AddText(frame, "heading", "献上報酬", {0, 590}, {640, 56}, 38);
    shop.offerPointText = &ui::AddText(frame, "offerPointText", "", {0, 525}, {640, 50}, 32, platform::TextAlign::Center,
                                        {0.95f, 0.8f, 0.3f, 1});
    // One column of eight rows; the cells are 110 high and the rows 100, which leaves a gap of 10.
    shop.offerItems = &BuildPagedList(frame, "offerItems", {0, 20}, 1, 8, {660, 110}, "item");
    ui::AddButton(frame, "ClosePanel", "閉じる", {0, -580}, {300, 76}, [&shop] { shop.ClosePanel(); });
    // Built under the root and not inside the shop's window, so hiding the shop does not hide the
    // result with it.
    shop.levelUpPanel = ui::BuildResultWindow(root);
    window.SetActive(false);
    return shop;
}

}  // namespace base
