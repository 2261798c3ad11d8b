#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/CardKind.h"
#include "content/Element.h"

namespace content {

// One row of a card table, its columns in order.
struct CardRow {
    int id = 0;
    CardKind cardType = CardKind::Action;
    std::string typeName;
    std::string cardName;
    int cardLevel = 0;
    int cardRank = 0;
    Element elementType = Element::None;
    int elementNum = 0;
    int attack = 0;
    int guard = 0;
    int heal = 0;
    int coolTime = 0;
    int maxUseCount = 0;
    std::string cardInfo;
    std::string baseOptionID;
};

// A card the party can hold. Its current attack, guard and heal (and an axe's cool time) are
// never stored for their own sake: each kind derives them from its crystals, its level or
// its use count, and they are current only after the last operation that set them.
// Cards are built once per table row (MakeCard); every card the player holds is a DeepClone of one.
class BattleCard {
public:
    // The base options are the last of a card table's columns.
    static constexpr int kBaseOptionColumn = 14;

    // Parses the row's base options ("3:7:7") into optionList and checks every id against the
    // crystal table; throws FieldError (column kBaseOptionColumn) for a bad piece or an unknown
    // crystal. The numbers are left to the kind: MakeCard computes them once the kind exists.
    explicit BattleCard(const CardRow& row);
    virtual ~BattleCard() = default;

    // Numbers from the crystals in optionList (the upgrade workshop calls it after attaching one).
    virtual void LoadOptionData();
    // Numbers brought up to date with the card's or the run's level (after a save is loaded).
    virtual void LoadCardLevel();
    // The same for a given player level; only the axe reacts.
    virtual void LoadCardLevel(int level);

    // The sprite resource of the card's picture.
    std::string PicturePath() const { return std::string(CardKindText(cardType)) + "/" + std::to_string(id); }

    std::string cardName;
    int id = 0;
    CardKind cardType = CardKind::Action;
    std::string typeName;
    int cardLevel = 0;
    int cardRank = 0;
    Element elementType = Element::None;
    int elementNum = 0;
    int baseAttack = 0;
    int attack = 0;
    int baseGuard = 0;
    int guard = 0;
    int baseHeal = 0;
    int heal = 0;
    int coolTime = 0;
    int useCount = 0;
    int maxUseCount = 0;
    std::string cardInfo;
    int turn = 0;
    int deckInFlag = 0;
    // Base options of the table row, then every attached crystal in order of attachment.
    std::vector<int> optionList;
    // The attached crystals alone: what the save keeps.
    std::vector<int> addOptionID;

protected:
    BattleCard() = default;
    BattleCard(const BattleCard&) = default;
    BattleCard& operator=(const BattleCard&) = default;
    BattleCard(BattleCard&&) noexcept = default;
    BattleCard& operator=(BattleCard&&) noexcept = default;

    void NumbersFromCrystals();

private:
    friend class ObjectExtension;
    virtual std::unique_ptr<BattleCard> Clone() const = 0;

    static std::vector<int> ParseBaseOptions(const std::string& baseOptionID);
};

// The base of each kind: built from a row like every card, copied as its own kind.
template <class Kind>
class CardOf : public BattleCard {
public:
    using BattleCard::BattleCard;

private:
    std::unique_ptr<BattleCard> Clone() const override {
        return std::make_unique<Kind>(static_cast<const Kind&>(*this));
    }
};

// A card of the kind built from its table row, its numbers computed the kind's way (a base
// constructor cannot reach the kind's overrides, so this happens once the kind exists).
template <class Kind>
Kind MakeCard(const CardRow& row) {
    Kind card(row);
    card.LoadOptionData();
    return card;
}

}  // namespace content
