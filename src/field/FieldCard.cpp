/*
 * Shows one map cell as a card that can be tapped, either with its real face or covered as
 * unknown. Build creates the nodes and the reveal clip, and Setup then supplies the cell and
 * decides what is drawn. A tap goes through Move, which hands the real type, ID and effect to the
 * move manager and then starts the reveal if the card was covered. Halfway through the clip
 * ShowFace clears randomFlag and runs SetColor again, so covering a card changes its looks and not
 * its content.
 */
#include "field/FieldCard.h"

#include <algorithm>
#include <vector>

#include "content/MonsterDatabase.h"
#include "field/FieldTables.h"
#include "field/MoveManager.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "state/PlayerData.h"

namespace field {

namespace {

// The face is laid out at twice the card's size and shown at half, so pictures keep their detail.
constexpr float kFaceScale = 0.5f;
// At half scale the face has to be twice the card: 110 by 150 gives 220 by 300. Positions and font
// sizes inside the face are in these larger units.
constexpr platform::Vec2 kFaceSize{FieldCard::kSize.x / kFaceScale, FieldCard::kSize.y / kFaceScale};
// Pictures larger than this box are shown smaller, so that every icon stays on its card.
constexpr platform::Vec2 kIconBox{200, 200};
constexpr platform::Vec2 kHiddenIconSize{64, 64};
constexpr platform::Color kRankColour{1, 0, 0, 1};

}  // namespace

std::string FieldSprite(int index) { return "FieldCard/" + std::to_string(index); }

// The order matters. SetColor may turn a finished event into an empty cell, SetRandom judges the
// type that results, and RandamCardSet comes last so that it covers the face already drawn.
void FieldCard::Setup(MoveManager& manager, const content::FieldData& cell, int column) {
    moveManager = &manager;
    gameData = state::GameData::instanceGD;
    playerData = state::PlayerData::instancePD;
    fieldTypeNum = cell.fieldType;
    eventID = cell.eventID;
    eventEffect = cell.eventEffect;
    cardNumber = column;
    SetColor();
    SetRandom();
    if (randomFlag) RandamCardSet();
}

void FieldCard::SetIcon(const std::string& sprite, float scale) {
    fieldIcon->sprite = sprite;
    fieldIcon->node().size = kHiddenIconSize;
    fieldIcon->SetNativeSize();
    const platform::Vec2 size = fieldIcon->node().size;
    // The scale is capped, not raised. A picture of 400 by 250 gives min(0.5, 0.8) = 0.5, so a
    // wished 0.75 becomes 0.5, while one of 100 by 100 keeps 0.75. The lower bound of 1 avoids a
    // division by zero for a picture without a size.
    const float fit = std::min(kIconBox.x / std::max(size.x, 1.0f), kIconBox.y / std::max(size.y, 1.0f));
    fieldIcon->node().scale = std::min(scale, fit);
}

void FieldCard::SetColor() {
    // An event already in the profile's flag list becomes an empty cell. The change is made to
    // fieldTypeNum itself, so a later tap runs the empty cell too and not the event.
    if (fieldTypeNum == kEvent && gameData) {
        const auto& flags = gameData->profile.eventFlagList;
        if (std::find(flags.begin(), flags.end(), eventID) != flags.end()) fieldTypeNum = kEmpty;
    }
    // The rank is switched off first because the same card may be drawn again; RankCheck switches
    // it back on for a monster.
    rankText->node().SetActive(false);
    fieldTypeText->text = FieldTypeLabel(fieldTypeNum, eventID);
    switch (fieldTypeNum) {
        case kEmpty: SetIcon("Map/" + (playerData ? playerData->dungeonName : std::string()), 1); break;
        case kMonster:
            SetIcon("MonsterCard/" + std::to_string(eventID), 0.75f);
            RankCheck(eventID);
            break;
        case kBuff: SetIcon("Buff/" + std::to_string(eventID), 1); break;
        case kTrap: SetIcon("Trap/" + std::to_string(eventID), 1); break;
        case kTreasure:
        case kWall:
        case kEvent:
        case kNextFloor:
        case kPreviousFloor:
        case kEscape:
        case kWarp: SetIcon(FieldSprite(fieldTypeNum), 1); break;
        default: SetIcon(FieldSprite(kUnknownSprite), 1); break;
    }
    fieldBackImage->color = FieldTypeColor(fieldTypeNum);
}

void FieldCard::SetRandom() {
    randomFlag = false;
    // Types from kWall on, and negative ones, stay open whatever the dungeon's rate is, and return
    // before a random number is drawn.
    if (fieldTypeNum >= kWall || fieldTypeNum < 0) return;
    const float rate = playerData ? RandomRatioCheck(playerData->dungeonName, playerData->dungeonFloor) : 0;
    // The number is drawn before the monster check below, so a monster with an effect uses one up
    // as well. Swapping the two would shift the random numbers that later cards get.
    const float draw = node().engine().random().Value();
    if (fieldTypeNum == kMonster && eventEffect > 0) return;
    // With a rate of 0.3 a draw of 0.29 covers the card and a draw of 0.3 leaves it open. Without
    // player data the rate is 0.
    randomFlag = draw < rate;
}

// Touches the drawing alone and leaves the type, ID and effect as they are. Size and scale are set
// again because SetIcon has already fitted the icon to the real picture.
void FieldCard::RandamCardSet() {
    fieldBackImage->color = FieldTypeColor(-1);
    fieldTypeText->text = "？？？";
    fieldIcon->sprite = FieldSprite(kUnknownSprite);
    fieldIcon->node().scale = 1;
    fieldIcon->node().size = kHiddenIconSize;
    rankText->node().SetActive(false);
}

void FieldCard::RankCheck(int id) {
    const auto* monsters = content::MonsterDatabase::instance;
    // The sign is checked before the cast, since a negative ID would turn into a huge index. An ID
    // outside the list is shown with the letter of rank 0.
    const bool known = monsters && id >= 0 && static_cast<std::size_t>(id) < monsters->monsters.size();
    rankText->text = RankLetter(known ? monsters->monsters[static_cast<std::size_t>(id)].rank : 0);
    rankText->color = kRankColour;
    rankText->node().SetActive(true);
}

void FieldCard::Move() {
    if (!moveManager || !Clickable() || !moveManager->CanChoose(*this)) return;
    // Set before the manager is called, so the card already counts as chosen while the move is
    // handled.
    isSelectedFieldCard = true;
    moveManager->Move(fieldTypeNum, eventID, eventEffect);
    if (randomFlag) randomAnim->SetBool("RandomOpen", true);
}

// The button itself stays interactable: a switched-off button is drawn faded, and the rows
// ahead would show the floor through them. A tap on a card that cannot be chosen does nothing.
void FieldCard::SetClickable(bool value) { clickable = value; }
bool FieldCard::Clickable() const { return clickable; }
void FieldCard::SetShade(float alpha) { shade->color.a = alpha; }

FieldCard& FieldCard::Build(platform::Node& row, int column) {
    auto& root = row.AddChild(std::to_string(column));
    root.size = kSize;
    auto& card = root.AddComponent<FieldCard>();
    // The callback refers to the component, which sits on the same node as the button.
    card.button = &root.AddComponent<platform::Button>([&card] { card.Move(); });

    auto& face = root.AddChild("face");
    face.size = kFaceSize;
    face.scale = kFaceScale;
    card.fieldBackImage = &face.AddComponent<platform::Image>();
    card.fieldBackImage->raycastTarget = false;
    auto& icon = face.AddChild("fieldIcon", {0, -20}, kHiddenIconSize);
    card.fieldIcon = &icon.AddComponent<platform::Image>();
    card.fieldIcon->raycastTarget = false;
    auto& label = face.AddChild("fieldTypeText", {0, 112}, {kFaceSize.x - 16, 56});
    card.fieldTypeText = &label.AddComponent<platform::Text>("", 34, platform::Color::Black());
    auto& rank = face.AddChild("rankText", {70, 70}, {70, 44});
    card.rankText = &rank.AddComponent<platform::Text>("", 36, kRankColour);
    rank.SetActive(false);
    auto& shade = face.AddChild("shade");
    shade.size = kFaceSize;
    // The shade is added last so that it lies over the picture and the texts. It starts fully
    // transparent, and SetShade changes its alpha alone.
    card.shade = &shade.AddComponent<platform::Image>("", platform::Color{0, 0, 0, 0});
    card.shade->raycastTarget = false;

    // The reveal of a hidden card: the face turns edge-on, shows what it is and turns back.
    platform::AnimationClip open;
    open.name = "Open";
    open.length = 0.3f;
    // The keys are absolute scales, so the clip has to start and end at kFaceScale; ending at 1
    // would leave the face at twice its proper size.
    open.tracks.push_back({platform::AnimationTrack::Property::Scale, {{0, kFaceScale}, {0.15f, 0.02f}, {0.3f, kFaceScale}}});
    // The event falls on the narrowest moment, when the face is at 0.02, so the change of picture
    // is not noticed. A new clip length means moving this time together with the middle key.
    open.events.push_back({0.15f, "ShowFace"});
    card.randomAnim = &face.AddComponent<platform::Animator>();
    card.randomAnim->AddClip(std::move(open));
    card.randomAnim->BindClip("RandomOpen", true, "Open");
    // The operation is registered on the face because that node carries the animator whose clip
    // names it.
    face.RegisterOperation("ShowFace", [&card] {
        card.randomFlag = false;
        card.SetColor();
    });
    return card;
}

}  // namespace field
