#pragma once

#include <array>
#include <string>

#include "content/FieldData.h"
#include "platform/Component.h"
#include "platform/Vec.h"

namespace platform {
class Animator;
class Button;
class Image;
class Node;
class Text;
}  // namespace platform
namespace state {
class GameData;
class PlayerData;
}  // namespace state

namespace field {

class MoveManager;

// One card of the field: the face of its map cell, or "？？？" while it is hidden. The event
// that runs when it is chosen is always the cell's real content.
class FieldCard : public platform::Component {
public:
    static constexpr platform::Vec2 kSize{110, 150};

    // Takes the cell and the column, then builds the face and decides whether it is hidden.
    void Setup(MoveManager& manager, const content::FieldData& cell, int column);

    void SetColor();
    void SetRandom();
    void RandamCardSet();
    void RankCheck(int id);
    // The card's button.
    void Move();

    void SetClickable(bool value);
    bool Clickable() const;
    void SetShade(float alpha);

    int fieldTypeNum = 0;
    int eventID = 0;
    int eventEffect = 0;
    int cardNumber = 0;
    bool isSelectedFieldCard = false;
    bool randomFlag = false;

    platform::Image* fieldBackImage = nullptr;
    platform::Text* fieldTypeText = nullptr;
    platform::Image* fieldIcon = nullptr;
    platform::Text* rankText = nullptr;
    platform::Image* shade = nullptr;
    platform::Button* button = nullptr;
    platform::Animator* randomAnim = nullptr;

    state::GameData* gameData = nullptr;
    state::PlayerData* playerData = nullptr;
    MoveManager* moveManager = nullptr;

    // The card template, hidden nothing, in `row`, named by its column.
    static FieldCard& Build(platform::Node& row, int column);

private:
    void SetIcon(const std::string& sprite, float scale);
    bool clickable = false;
};

// "FieldCard/<type>": the card sprites by field type; index 11 is the hidden card's.
std::string FieldSprite(int index);

}  // namespace field
