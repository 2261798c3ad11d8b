/*
 * Gives the base panels shared building blocks: crystal rows, card pictures and details, a result
 * window, fragment counters, a simple grid, and bounds-checked list access. The Build functions
 * create nodes once and return pointers to the parts; the Show functions that go with them write
 * new content through those pointers. The pointers do not own anything, so they hold only as long
 * as the nodes do. Fragment sprites, counters and amounts are matched by position, so their orders
 * must agree.
 */
#include "base/BaseUi.h"

#include "cards/CardFace.h"
#include "content/BattleCard.h"
#include "content/CardRankChecker.h"
#include "content/ElementColor.h"
#include "content/Option.h"
#include "content/OptionDatabase.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "state/PlayerData.h"

namespace base::ui {

using platform::Node;
using platform::Vec2;

const std::array<std::string, 6> kCrystalSprites = {"Crystal/None",  "Crystal/Fire",  "Crystal/Water",
                                                    "Crystal/Wind",  "Crystal/Earth", "Crystal/Holy"};
// In the order of Fragments, with earth before wind. The crystal table has wind before earth, so
// an index for one does not fit the other.
const std::array<std::string, 4> kFragmentSprites = {"Fragment/Fire", "Fragment/Water", "Fragment/Earth",
                                                     "Fragment/Wind"};

// Numbers outside 0 to 5 give entry 0, so -1 and 6 both show Crystal/None. The returned reference
// points into the table, not to a temporary.
const std::string& CrystalSprite(int elementNum) {
    const bool known = elementNum >= 0 && elementNum < static_cast<int>(kCrystalSprites.size());
    return kCrystalSprites[known ? static_cast<std::size_t>(elementNum) : 0];
}

std::string RankText(int rank) { return "Rank " + content::CardRankChecker().CardRankStar(rank); }

CrystalRow BuildCrystalRow(Node& parent, const std::string& name, const content::Option& crystal,
                           const std::string& countText, Vec2 size) {
    CrystalRow row;
    auto& node = parent.AddChild(name, {0, 0}, size);
    node.AddComponent<platform::Image>("", kRowColour);
    row.node = &node;
    const float left = -size.x / 2;
    auto& icon = node.AddChild("icon", {left + 36, 0}, {56, 56});
    row.icon = &icon.AddComponent<platform::Image>(CrystalSprite(crystal.elementNum));
    row.icon->raycastTarget = false;
    row.optionName = &AddText(node, "optionName", crystal.name, {left + 190, 18}, {240, 36}, 24,
                               platform::TextAlign::Left, content::ElementColor().SetElementColor(crystal.elementNum));
    row.optionInfo = &AddText(node, "optionInfo", crystal.info, {left + 250, -18}, {360, 40}, 16,
                               platform::TextAlign::Left);
    row.rankText = &AddText(node, "rankText", RankText(crystal.rank), {size.x / 2 - 90, 18}, {170, 34}, 20,
                             platform::TextAlign::Right, {0.95f, 0.8f, 0.3f, 1});
    row.optionCount = &AddText(node, "optionCount", countText, {size.x / 2 - 60, -18}, {110, 34}, 22,
                                platform::TextAlign::Right);
    return row;
}

CardPicture BuildCardPicture(Node& parent, const std::string& name, Vec2 position, float scale) {
    CardPicture picture;
    auto& node = parent.AddChild(name, position, {200, 280});
    node.scale = scale;
    picture.node = &node;
    auto& frame = node.AddChild("cardFrame", {0, 0}, {200, 280});
    picture.cardFrame = &frame.AddComponent<platform::Image>("CardFrame/1");
    auto& image = node.AddChild("cardImage", {0, 0}, {180, 250});
    picture.cardImage = &image.AddComponent<platform::Image>();
    return picture;
}

void ShowMonsterPicture(CardPicture& picture, const std::string& sprite, const std::string& frame) {
    picture.cardImage->sprite = sprite;
    // Setting the size back first keeps that of the former card's picture from carrying over
    // before SetNativeSize runs.
    picture.cardImage->node().size = {180, 250};
    picture.cardImage->SetNativeSize();
    picture.cardImage->node().scale = 0.75f;
    picture.cardFrame->sprite = frame;
}

CardDetails BuildCardDetails(Node& parent, Vec2 pictureAt) {
    CardDetails d;
    d.picture = BuildCardPicture(parent, "card", pictureAt, 1.0f);
    // The texts are 420 wide and centred 330 right of the picture, so they begin 120 from its
    // centre, 20 past the edge of a card 200 wide.
    const float x = pictureAt.x + 330;
    const float top = pictureAt.y + 120;
    d.cardName = &AddText(parent, "cardName", "", {x, top}, {420, 50}, 34, platform::TextAlign::Left);
    d.cardName->fitOneLine = true;
    d.cardRankText = &AddText(parent, "cardRankText", "", {x, top - 55}, {420, 40}, 28, platform::TextAlign::Left,
                               {0.95f, 0.8f, 0.3f, 1});
    d.cardElementText = &AddText(parent, "cardElementText", "", {x, top - 100}, {420, 40}, 28, platform::TextAlign::Left);
    const struct {
        const char* name;
        const char* label;
        Vec2 at;
        platform::Text** text;
    } stats[] = {{"attackText", "攻撃", {x - 130, top - 160}, &d.attackText},
                 {"guardText", "防御", {x + 70, top - 160}, &d.guardText},
                 {"healText", "回復", {x - 130, top - 210}, &d.healText},
                 {"coolTimeText", "CT", {x + 70, top - 210}, &d.coolTimeText}};
    // Label and value are 110 apart: the left value ends at x + 30, just where the right label
    // begins.
    for (const auto& s : stats) {
        AddText(parent, std::string(s.name) + "Label", s.label, s.at, {80, 40}, 24, platform::TextAlign::Left);
        *s.text = &AddText(parent, s.name, "", {s.at.x + 110, s.at.y}, {100, 40}, 28, platform::TextAlign::Left);
    }
    return d;
}

void ShowCardDetails(CardDetails& d, const content::BattleCard& card, const std::string& elementText) {
    const bool monster = card.cardType == content::CardKind::Monster;
    ShowMonsterPicture(d.picture, card.PicturePath(), monster ? cards::CardFrameSprite(card) : "CardFrame/1");
    // Undoes the 0.75 that ShowMonsterPicture has just set, so it must come after that call.
    if (!monster) d.picture.cardImage->node().scale = 1;
    d.cardName->text = card.cardName;
    d.cardRankText->text = content::CardRankChecker().CardRankStar(card.cardRank);
    d.cardElementText->text = elementText;
    d.cardElementText->color = content::ElementColor().SetElementColor(card.elementNum);
    d.attackText->text = std::to_string(card.attack);
    d.guardText->text = std::to_string(card.guard);
    d.healText->text = std::to_string(card.heal);
    d.coolTimeText->text = std::to_string(card.coolTime);
}

// Unknown ids are skipped without leaving a gap, as i counts only the names shown. In an area of
// 400 by 90 the columns are centred at -100 and 100, and the rows at 30, 0 and -30.
void ShowCrystalNames(Node& area, const std::vector<int>& optionList) {
    area.DestroyChildren();
    int i = 0;
    for (int id : optionList) {
        const auto* crystal = content::OptionDatabase::Find(id);
        if (!crystal) continue;
        const Vec2 at{-area.size.x / 4 + (area.size.x / 2) * static_cast<float>(i % 2),
                      area.size.y / 2 - 15 - 30.0f * static_cast<float>(i / 2)};
        AddText(area, "option" + std::to_string(i++), crystal->name, at, {area.size.x / 2 - 10, 30}, 22,
                 platform::TextAlign::Left, content::ElementColor().SetElementColor(crystal->elementNum));
    }
}

void ResultWindow::Show(const std::string& remark, const std::string& result) const {
    comment->text = remark;
    infoText->text = result;
    window->SetActive(true);
}

ResultWindow BuildResultWindow(Node& root) {
    ResultWindow result;
    result.window = &AddWindow(root, "levelUpPanel", {660, 520});
    auto& frame = FrameOf(*result.window);
    result.comment = &AddText(frame, "comment", "", {0, 110}, {620, 150}, 24, platform::TextAlign::Left);
    result.infoText = &AddText(frame, "infoText", "", {0, -40}, {560, 100}, 32, platform::TextAlign::Center,
                                {0.95f, 0.8f, 0.3f, 1});
    auto* window = result.window;
    AddButton(frame, "CloseLevelUpPanel", "OK", {0, -180}, {240, 76}, [window] { window->SetActive(false); });
    return result;
}

std::array<platform::Text*, 4> BuildFragmentCounters(Node& parent, const std::string& name, Vec2 position) {
    auto& row = parent.AddChild(name, position, {640, 60});
    std::array<platform::Text*, 4> texts{};
    for (int i = 0; i < 4; ++i) {
        // Centres at -240, -80, 80 and 240 split the 640 into four equal cells; the first icon
        // sits at -270 and its number at -206.
        const float x = -240.0f + 160.0f * static_cast<float>(i);
        auto& icon = row.AddChild("icon" + std::to_string(i), {x - 30, 0}, {44, 44});
        icon.AddComponent<platform::Image>(kFragmentSprites[static_cast<std::size_t>(i)]).raycastTarget = false;
        texts[static_cast<std::size_t>(i)] = &AddText(row, "materialNumText" + std::to_string(i), "0", {x + 34, 0},
                                                       {80, 44}, 28, platform::TextAlign::Left);
    }
    return texts;
}

void ShowFragments(const std::array<platform::Text*, 4>& counters) {
    auto* run = state::PlayerData::instancePD;
    // Without a current run the counters keep their former text.
    if (!run) return;
    const auto counts = Fragments(*run);
    for (std::size_t i = 0; i < counters.size(); ++i) counters[i]->text = std::to_string(*counts[i]);
}

// Reads without changing the list: for {5, 7}, index 1 gives 7, while -1 and 2 give the fallback.
int ListValue(const std::vector<int>& list, int index, int fallback) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return fallback;
    return list[static_cast<std::size_t>(index)];
}

