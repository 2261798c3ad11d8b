/*
 * Shows the player's run data as a bar of texts, sliders and icons. Build creates the nodes and
 * stores pointers to them in the component, with the texts still empty; Start then takes the
 * shared player data and fills them. After that, the load methods each redraw their own part from
 * the same data, and nothing is written back to it. The layout helpers near the end serve Build
 * alone.
 */
#include "field/PlayerStatus.h"

#include <string>

#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "state/PlayerData.h"
#include "ui/Kit.h"

namespace field {

// These two loads fill the whole bar, since LoadPlayerData ends by drawing the condition icons.
void PlayerStatus::Start() {
    playerData = state::PlayerData::instancePD;
    LoadPlayerData();
    LoadMaterials();
}

// Shows the numbers as given, with no clamping: 35 of 50 sets the slider to 35 on a scale of 50
// and the text to "35 / 50".
void PlayerStatus::SetSlider(platform::Slider* _slider, int _value, int _maxValue, platform::Text* _valueText) {
    _slider->maxValue = static_cast<float>(_maxValue);
    _slider->value = static_cast<float>(_value);
    _valueText->text = std::to_string(_value) + " / " + std::to_string(_maxValue);
}

void PlayerStatus::LoadPlayerData() {
    // Fetching the data here as well lets a screen redraw the bar before Start has run. With no
    // player data at all, the bar keeps what it shows.
    if (!playerData) playerData = state::PlayerData::instancePD;
    if (!playerData) return;
    SetSlider(hpSlider, playerData->hp, playerData->maxHP, hpText);
    SetSlider(expSlider, playerData->exp, playerData->maxExp, expText);
    levelText->text = std::to_string(playerData->level);
    LoadCondition();
}

// Reads playerData unchecked, so it must be set by then; LoadPlayerData makes sure of that before
// calling.
void PlayerStatus::LoadCondition() {
    for (content::Condition condition : content::kConditions) {
        const int steps = playerData->conditionList[content::SlotOf(condition)];
        // Build files the icons by their position in kConditions while this line looks them up by
        // SlotOf, so the two orders must agree or a counter would appear on another condition's
        // icon.
        auto* icon = conditionObj[content::SlotOf(condition)];
        // A counter of 0 hides the icon. The number below is written even then, so it is current
        // whenever the icon shows again.
        icon->SetActive(steps > 0);
        if (auto* turn = icon->FindChild("turnText"))
            turn->GetComponent<platform::Text>()->text = std::to_string(steps);
    }
}

// Separate from LoadPlayerData, so a change of fragments or stones needs its own call to appear.
void PlayerStatus::LoadMaterials() {
    if (!playerData) playerData = state::PlayerData::instancePD;
    if (!playerData) return;
    fireElementText->text = std::to_string(playerData->fireElement);
    waterElementText->text = std::to_string(playerData->waterElement);
    earthElementText->text = std::to_string(playerData->earthElement);
    windElementText->text = std::to_string(playerData->windElement);
    stoneText->text = std::to_string(playerData->removeStone);
}

void PlayerStatus::LoadHandCoolTime() {
    // Build leaves handArea null; until a screen sets it, the call does nothing.
    if (!handArea) return;
    for (const auto& card : handArea->children()) card->SendMessage("CheckCoolTime");
}

namespace {

using platform::Color;
using platform::Node;
using platform::TextAlign;
using platform::Vec2;

// Gives the HP and EXP bars one size, so that they differ only in place and fill colour.
platform::Slider* AddBar(Node& parent, const std::string& name, Vec2 position, Color fill) {
    return &ui::AddSlider(parent, name, position, {300, 22}, fill);
}

void AddIcon(Node& parent, const std::string& name, const std::string& sprite, Vec2 position) {
    auto& icon = parent.AddChild(name, position, {44, 44});
    // The icon is decoration, so it is kept out of hit testing and does not catch taps.
    icon.AddComponent<platform::Image>(sprite).raycastTarget = false;
}

}  // namespace

// Rows from the top: level and the two bars; the condition icons; the five counters.
PlayerStatus& PlayerStatus::Build(Node& parent, Vec2 position) {
    // Positions below are relative to this node, with y growing upwards: the level stands at 80,
    // the condition icons at 5 and the counters at -75.
    auto& bar = parent.AddChild("PlayerStatus", position, kSize);
    bar.AddComponent<platform::Image>("", ui::theme::WithAlpha(ui::theme::kStatusBar, 0.85f)).raycastTarget = false;
    auto& status = bar.AddComponent<PlayerStatus>();

    ui::AddText(bar, "levelLabel", "Lv", {-300, 80}, {60, 40}, 30, TextAlign::Left, Color::White());
    status.levelText = &ui::AddText(bar, "levelText", "", {-230, 80}, {80, 40}, 34, TextAlign::Left, Color::White());
    ui::AddText(bar, "hpLabel", "HP", {-150, 95}, {60, 30}, 24, TextAlign::Left, Color::White());
    status.hpSlider = AddBar(bar, "hpSlider", {40, 95}, ui::theme::kHpFill);
    status.hpText = &ui::AddText(bar, "hpText", "", {270, 95}, {150, 30}, 22, TextAlign::Right, Color::White());
    ui::AddText(bar, "expLabel", "EXP", {-150, 60}, {60, 30}, 24, TextAlign::Left, Color::White());
    status.expSlider = AddBar(bar, "expSlider", {40, 60}, ui::theme::kExpFill);
    status.expText = &ui::AddText(bar, "expText", "", {270, 60}, {150, 30}, 22, TextAlign::Right, Color::White());

    for (int i = 0; i < kConditionIcons; ++i) {
        // Icons 52 wide at a step of 64 leave a gap of 12: the first stands at -300, the second at
        // -236.
        auto& icon = bar.AddChild("conditionObj" + std::to_string(i), {-300 + 64.0f * i, 5}, {52, 52});
        const content::Condition condition = content::kConditions[static_cast<std::size_t>(i)];
        icon.AddComponent<platform::Image>(content::ConditionIcon(condition)).raycastTarget = false;
        ui::AddText(icon, "turnText", "", {16, -16}, {30, 24}, 20, TextAlign::Right, Color::White());
        // Hidden until LoadCondition finds a counter above zero.
        icon.SetActive(false);
        status.conditionObj[static_cast<std::size_t>(i)] = &icon;
    }

    // The pointer to member names the field that receives each text, so one loop can fill five
    // different fields.
    struct Counter {
        const char* name;
        const char* sprite;
        platform::Text* PlayerStatus::*text;
    };
    const Counter counters[] = {{"fireElementText", "Fragment/Fire", &PlayerStatus::fireElementText},
                                {"waterElementText", "Fragment/Water", &PlayerStatus::waterElementText},
                                {"earthElementText", "Fragment/Earth", &PlayerStatus::earthElementText},
                                {"windElementText", "Fragment/Wind", &PlayerStatus::windElementText},
                                {"stoneText", "Icon/RemoveStone", &PlayerStatus::stoneText}};
    // With a step of 135 the icons stand at -320, -185, -50, 85 and 220, each with its count 70 to
    // the right.
    float x = -320;
    for (const auto& counter : counters) {
        AddIcon(bar, std::string(counter.name) + "Icon", counter.sprite, {x, -75});
        status.*counter.text = &ui::AddText(bar, counter.name, "", {x + 70, -75}, {90, 40}, 28, TextAlign::Left, Color::White());
        x += 135;
    }
    return status;
}

}  // namespace field
