/*
 * Turns a battle card into what its views show: rule sentences, fact labels, frame and badge
 * sprites, and crystal lines. The functions keep no state and only read the card; the results go
 * back as strings or into nodes and labels the caller has already built. CardEffectText takes a
 * field item's sentence from FieldItemRule, and ShowHandPicture takes a monster's frame from
 * CardFrameSprite.
 */
#include "cards/CardFace.h"

#include <algorithm>
#include <vector>

#include "content/CardRankChecker.h"
#include "content/ElementColor.h"
#include "content/FieldTraps.h"
#include "content/MonsterCardDatabase.h"
#include "content/OptionDatabase.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "ui/Kit.h"

namespace cards {

using content::CardKind;

// The four ids are answered first; any other card is matched by name against each trap's item. The
// two names must stay identical, or the sentence silently becomes empty.
std::string FieldItemRule(const content::BattleCard& card) {
    switch (card.id) {
        case 2: return "状態異常を全て治す。";
        case 3: return "斧の使用回数を元に戻す。";
        case 4: return "デッキのカードのCTをリセットする。";
        case 11: return "しばらくバトルボーナスが付く。";
        default: break;
    }
    for (int trap = 0; trap < content::kTrapCount; ++trap) {
        const auto& texts = content::TrapTextsOf(trap);
        if (card.cardName == texts.item) return std::string("デッキにあれば") + texts.trap + "を防ぐ。";
    }
    return {};
}

std::string CardEffectText(const content::BattleCard& card) {
    const auto n = [](int value) { return std::to_string(value); };
    std::string what;
    // Puts the separator only between parts: attack 5 and heal 3 give "敵に5のダメージ、HPを3回復", and a
    // card with neither leaves `what` empty, so no lone "。" is written.
    const auto add = [&what](const std::string& part) { what += (what.empty() ? "" : "、") + part; };
    if (card.attack > 0) add("敵に" + n(card.attack) + "のダメージ");
    if (card.guard > 0) add(n(card.guard) + "のダメージを防ぐ");
    if (card.heal > 0) add("HPを" + n(card.heal) + "回復");
    std::string text;
    if (card.cardType == CardKind::Monster) text += content::ElementText(card.elementType) + "属性。";
    if (card.cardType == CardKind::FieldItem) text += "フィールドで使う。";
    if (!what.empty()) text += what + "。";
    if (card.cardType == CardKind::FieldItem) text += FieldItemRule(card);
    if (card.cardName == "キャプチャー") text += "使って勝つと、その敵をイマージュとして捕獲する。";
    if (card.cardType == CardKind::Axe) text += "レベルが上がると強くなる。";
    // A field item's cool time is left out even when it is above zero.
    if (card.cardType != CardKind::FieldItem && card.coolTime > 0)
        text += "使った後は" + n(card.coolTime) + "ターン休む。";
    if (card.maxUseCount > 0) text += n(card.maxUseCount) + "回使える。";
    return text;
}

// Writes through all seven labels unchecked, so each must be bound before the first call. Only a
// monster's element is named, while the colour is looked up from elementNum for every kind.
void CardFacts::Show(const content::BattleCard& card) const {
    rank->text = content::CardRankChecker().CardRankStar(card.cardRank);
    kind->text = card.typeName;
    const bool monster = card.cardType == CardKind::Monster;
    element->text = monster ? content::ElementText(card.elementType) + "属性" : "無属性";
    element->color = content::ElementColor().SetElementColor(card.elementNum);
    attack->text = std::to_string(card.attack);
    guard->text = std::to_string(card.guard);
    heal->text = std::to_string(card.heal);
    coolTime->text = std::to_string(card.coolTime);
}

std::string CardFrameSprite(const content::BattleCard& card) {
    // Counts every id in optionList, including those AddCrystalLines drops for having no row. The
    // full count is tested before the kind, so any card with ten gets "CardFrame/3".
    const std::size_t crystals = card.optionList.size();
    if (crystals == kMaxCrystals) return "CardFrame/3";
    // Only monster cards take crystals; any other card has its own id space, so comparing it
    // with the monster card of the same id would call it upgraded when it is not.
    if (card.cardType != CardKind::Monster) return "CardFrame/1";
    // The id is used as a position in the table, hence the range check before indexing. A missing
    // table or an id outside it falls back to the plain frame.
    const auto* table = content::MonsterCardDatabase::instance;
    if (!table || card.id < 0 || static_cast<std::size_t>(card.id) >= table->cards.size()) return "CardFrame/1";
    return table->cards[static_cast<std::size_t>(card.id)].optionList.size() == crystals ? "CardFrame/1"
                                                                                         : "CardFrame/2";
}

// None is answered before the facts are consulted, so callers can treat any negative slot as "hide
// the badge".
int ElementBadgeSlot(content::Element elementType) {
    return elementType == content::Element::None ? -1 : content::FactsOf(elementType).badge;
}

void ShowElementBadge(platform::Image& badge, const content::BattleCard& card) {
    const int slot = ElementBadgeSlot(card.elementType);
    badge.node().SetActive(slot >= 0);
    if (slot >= 0) badge.sprite = "ElementBadge/" + std::to_string(slot);
}

void ShowUsesLeft(platform::Text& usesLeft, const content::BattleCard& card) {
    // Three uses with one spent shows 2, and a spent card still shows 0. Only a negative result
    // hides the label, as when the maximum is -1 and nothing has been used.
    const int left = card.maxUseCount - card.useCount;
    usesLeft.node().SetActive(left >= 0);
    usesLeft.text = std::to_string(left);
}

void ShowRest(platform::Node& marker, const content::BattleCard& card) {
    const bool resting = card.turn > 0;
    marker.SetActive(resting);
    // A card that is not resting keeps the old label text; this is harmless because the marker is
    // hidden and the text is rewritten before it matters again.
    if (!resting) return;
    if (auto* label = marker.ChildCount() > 0 ? marker.Child(0)->GetComponent<platform::Text>() : nullptr)
        label->text = std::to_string(card.turn) + " ターン";
}

// Each kind changes only one thing besides the picture: a monster's scale and any other card's
// frame stay as the caller left them.
void ShowHandPicture(platform::Image& picture, platform::Image& frame, const content::BattleCard& card) {
    picture.sprite = card.PicturePath();
    picture.SetNativeSize();
    if (card.cardType != CardKind::Monster)
        picture.node().scale = 1.3f;
    else
        frame.sprite = CardFrameSprite(card);
}

namespace {

constexpr platform::Color kLightText = ui::theme::kLightText;
constexpr auto kLeft = platform::TextAlign::Left;

// A line wide enough has the name on its left and what the crystal does beside it; a narrow
// one (two columns of them) has the name above and what it does below.
void AddCrystalLine(platform::Node& area, const content::Option& crystal, platform::Vec2 size) {
    auto& line = area.AddChild("optionObj");
    line.size = size;
    const auto colour = content::ElementColor().SetElementColor(crystal.elementNum);
    constexpr float kSideBySide = 400;
    // Positions are centres. At 600 wide the name spans -300 to -100 and the description -100 to
    // 300, so they meet without overlapping.
    if (size.x >= kSideBySide) {
        auto& name = ui::AddText(line, "nameText", crystal.name, {-size.x / 3, 0}, {size.x / 3, size.y}, 24, kLeft, colour);
        name.fitOneLine = true;
        ui::AddText(line, "infoText", crystal.info, {size.x / 6, 0}, {size.x * 2 / 3, size.y}, 20, kLeft, kLightText);
        return;
    }
    // The name takes the top third. At height 60 it spans 10 to 30 and the description -30 to 10.
    const float nameHeight = size.y / 3;
    ui::AddText(line, "nameText", crystal.name, {0, size.y / 2 - nameHeight / 2}, {size.x, nameHeight}, 18, kLeft, colour)
        .fitOneLine = true;
    ui::AddText(line, "infoText", crystal.info, {0, -nameHeight / 2}, {size.x, size.y - nameHeight}, 16, kLeft, kLightText);
}

}  // namespace

// Adds to whatever `area` already holds, so a caller that refills it must destroy the old lines
// first, as CardInfoPanel does.
void AddCrystalLines(platform::Node& area, const content::BattleCard& card, platform::Vec2 line, int maxColumns) {
    std::vector<const content::Option*> crystals;
    for (int optionId : card.optionList)
        if (const auto* crystal = content::OptionDatabase::Find(optionId)) crystals.push_back(crystal);
    const int count = static_cast<int>(crystals.size());
    // Rounds up, so ten crystals in three columns need four rows. The minimum of one keeps the
    // height division below from dividing by zero when the card has no crystals.
    const auto rowsFor = [count](int columns) { return std::max(1, (count + columns - 1) / columns); };
    // Columns are chosen at the unscaled line height; the text scale only enlarges the cells
    // afterwards. Ten lines of 50 in a height of 300 need 500, so with two allowed they become
    // five rows, 250 high. Each cell may then grow to 60. In a height of 200 the same five rows
    // are squeezed to 40.
    int columns = 1;
    while (columns < maxColumns && static_cast<float>(rowsFor(columns)) * line.y > area.size.y) ++columns;
    const platform::Vec2 cell{area.size.x / static_cast<float>(columns),
                              std::min(line.y * area.engine().readingTextScale,
                                       area.size.y / static_cast<float>(rowsFor(columns)))};
    // The grid is optional here, but without one nothing in this function positions the lines,
    // which are all added at the same default place.
    if (auto* grid = area.GetComponent<platform::LayoutGroup>()) {
        grid->columns = columns;
        grid->cellSize = cell;
    }
    // Two columns keep a gap between them.
    const platform::Vec2 size{columns > 1 ? cell.x - 4 : cell.x, cell.y};
    for (const auto* crystal : crystals) AddCrystalLine(area, *crystal, size);
}

}  // namespace cards