// Grows the list to reach the index: {5, 7} with index 4 and fill 0 becomes {5, 7, 0, 0, 0}. The
// pointer goes stale when the vector reallocates, so use it before the next growth.
int* ListEntry(std::vector<int>& list, int index, int fill) {
    if (index < 0) return nullptr;
    if (static_cast<std::size_t>(index) >= list.size()) list.resize(static_cast<std::size_t>(index) + 1, fill);
    return &list[static_cast<std::size_t>(index)];
}

// Gives pointers into run, so a caller can change the amounts in place; they hold as long as run
// does.
std::array<int*, 4> Fragments(state::PlayerData& run) {
    return {&run.fireElement, &run.waterElement, &run.earthElement, &run.windElement};
}

void PlaceInGrid(Node& area, int columns, Vec2 cell) {
    // The column count must be at least 1, as it divides below. With an area of 300 by 200, 3
    // columns and cells of 100 by 100, origin is (-100, 50), and the fifth visible child (i = 4)
    // goes to (0, -50).
    const Vec2 origin{-area.size.x / 2 + cell.x / 2, area.size.y / 2 - cell.y / 2};
    int i = 0;
    for (auto& child : area.children()) {
        // Destroyed and hidden children take no cell, so the shown ones close up.
        if (child->IsDestroyed() || !child->activeSelf()) continue;
        child->position = {origin.x + static_cast<float>(i % columns) * cell.x,
                           origin.y - static_cast<float>(i / columns) * cell.y};
        ++i;
    }
}

}  // namespace base::ui
