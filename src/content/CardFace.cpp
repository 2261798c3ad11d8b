/*
 * Turns a card's current state into what the player sees: an effect sentence, a frame sprite, a
 * badge slot and a list of crystal lines. Nothing here changes the card, so its numbers must be
 * brought up to date before the text is built.
 */
#include "content/CardFace.h"

#include <algorithm>
#include <vector>

#include "content/ElementColor.h"
#include "content/MonsterCardDatabase.h"
#include "content/OptionDatabase.h"
#include "platform/Engine.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace content {

// Zero values are left out. An action card with attack 12, cool time 3 and no use limit reads
// "敵に12のダメージ。使った後は3ターン休む。".
std::string CardEffectText(const BattleCard& card) {
    const auto n = [](int value) { return std::to_string(value); };
    std::string what;
    const auto add = [&what](const std::string& part) { what += (what.empty() ? "" : "、") + part; };
    if (card.attack > 0) add("敵に" + n(card.attack) + "のダメージ");
    if (card.guard > 0) add(n(card.guard) + "のダメージを防ぐ");
    if (card.heal > 0) add("HPを" + n(card.heal) + "回復");
    std::string text;
    if (card.cardType == CardKind::Monster) text += ElementText(card.elementType) + "属性。";
    if (card.cardType == CardKind::FieldItem) text += "フィールドで使う。";
    if (!what.empty()) text += what + "。";
    // Keyed on the exact card name, so renaming that card in its table would drop this sentence.
    if (card.cardName == "キャプチャー") text += "使って勝つと、その敵をイマージュとして捕獲する。";
    if (card.cardType == CardKind::Axe) text += "レベルが上がると強くなる。";
    if (card.cardType != CardKind::FieldItem && card.coolTime > 0)
        text += "使った後は" + n(card.coolTime) + "ターン休む。";
    if (card.maxUseCount > 0) text += n(card.maxUseCount) + "回使える。";
    return text;
}

std::string CardFrameSprite(const BattleCard& card) {
    const std::size_t crystals = card.optionList.size();
    // Tested before the kind, so a full card of any kind gets this frame.
    if (crystals == kMaxCrystals) return "CardFrame/3";
    // Only monster cards take crystals; any other card has its own id space, so comparing it
    // with the monster card of the same id would call it upgraded when it is not.
    if (card.cardType != CardKind::Monster) return "CardFrame/1";
    // The id serves as the row's index. A card with as many crystals as its row keeps the plain
    // frame; a different count, below the maximum, gives the upgraded one.
    const auto* table = MonsterCardDatabase::instance;
    if (!table || card.id < 0 || static_cast<std::size_t>(card.id) >= table->cards.size()) return "CardFrame/1";
    return table->cards[static_cast<std::size_t>(card.id)].optionList.size() == crystals ? "CardFrame/1"
                                                                                         : "CardFrame/2";
}

int ElementBadgeSlot(Element elementType) {
    return elementType == Element::None ? -1 : FactsOf(elementType).badge;
}

// Only adds lines, so the caller must clear the area before drawing another card.
void AddCrystalLines(platform::Node& area, const BattleCard& card) {
    std::vector<const Option*> crystals;
    for (int optionId : card.optionList)
        if (const auto* crystal = OptionDatabase::Find(optionId)) crystals.push_back(crystal);
    // One column while the crystals fit it, two past that; the lines grow with the player's
    // text size as far as the area's height allows.
    constexpr float kLineHeight = 60;
    // In an area 300 high, five crystals fit one column; six take two columns of three rows.
    const int columns = crystals.size() * kLineHeight <= area.size.y ? 1 : 2;
    // At least one row, so an empty list does not divide by zero below.
    const int rows = std::max(1, (static_cast<int>(crystals.size()) + columns - 1) / columns);
    const platform::Vec2 cell{area.size.x / static_cast<float>(columns),
                              std::min(kLineHeight * area.engine().readingTextScale, area.size.y / static_cast<float>(rows))};
    if (auto* grid = area.GetComponent<platform::LayoutGroup>()) {
        grid->columns = columns;
        grid->cellSize = cell;
    }
    for (const Option* crystal : crystals) {
        auto& line = area.AddChild("optionObj");
        line.size = {cell.x - 4, cell.y};
        line.AddComponent<platform::Text>(crystal->name + "  " + crystal->info, 18,
                                          ElementColor().SetElementColor(crystal->elementNum), platform::TextAlign::Left);
    }
}

}  // namespace content
