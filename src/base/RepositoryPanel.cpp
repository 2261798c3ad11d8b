/*
 * Runs the deck editing screen on the run's battleDeck and repositoryList and on the profile's
 * crystal counts. Opening it loads the deck row, then sorts the repository, which in turn loads
 * the current tab. The tiles refer to cards owned by those two lists, so a change to either has to
 * be followed by LoadDeck or a tab reload. Re-ordering happens on a separate set of tiles and
 * reaches the deck only through AlignmentEnd.
 */
#include "base/RepositoryPanel.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "audio/SoundManager.h"
#include "base/AlignmentCard.h"
#include "base/BaseUi.h"
#include "base/PagedList.h"
#include "cards/CardInfoPanel.h"
#include "cards/DeckListObj.h"
#include "cards/DeckMoves.h"
#include "content/BattleCard.h"
#include "content/OptionDatabase.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "ui/Theme.h"

namespace base {

namespace {

using content::BattleCard;

// The unscaled tile size that the fitting below assumes; kTileAspect is its height over its width,
// 1.4, and has to change with it.
constexpr platform::Vec2 kTileSize{200, 280};
constexpr float kTileAspect = 280.0f / 200.0f;
constexpr float kTileShareOfCell = 0.94f;

void PlaySelect() {
    if (auto* sound = audio::SoundManager::instanceSM) sound->Select();
}

}  // namespace

// The sort is stable, so cards with equal keys keep the order they had before. Tuples compare from
// left to right: element 2, rank 5 comes before element 3, rank 1.
void SortCards(CardList& cards, int order) {
    auto by = [&](auto key) {
        std::stable_sort(cards.begin(), cards.end(), [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
    };
    switch (order) {
        case 0: by([](const BattleCard& c) { return c.id; }); break;
        case 1: by([](const BattleCard& c) { return std::tuple(c.elementNum, c.cardRank); }); break;
        case 2: by([](const BattleCard& c) { return std::tuple(c.elementNum, c.id); }); break;
        case 3: by([](const BattleCard& c) { return std::tuple(c.elementNum, c.coolTime); }); break;
        default: break;
    }
}

// The tabs do not overlap, and a card of a kind not named here appears in none of them. The
// crystal tab falls to the default, as it holds no cards.
bool InTab(const BattleCard& card, int tab) {
    switch (tab) {
        case 0: return card.cardType == content::CardKind::Action || card.cardType == content::CardKind::Axe;
        case 1: return card.cardType == content::CardKind::Monster;
        case 2: return card.cardType == content::CardKind::BattleItem;
        case 3: return card.cardType == content::CardKind::FieldItem;
        default: return false;
    }
}

// Tries each number of rows and keeps the one with the widest cell. Example: 7 tiles in 680 x 180.
// One row gives min(680 / 7, 180 / 1.4) = 97.1; two rows of 4 give min(170, 90 / 1.4) = 64.3; so
// one row wins. On a tie the smaller number of rows stays, because only a wider cell replaces the
// best.
void FitCardTiles(platform::Node& area, int count) {
    if (count <= 0) return;
    float cellWidth = 0;
    int columns = 1;
    for (int rows = 1; rows <= count; ++rows) {
        // Rounds up, so that the last row may be short but no tile is left over: 7 tiles in 2 rows
        // need 4 columns.
        const int cols = (count + rows - 1) / rows;
        const float width = std::min(area.size.x / static_cast<float>(cols), area.size.y / static_cast<float>(rows) / kTileAspect);
        if (width > cellWidth) {
            cellWidth = width;
            columns = cols;
        }
    }
    // The tile takes 94% of its cell, which leaves a gap between neighbours, and is never enlarged
    // beyond its own size. With a cell of 97.1 the scale is 97.1 * 0.94 / 200 = 0.46.
    const float scale = std::min(1.0f, cellWidth * kTileShareOfCell / kTileSize.x);
    for (auto& child : area.children())
        if (!child->IsDestroyed()) child->scale = scale;
    ui::PlaceInGrid(area, columns, {cellWidth, cellWidth * kTileAspect});
}

void RepositoryPanel::OnEnable() {
    LoadDeck();
    SortRepository(sortIndex);
}

// Only records the tab and colours the buttons; the loaders call it once their contents are shown.
void RepositoryPanel::RepositoryIndex(int index) {
    repositoryIndex = index;
    for (int i = 0; i < kTabs; ++i) ui::SetButtonColour(*repositoryButtons[i], i == index ? ui::kChosen : ui::kUnchosen);
}

void RepositoryPanel::SortIndex(int index) {
    sortIndex = index;
    for (int i = 0; i < kSorts; ++i) ui::SetButtonColour(*sortButtons[i], i == index ? ui::kChosen : ui::kUnchosen);
}

void RepositoryPanel::LoadRepository() {
    LoadDeck();
    SortRepository(sortIndex);
}

// Card tabs and the crystal tab have different loaders; an index outside both ranges changes
// nothing.
void RepositoryPanel::LoadRepository(int index) {
    if (index >= 0 && index < kCrystalTab) LoadCardTab(index);
    if (index == kCrystalTab) LoadKeyItemCard();
}

// Sorts the run's own list in place, so the new order stays in the run state and is not just a
// view. The tab is loaded afterwards because its tiles follow the list order.
void RepositoryPanel::SortRepository(int index) {
    SortIndex(index);
    if (auto* run = state::PlayerData::instancePD) SortCards(run->repositoryList, index);
    LoadRepository(repositoryIndex);
}

void RepositoryPanel::LoadDeck() {
    auto* run = state::PlayerData::instancePD;
    if (!run) return;
    // The builder reads the deck again on each page turn, while the item count is fixed here.
    // After cards are added or removed, LoadDeck has to run again before a page is turned.
    deckRow->Show(static_cast<int>(run->battleDeck.size()), [run](platform::Node& area, int i) {
        cards::BuildDeckListObj(area, *run->battleDeck[static_cast<std::size_t>(i)]);
    });
    // Show has just laid the tiles out in full cells at their own scale, so the fit has to come
    // after it.
    FitDeckPage();
    // Comes before the text below, which reads deckCost.
    run->DeckCostCheck();
    deckCountText->text = "デッキコスト　" + std::to_string(run->deckCost) + " / " + std::to_string(run->deckMaxNum);
    allSendButton->SetEnabled(!run->battleDeck.empty());
    // Re-ordering needs at least two cards.
    alignmentButton->SetEnabled(run->battleDeck.size() > 1);
}

// The tiles of the page fill the row at the largest size that fits them; a page holds few
// enough that each stays a finger wide.
void RepositoryPanel::FitDeckPage() {
    int shown = 0;
    // Destroyed children can still be in the list and must not take up room in the fit.
    for (auto& child : deckArea->children()) shown += child->IsDestroyed() ? 0 : 1;
    FitCardTiles(*deckArea, shown);
}

void RepositoryPanel::DeckPage(int step) {
    deckRow->ShowPage(deckRow->page + step);
    FitDeckPage();
}

void RepositoryPanel::ShowCardInfo(BattleCard& card) {
    // No details open during re-ordering, when the tiles are there to be dragged.
    if (cardInfoPanel && !IsAligning()) cardInfoPanel->LoadCardData(card);
}

void RepositoryPanel::LoadCardTab(int tab) {
    auto* run = state::PlayerData::instancePD;
    if (!run) return;
    // The crystal stock lies over the card grid and would hide it.
    optionPanel->SetActive(false);
    // These pointers do not own the cards; repositoryList does. They are collected anew on each
    // load, and the builder below uses them on later page turns too, so a card that leaves the
    // repository calls for a reload.
    shownCards.clear();
    for (auto& card : run->repositoryList)
        if (InTab(*card, tab)) shownCards.push_back(card.get());
    repositoryArea->Show(static_cast<int>(shownCards.size()), [this](platform::Node& area, int i) {
        // At 0.58 a tile of 200 x 280 becomes 116 x 162.4, which fits the grid's cell of 136 x
        // 170.
        cards::BuildDeckListObj(area, *shownCards[static_cast<std::size_t>(i)]).node().scale = 0.58f;
    });
    RepositoryIndex(tab);
}

void RepositoryPanel::LoadKeyItemCard() {
    auto* profile = state::GameData::instanceGD;
    if (!profile) return;
    optionPanel->SetActive(true);
    // One row per kind of crystal, however many are held. The position in optionCount is the
    // crystal's id; an id the database does not find gets no row.
    std::vector<const content::Option*> stock;
    for (std::size_t i = 0; i < profile->profile.optionCount.size(); ++i)
        if (profile->profile.optionCount[i] != 0)
            if (const auto* crystal = content::OptionDatabase::Find(static_cast<int>(i))) stock.push_back(crystal);
    // The list of crystals is copied into the builder so that it is still there when a page is
    // turned later. The counts are read from the profile each time a row is built.
    optionArea->Show(static_cast<int>(stock.size()), [stock, profile](platform::Node& area, int i) {
        const auto& crystal = *stock[static_cast<std::size_t>(i)];
        const int count = profile->profile.optionCount[static_cast<std::size_t>(crystal.id)];
        ui::BuildCrystalRow(area, "option", crystal, "x " + std::to_string(count));
    });
    RepositoryIndex(kCrystalTab);
}

void RepositoryPanel::LoadRepositoryButton(int index) {
    if (index < 0 || index >= kTabs) return;
    PlaySelect();
    // Another tab starts at its first page, while pressing the current tab again keeps the page.
    // This comes before the load, because Show uses the stored page.
    if (index != repositoryIndex) repositoryArea->page = 0;
    LoadRepository(index);
}

void RepositoryPanel::SortRepositoryButton(int index) {
    PlaySelect();
    SortRepository(index);
}

void RepositoryPanel::AllSendRepository() {
    auto* run = state::PlayerData::instancePD;
    // Refused during re-ordering, whose tiles point at the deck's cards.
    if (!run || run->battleDeck.empty() || IsAligning()) return;
    if (auto* sound = audio::SoundManager::instanceSM) sound->Equip();
    // Each card is handed over in turn and the emptied slots are dropped together afterwards;
    // erasing inside the loop would invalidate the iteration.
    for (auto& card : run->battleDeck) cards::PutInRepository(*run, std::move(card));
    run->battleDeck.clear();
    run->DeckCostCheck();
    LoadDeck();
    // Puts the arrivals in their sorted places and rebuilds the visible tab.
    SortRepository(sortIndex);
}

void RepositoryPanel::Alignment() {
    auto* run = state::PlayerData::instancePD;
    if (!run) return;
    PlaySelect();
    alignmentPanel->SetActive(true);
    // Removes the tiles of an earlier showing. The view then gets a tile for every card of the
    // deck, not just for the page in the deck row.
    alignmentArea->DestroyChildren();
    int index = 0;
    for (auto& card : run->battleDeck) {
        auto& tile = cards::BuildDeckListObj(*alignmentArea, *card);
        tile.node().name = "tile" + std::to_string(index);
        auto& drag = tile.node().AddComponent<AlignmentCard>();
        drag.index = index++;
        // Renames the tiles by their present order among the children and lays them out again.
        // Destroyed children are skipped, so the numbers stay without gaps and k ends as the
        // number of tiles.
        drag.rearranged = [this] {
            int k = 0;
            for (auto& child : alignmentArea->children())
                if (!child->IsDestroyed()) child->name = "tile" + std::to_string(k++);
            FitCardTiles(*alignmentArea, k);
        };
        tile.node().AddComponent<DragZone>();
    }
    FitCardTiles(*alignmentArea, index);
}

// The tiles hold the deck's own cards; their order becomes the deck's. A deck that changed
// under the view (it cannot from this screen) is left as it is.
void RepositoryPanel::AlignmentEnd() {
    auto* run = state::PlayerData::instancePD;
    if (!run || !IsAligning()) return;
    std::vector<BattleCard*> order;
    // The order of the live tiles in the area is the wanted deck order.
    for (auto& child : alignmentArea->children())
        if (auto* tile = child->IsDestroyed() ? nullptr : child->GetComponent<cards::DeckListObj>()) order.push_back(tile->battleCard);
    std::vector<BattleCard*> held;
    for (auto& card : run->battleDeck) held.push_back(card.get());
    // The cards are moved only if the tiles name exactly the deck's cards, each as often as the
    // deck holds it. TakeCard takes each card out of the deck, so a card without a tile would be
    // left behind and lost when the deck is replaced below.
    if (std::is_permutation(order.begin(), order.end(), held.begin(), held.end())) {
        CardList reordered;
        // Example: for a deck A, B, C with tiles C, A, B, the cards are taken out in the order C,
        // A, B and the deck is then replaced by that list.
        for (auto* card : order) reordered.push_back(cards::TakeCard(run->battleDeck, *card));
        run->battleDeck = std::move(reordered);
    }
    alignmentPanel->SetActive(false);
    LoadDeck();
}

bool RepositoryPanel::IsAligning() const { return alignmentPanel && alignmentPanel->activeSelf(); }

// Closing during re-ordering drops the dragged order, since only AlignmentEnd writes it. The view
// is hidden as well, so that IsAligning is false at the next opening.
void RepositoryPanel::ClosePanel() {
    alignmentPanel->SetActive(false);
    container->SetActive(false);
}

namespace {

// A button's position in the row is the index it passes on, so the labels must stay in the order
// of InTab and SortCards, with the crystal tab last. Tab buttons are centred at x -272, -136, 0,
// 136 and 272.
void BuildTabs(RepositoryPanel& panel, platform::Node& frame) {
    static const char* const kTabLabels[] = {"アクション", "イマージュ", "バトル", "フィールド", "マナ結晶"};
    for (int i = 0; i < RepositoryPanel::kTabs; ++i)
        panel.repositoryButtons[i] = &ui::AddButton(frame, "LoadRepositoryButton" + std::to_string(i), kTabLabels[i],
                                                      {-272.0f + 136.0f * i, 350}, {130, 64},
                                                      [&panel, i] { panel.LoadRepositoryButton(i); }, 22);
    static const char* const kSortLabels[] = {"番号順", "属性・ランク", "属性・番号", "属性・CT"};
    for (int i = 0; i < RepositoryPanel::kSorts; ++i)
        panel.sortButtons[i] = &ui::AddButton(frame, "SortRepositoryButton" + std::to_string(i), kSortLabels[i],
                                                {-255.0f + 170.0f * i, 276}, {164, 56},
                                                [&panel, i] { panel.SortRepositoryButton(i); }, 22);
}

// The deck row, a page of at most kDeckPage tiles, with its page buttons on the line of the
// deck cost, where the row leaves room for them.
void BuildDeckRow(RepositoryPanel& panel, platform::Node& frame) {
    constexpr platform::Vec2 kRow{680, 180};
    panel.deckRow = &BuildPagedList(frame, "deckArea", {0, 468}, RepositoryPanel::kDeckPage, 1,
                                    {kRow.x / RepositoryPanel::kDeckPage, kRow.y});
    panel.deckArea = panel.deckRow->area;
    auto& pager = *panel.deckRow->pager;
    // Moves the pager from its usual place below the area up to the line of the deck cost.
    pager.position = {226, 592};
    pager.size = {228, 60};
    // The two buttons and the page text are each 76 wide and side by side, which fills the pager's
    // 228.
    const struct {
        platform::Button* button;
        float x;
        int step;
    } pages[] = {{panel.deckRow->prevButton, -76, -1}, {panel.deckRow->nextButton, 76, 1}};
    for (const auto& page : pages) {
        auto& node = page.button->node();
        node.position = {page.x, 0};
        node.size = {76, 56};
        if (auto* label = node.FindChild("label")) label->size = {60, 48};
        // A page turn re-fits the tiles of the new page.
        page.button->RemoveAllListeners();
        // The step is copied into the listener, as the table it comes from ends with this
        // function.
        page.button->AddListener([&panel, step = page.step] { panel.DeckPage(step); });
    }
    panel.deckRow->pageText->node().size = {76, 50};
    panel.deckRow->pageText->fontSize = 22;
}

void BuildCrystalStock(RepositoryPanel& panel, platform::Node& frame) {
    auto& stock = ui::AddFramedPanel(frame, "optionPanel", {0, -135}, {680, 770});
    // Eight rows of 84 make 672, which leaves room for the pager inside the panel's 770.
    panel.optionArea = &BuildPagedList(stock, "optionArea", {0, 40}, 1, 8, {660, 84}, "option");
    panel.optionArea->emptyText = "クリスタルがありません";
    stock.SetActive(false);
    panel.optionPanel = &stock;
}

void BuildAlignmentView(RepositoryPanel& panel, platform::Node& frame) {
    // As large as the frame, so that it covers the whole editor while tiles are dragged.
    auto& view = ui::AddFramedPanel(frame, "alignmentPanel", {0, 0}, frame.size);
    ui::AddText(view, "heading", "ドラッグで並び替え", {0, 570}, {640, 60}, 36);
    panel.alignmentArea = &view.AddChild("alignmentArea", {0, 20}, {680, 1000});
    ui::AddButton(view, "AlignmentEnd", "決定", {0, -570}, {240, 76}, [&panel] { panel.AlignmentEnd(); });
    view.SetActive(false);
    panel.alignmentPanel = &view;
}

}  // namespace

// The order of building matters where parts overlap: the crystal stock comes after the card grid
// and the re-ordering view comes last, so that they draw on top. cardInfoPanel stays null here and
// is for the caller to set; until then ShowCardInfo does nothing.
RepositoryPanel& BuildRepositoryPanel(platform::Node& root) {
    auto& window = ui::AddWindow(root, "reipositoryPanel", {704, 1264});
    auto& panel = window.AddComponent<RepositoryPanel>();
    panel.container = &window;
    auto& frame = ui::FrameOf(window);

    panel.deckCountText = &ui::AddText(frame, "deckCountText", "", {-110, 592}, {440, 56}, 32);
    BuildDeckRow(panel, frame);
    BuildTabs(panel, frame);
    panel.repositoryArea = &BuildPagedList(frame, "repositoryArea", {0, -108}, 5, 4, {136, 170});
    panel.repositoryArea->emptyText = "カードがありません";
    BuildCrystalStock(panel, frame);

    panel.allSendButton = &ui::AddButton(frame, "AllSendRepository", "全て外す", {-228, -580}, {210, 76},
                                           [&panel] { panel.AllSendRepository(); });
    panel.alignmentButton =
        &ui::AddButton(frame, "Alignment", "並び替え", {0, -580}, {210, 76}, [&panel] { panel.Alignment(); });
    ui::AddButton(frame, "ClosePanel", "閉じる", {228, -580}, {210, 76}, [&panel] { panel.ClosePanel(); });
    BuildAlignmentView(panel, frame);
    // These two calls only colour the buttons for the starting choice; decks and cards are loaded
    // in OnEnable.
    panel.RepositoryIndex(0);
    panel.SortIndex(0);
    return panel;
}

}  // namespace base
