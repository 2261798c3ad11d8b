/*
 * Runs two windows: a list that either shows the deck's monster cards or breaks crystals into
 * fragments, and a panel that puts a crystal on one card. Crystals are counted in the profile and
 * fragments in the run, so both actions change both states. A card tile opens the panel through
 * ShowCardInfo; after an upgrade the panel rebuilds the list and looks its tile up again.
 * Selecting a crystal comes before UpGrade, and each successful upgrade clears the selection.
 */
#include "base/UpGradeListPanel.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "base/CampRules.h"
#include "base/PagedList.h"
#include "cards/DeckListObj.h"
#include "content/BattleCard.h"
#include "content/Option.h"
#include "content/OptionDatabase.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "ui/Theme.h"

namespace base {

namespace {

using content::BattleCard;
using platform::Color;
using platform::Node;
using platform::Vec2;

constexpr Color kSliderFill{0.6f, 0.8f, 0.6f, 1};
constexpr Color kSliderFull{0.7f, 0.4f, 0.4f, 1};
constexpr platform::Vec2 kTileCell{160, 250};

audio::SoundManager* Sound() { return audio::SoundManager::instanceSM; }

int Crystals(const BattleCard& card) { return static_cast<int>(card.optionList.size()); }

// Compares addresses only and does not read the card passed in, so it can be asked about a card
// that has left the deck.
bool InDeck(const state::PlayerData& run, const BattleCard* card) {
    return std::any_of(run.battleDeck.begin(), run.battleDeck.end(), [card](const auto& held) { return held.get() == card; });
}

}  // namespace

void UpGradeCardObj::SetSlider(platform::Slider& slider, int value, int maxValue, platform::Text& text) {
    slider.minValue = 0;
    slider.maxValue = static_cast<float>(maxValue);
    slider.value = static_cast<float>(value);
    text.text = std::to_string(value) + " / " + std::to_string(maxValue);
    // The colour changes once the value reaches the maximum: 9 of 10 is still the normal fill, 10
    // of 10 the full one.
    slider.fill = value < maxValue ? kSliderFill : kSliderFull;
}

void UpGradeCardObj::UpdateSlider() {
    // A tile without a card keeps its slider as it is.
    if (battleCard) SetSlider(*cardCountSlider, Crystals(*battleCard), rules::kMaxCrystals, *countText);
}

// ---- the list ---------------------------------------------------------------------------

void UpGradeListPanel::OnEnable() {
    // Each opening starts in upgrade mode, whatever was chosen last.
    mode = 0;
    SetUpgradeMode(0);
}

// Mode 0 is upgrading and any other value is breaking crystals. This shows the mode but does not
// store it; ModeSelect and OnEnable do that.
void UpGradeListPanel::SetUpgradeMode(int newMode) {
    // A button is lit when it and the mode are both zero or both not: for mode 1, button 0 gives
    // true == false and stays dark, while button 1 gives false == false and lights up.
    for (int i = 0; i < 2; ++i)
        ui::SetButtonColour(*modeButtons[static_cast<std::size_t>(i)], (i == 0) == (newMode == 0) ? ui::kChosen : ui::kUnchosen);
    LoadMaterials();
    if (newMode == 0) {
        optionWindow->SetActive(false);
        LoadCardList();
        modeTitle->text = "イマージュを強化";
        comment->text = "イマージュを強化するにはランクに適したマナ結晶と属性に合ったマナの欠片が必要になる。\n"
                        "マナ結晶は最大10個まで装着が可能だ。";
        info->text = "デッキ内のイマージュを強化可能";
        return;
    }
    // The window lies over the card list, which stays as it was underneath.
    optionWindow->SetActive(true);
    modeTitle->text = "マナ結晶を分解";
    comment->text = "儂のチカラでマナ結晶を砕いてやろう。\n"
                    "砕かれたマナ結晶はランクと属性に応じたマナの欠片へ分解されるぞ。";
    info->text = "マナの欠片へ分解可能";
    LoadOptionList();
}

void UpGradeListPanel::ModeSelect(int newMode) {
    if (auto* sound = Sound()) sound->Select();
    mode = newMode;
    SetUpgradeMode(mode);
}

// Only the deck's monster cards, in deck order: the repository's are not upgraded.
void UpGradeListPanel::LoadCardList() {
    auto* run = state::PlayerData::instancePD;
    if (!run) return;
    // Pointers to cards the deck owns. The builder keeps a copy of this list for page turns, so
    // the list has to be loaded again when the deck changes.
    std::vector<BattleCard*> cards;
    for (auto& card : run->battleDeck)
        if (card->cardType == content::CardKind::Monster) cards.push_back(card.get());
    upGradeCardList->Show(static_cast<int>(cards.size()), [cards](Node& area, int i) {
        // The card is a child of the tile, beside the slider, so that shrinking it leaves slider
        // and text at full size. At 0.66 a card 280 high becomes 184.8 and, centred at y 20, ends
        // at -72.4, just above the slider at -88.
        auto& tile = area.AddChild("tile", {0, 0}, {kTileCell.x, kTileCell.y});
        auto& obj = tile.AddComponent<UpGradeCardObj>();
        obj.battleCard = cards[static_cast<std::size_t>(i)];
        auto& card = cards::BuildDeckListObj(tile, *obj.battleCard);
        card.node().position = {0, 20};
        card.node().scale = 0.66f;
        auto& bar = tile.AddChild("cardCountSlider", {0, -88}, {140, 14});
        obj.cardCountSlider = &bar.AddComponent<platform::Slider>();
        obj.countText = &ui::AddText(tile, "countText", "", {0, -109}, {140, 26}, 20);
        obj.UpdateSlider();
    });
}

// Finds a card's tile on the page now shown and returns nullptr if the card is on another page.
// Destroyed tiles are passed over, since one left from before a rebuild can point at the same
// card.
UpGradeCardObj* UpGradeListPanel::TileOf(const BattleCard& card) const {
    for (auto& child : upGradeCardList->area->children())
        if (auto* obj = child->GetComponent<UpGradeCardObj>(); obj && !child->IsDestroyed() && obj->battleCard == &card)
            return obj;
    return nullptr;
}

void UpGradeListPanel::ShowCardInfo(BattleCard& card) { UpGragdePanelOn(card, TileOf(card)); }

void UpGradeListPanel::UpGragdePanelOn(BattleCard& card, UpGradeCardObj* tile) {
    // Card and tile are set before the panel is activated, because its OnEnable loads from
    // battleCard.
    upGradePanel->battleCard = &card;
    upGradePanel->selectObj = tile;
    // Switched off first so that switching it on counts as a new showing and runs OnEnable, even
    // when the panel was already open for another card.
    upGradePanel->container->SetActive(false);
    upGradePanel->container->SetActive(true);
}

void UpGradeListPanel::LoadOptionList() {
    auto* profile = state::GameData::instanceGD;
    if (!profile) return;
    std::vector<const content::Option*> stock;
    for (std::size_t i = 0; i < profile->profile.optionCount.size(); ++i)
        if (profile->profile.optionCount[i] > 0)
            if (const auto* crystal = content::OptionDatabase::Find(static_cast<int>(i))) stock.push_back(crystal);
    // The crystals are copied into the builder for later page turns; the counts are read from the
    // profile whenever a row is built.
    optionArea->Show(static_cast<int>(stock.size()), [this, stock, profile](Node& area, int i) {
        const auto& crystal = *stock[static_cast<std::size_t>(i)];
        const int count = ui::ListValue(profile->profile.optionCount, crystal.id, 0);
        auto& row = area.AddChild("option", {0, 0}, {660, 92});
        auto crystalRow = ui::BuildCrystalRow(row, "crystal", crystal, "x" + std::to_string(count), {440, 88});
        crystalRow.node->position = {-110, 0};
        // What breaking it yields: only the badges of the fragments it gives.
        const auto yield = rules::DisassemblyYield(crystal.elementNum, crystal.rank);
        auto& materials = row.AddChild("materials", {160, 0}, {120, 84});
        for (int k = 0; k < 4; ++k) {
            if (yield[static_cast<std::size_t>(k)] == 0) continue;
            // The badges have fixed places in a 2 x 2 grid, so a kind of fragment that is not
            // given leaves its place empty: kind 3 is always at {30, -20}.
            const Vec2 at{-30.0f + 60.0f * static_cast<float>(k % 2), 20.0f - 40.0f * static_cast<float>(k / 2)};
            auto& badge = materials.AddChild("material" + std::to_string(k), at, {60, 40});
            auto& icon = badge.AddChild("icon", {-14, 0}, {30, 30});
            icon.AddComponent<platform::Image>(ui::kFragmentSprites[static_cast<std::size_t>(k)]).raycastTarget = false;
            ui::AddText(badge, "materialsText", std::to_string(yield[static_cast<std::size_t>(k)]), {14, 0}, {30, 30}, 20);
        }
        // The listener keeps its own copy of the id, as it runs long after this builder has
        // returned.
        const int id = crystal.id;
        ui::AddButton(row, "Disassemble", "分解", {280, 0}, {90, 70}, [this, id] {
            // The list is rebuilt only when a crystal was really broken, which updates the count
            // or drops the row of the last one.
            if (Disassemble(id)) LoadOptionList();
        }, 24);
    });
}

bool UpGradeListPanel::Disassemble(int optionID) {
    auto* profile = state::GameData::instanceGD;
    auto* run = state::PlayerData::instancePD;
    const auto* crystal = content::OptionDatabase::Find(optionID);
    // Everything is checked before anything changes, so a refusal leaves stock and fragments
    // untouched. The index below is reached only with a positive count.
    if (!profile || !run || !crystal || ui::ListValue(profile->profile.optionCount, optionID, 0) <= 0) return false;
    --profile->profile.optionCount[static_cast<std::size_t>(optionID)];
    const auto yield = rules::DisassemblyYield(crystal->elementNum, crystal->rank);
    // These are pointers to the run's own counters, in the same order as the yield, so adding
    // through them changes the run.
    const auto counters = ui::Fragments(*run);
    for (std::size_t i = 0; i < counters.size(); ++i) *counters[i] += yield[i];
    LoadMaterials();
    if (auto* sound = Sound()) sound->Trash();
    return true;
}

void UpGradeListPanel::LoadMaterials() {
    ui::ShowFragments(materialNumText);
    // Lets the owner refresh what it shows of the fragments; it may be left unset.
    if (materialsChanged) materialsChanged();
}

void UpGradeListPanel::ClosePanel() {
    // The upgrade panel is a window of its own under the root, so hiding the list alone would
    // leave it open.
    upGradePanel->container->SetActive(false);
    container->SetActive(false);
}

// ---- one card's upgrade -----------------------------------------------------------------

void UpGradePanel::OnEnable() {
    if (auto* sound = Sound()) sound->Select();
    LoadCardData();
}

void UpGradePanel::LoadCardData() {
    if (!battleCard) return;
    // Comes first because it drops the earlier selection; after an upgrade the crystal has to be
    // chosen again.
    OptionsLoad();
    ui::ShowCardDetails(details, *battleCard, content::ElementText(battleCard->elementType));
    ui::ShowCrystalNames(*optionArea, battleCard->optionList);
    ShowMaterials();
}

void UpGradePanel::OptionsLoad() {
    // The old choice is cleared before the early return below, so that without a profile or card
    // no selection or upgrade button is left over.
    selectOption = nullptr;
    selectOptionArea->DestroyChildren();
    needElementObj->SetActive(false);
    upGradeButton->node().SetActive(false);
    candidates.clear();
    auto* profile = state::GameData::instanceGD;
    if (!profile || !battleCard) return;
    for (std::size_t i = 0; i < profile->profile.optionCount.size(); ++i) {
        if (profile->profile.optionCount[i] <= 0) continue;
        const auto* crystal = content::OptionDatabase::Find(static_cast<int>(i));
        // A card takes crystals up to its own rank: a card of rank 3 is offered ranks 1 to 3, but
        // not 4.
        if (crystal && crystal->rank <= battleCard->cardRank) candidates.push_back(crystal);
    }
    // The builder reads the candidates member, so it must not be changed without calling Show
    // again, or a page turn would use the old count.
    optionsList->Show(static_cast<int>(candidates.size()), [this, profile](Node& area, int i) {
        const auto& crystal = *candidates[static_cast<std::size_t>(i)];
        auto row = ui::BuildCrystalRow(area, "option", crystal,
                                       "x " + std::to_string(ui::ListValue(profile->profile.optionCount, crystal.id, 0)), {620, 76});
        const int id = crystal.id;
        row.node->AddComponent<platform::Button>([this, id] { SelectOption(id); });
    });
    // This message and the next can both apply, so they stand at different heights, 20 and -20.
    if (candidates.empty())
        ui::AddText(*selectOptionArea, "noAlert", "装着できるマナ結晶がない", {0, 20}, {600, 36}, 26, platform::TextAlign::Center,
                     {1, 0.6f, 0.5f, 1});
    // The crystals stay listed for a full card. Choosing one removes this message, and the
    // disabled button then gives the reason.
    if (Crystals(*battleCard) == rules::kMaxCrystals)
        ui::AddText(*selectOptionArea, "maxAlert", "これ以上マナ結晶を装着できない", {0, -20}, {600, 36}, 26,
                     platform::TextAlign::Center, {1, 0.6f, 0.5f, 1});
}

void UpGradePanel::SelectOption(int optionID) {
    auto* profile = state::GameData::instanceGD;
    const auto* crystal = content::OptionDatabase::Find(optionID);
    if (!battleCard || !profile || !crystal) return;
    if (auto* sound = Sound()) sound->Select();
    // Clears the messages or the crystal chosen before, as the area shows one thing at a time.
    selectOptionArea->DestroyChildren();
    // Must be set before the button is updated below, since WhyNoUpGrade judges the stored
    // selection.
    selectOption = crystal;
    needElementObj->SetActive(true);
    upGradeButton->node().SetActive(true);
    ui::BuildCrystalRow(*selectOptionArea, "optionDataObj", *crystal,
                        "x " + std::to_string(ui::ListValue(profile->profile.optionCount, optionID, 0)), {620, 76});
    // For display only: UpGrade works out the cost again when it pays.
    needNum = rules::UpgradeCost(Crystals(*battleCard), crystal->rank);
    // The kind of fragment paid follows the card's element, not the crystal's.
    needElementIcon->sprite = ui::kFragmentSprites[static_cast<std::size_t>(rules::PaidFragment(battleCard->elementType))];
    needNumText->text = std::to_string(needNum);
    upGradeButton->SetEnabled(CanUpGrade(), WhyNoUpGrade());
}

bool UpGradePanel::CanUpGrade() const { return WhyNoUpGrade().empty(); }

// Returns the first reason that applies, or an empty string when the upgrade is possible. The
// order matters: the first test rules out null pointers and a card outside the deck before the
// later ones read them.
std::string UpGradePanel::WhyNoUpGrade() const {
    auto* profile = state::GameData::instanceGD;
    auto* run = state::PlayerData::instancePD;
    if (!battleCard || !selectOption || !profile || !run || !InDeck(*run, battleCard)) return "強化できません";
    if (Crystals(*battleCard) >= rules::kMaxCrystals) return "これ以上マナ結晶を付けられません";
    if (selectOption->rank > battleCard->cardRank) return "カードのランクが足りません";
    if (ui::ListValue(profile->profile.optionCount, selectOption->id, 0) <= 0) return "このマナ結晶を持っていません";
    const int paid = *ui::Fragments(*run)[static_cast<std::size_t>(rules::PaidFragment(battleCard->elementType))];
    // Having exactly the cost is enough: with a cost of 5, 5 fragments pass and 4 do not.
    if (paid < rules::UpgradeCost(Crystals(*battleCard), selectOption->rank)) return "マナの欠片が足りません";
    return {};
}

bool UpGradePanel::UpGrade() {
    // Checked again here, as this can be called without the button and the stock may have changed
    // since the selection.
    if (!CanUpGrade()) return false;
    auto& run = *state::PlayerData::instancePD;
    auto& profile = *state::GameData::instanceGD;
    // Worked out before the crystal is added, because the cost depends on how many the card
    // already has; afterwards it would be the price of the next one.
    const int cost = rules::UpgradeCost(Crystals(*battleCard), selectOption->rank);
    *ui::Fragments(run)[static_cast<std::size_t>(rules::PaidFragment(battleCard->elementType))] -= cost;
    if (auto* sound = Sound()) sound->SoulGet();
    // The id goes into both lists before LoadOptionData runs, so that the reload finds the new
    // crystal.
    battleCard->optionList.push_back(selectOption->id);
    battleCard->addOptionID.push_back(selectOption->id);
    battleCard->LoadOptionData();
    // The last use of selectOption: LoadCardData below resets it to null through OptionsLoad.
    --profile.profile.optionCount[static_cast<std::size_t>(selectOption->id)];
    LoadCardData();
    if (listPanel) {
        // Every tile is built anew, this card's with its new count: the old one is gone.
        listPanel->LoadCardList();
        listPanel->LoadMaterials();
        // The new tile is looked up because the rebuild destroyed the one selectObj pointed to.
        // The result is null when the card is not on the page shown.
        selectObj = listPanel->TileOf(*battleCard);
    } else if (selectObj) {
        // Without a list nothing was rebuilt, so the tile is still there and only its slider needs
        // the new count.
        selectObj->UpdateSlider();
    }
    return true;
}

void UpGradePanel::CloseUpdatePanel() { container->SetActive(false); }

void UpGradePanel::ShowMaterials() { ui::ShowFragments(materialNumText); }

// ---- layout -----------------------------------------------------------------------------

namespace {

UpGradePanel& BuildUpGradePanel(Node& root, UpGradeListPanel& list) {
    auto& window = ui::AddWindow(root, "upGradePanel", {704, 1264});
    auto& panel = window.AddComponent<UpGradePanel>();
    panel.container = &window;
    // Gives the panel its way back to the list, which UpGrade uses to refresh cards and fragments.
    panel.listPanel = &list;
    auto& frame = ui::FrameOf(window);

    panel.details = ui::BuildCardDetails(frame, {-220, 440});
    panel.optionArea = &frame.AddChild("optionArea", {0, 200}, {660, 150});
    ui::AddText(frame, "optionsHeading", "装着するマナ結晶", {0, 100}, {640, 40}, 26);
    // Five rows of 80 centred at y -120 reach down to -320 and put the pager at -354, just above
    // the area of the chosen crystal at -430.
    panel.optionsList = &BuildPagedList(frame, "optionsList", {0, -120}, 1, 5, {640, 80}, "option");
    panel.selectOptionArea = &frame.AddChild("selectOptionArea", {0, -430}, {640, 80});

    auto& need = frame.AddChild("needElementObj", {-230, -520}, {200, 70});
    panel.needElementObj = &need;
    panel.needElementIcon = &need.AddChild("needElementIcon", {-40, 0}, {50, 50}).AddComponent<platform::Image>();
    panel.needElementIcon->raycastTarget = false;
    panel.needNumText = &ui::AddText(need, "needNumText", "", {40, 0}, {100, 50}, 32, platform::TextAlign::Left);
    // The cost and the upgrade button appear only once SelectOption has a crystal to show them
    // for.
    need.SetActive(false);
    panel.upGradeButton = &ui::AddButton(frame, "UpGrade", "強化する", {0, -520}, {220, 74}, [&panel] { panel.UpGrade(); });
    panel.upGradeButton->node().SetActive(false);
    ui::AddButton(frame, "CloseUpdatePanel", "戻る", {230, -520}, {190, 74}, [&panel] { panel.CloseUpdatePanel(); });
    panel.materialNumText = ui::BuildFragmentCounters(frame, "materials", {0, -595});
    window.SetActive(false);
    return panel;
}

}  // namespace

UpGradeListPanel& BuildUpGradeListPanel(Node& root) {
    auto& window = ui::AddWindow(root, "upGradeListPanel", {704, 1264});
    auto& panel = window.AddComponent<UpGradeListPanel>();
    panel.container = &window;
    auto& frame = ui::FrameOf(window);

    panel.modeTitle = &ui::AddText(frame, "modeTitle", "", {0, 590}, {640, 56}, 38);
    panel.modeButtons[0] = &ui::AddButton(frame, "ModeSelect0", "強化", {-150, 515}, {280, 66}, [&panel] { panel.ModeSelect(0); });
    panel.modeButtons[1] = &ui::AddButton(frame, "ModeSelect1", "分解", {150, 515}, {280, 66}, [&panel] { panel.ModeSelect(1); });
    panel.comment = &ui::AddText(frame, "comment", "", {0, 425}, {660, 96}, 22, platform::TextAlign::Left);
    panel.info = &ui::AddText(frame, "info", "", {0, 360}, {640, 36}, 24, platform::TextAlign::Center, {0.95f, 0.8f, 0.3f, 1});
    // Four columns by three rows of 160 x 250 cells make an area of 640 x 750.
    panel.upGradeCardList = &BuildPagedList(frame, "upGradeCardList", {0, -30}, 4, 3, kTileCell);
    panel.upGradeCardList->emptyText = "強化できるカードがありません";

    // Added after the card list, so that it draws over it in the breaking mode.
    auto& options = frame.AddChild("optionWindow", {0, -55}, {690, 790});
    options.AddComponent<platform::Image>("", ui::theme::kPanel);
    panel.optionArea = &BuildPagedList(options, "optionArea", {0, 40}, 1, 7, {660, 96}, "option");
    panel.optionArea->emptyText = "分解できるクリスタルがありません";
    options.SetActive(false);
    panel.optionWindow = &options;

    panel.materialNumText = ui::BuildFragmentCounters(frame, "materials", {0, -505});
    ui::AddButton(frame, "ClosePanel", "閉じる", {0, -585}, {300, 76}, [&panel] { panel.ClosePanel(); });
    // Built after the list window under the same root, so that it opens in front of it. Both hold
    // a pointer to the other.
    panel.upGradePanel = &BuildUpGradePanel(root, panel);
    window.SetActive(false);
    return panel;
}

}  // namespace base
