#include "field/PlayerStatus.h"

#include <string>

#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "state/PlayerData.h"

namespace field {

void PlayerStatus::Start() {
    playerData = state::PlayerData::instancePD;
    LoadPlayerData();
    LoadMaterials();
}

void PlayerStatus::SetSlider(platform::Slider* _slider, int _value, int _maxValue, platform::Text* _valueText) {
    _slider->maxValue = static_cast<float>(_maxValue);
    _slider->value = static_cast<float>(_value);
    _valueText->text = std::to_string(_value) + " / " + std::to_string(_maxValue);
}

void PlayerStatus::LoadPlayerData() {
    if (!playerData) playerData = state::PlayerData::instancePD;
    if (!playerData) return;
    SetSlider(hpSlider, playerData->hp, playerData->maxHP, hpText);
    SetSlider(expSlider, playerData->exp, playerData->maxExp, expText);
    levelText->text = std::to_string(playerData->level);
    LoadCondition();
}

void PlayerStatus::LoadCondition() {
    for (content::Condition condition : content::kConditions) {
        const int steps = playerData->conditionList[content::SlotOf(condition)];
        auto* icon = conditionObj[content::SlotOf(condition)];
        icon->SetActive(steps > 0);
        if (auto* turn = icon->FindChild("turnText"))
            turn->GetComponent<platform::Text>()->text = std::to_string(steps);
    }
}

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
    if (!handArea) return;
    for (const auto& card : handArea->children()) card->SendMessage("CheckCoolTime");
}

namespace {

using platform::Color;
using platform::Node;
using platform::TextAlign;
using platform::Vec2;

platform::Text* AddText(Node& parent, const std::string& name, Vec2 position, Vec2 size, float fontSize,
                        TextAlign align = TextAlign::Left) {
    auto& node = parent.AddChild(name, position, size);
    return &node.AddComponent<platform::Text>("", fontSize, Color::White(), align);
}

platform::Slider* AddBar(Node& parent, const std::string& name, Vec2 position, Color fill) {
    auto& node = parent.AddChild(name, position, {300, 22});
    auto& slider = node.AddComponent<platform::Slider>();
    slider.fill = fill;
    return &slider;
}

void AddIcon(Node& parent, const std::string& name, const std::string& sprite, Vec2 position) {
    auto& icon = parent.AddChild(name, position, {44, 44});
    icon.AddComponent<platform::Image>(sprite).raycastTarget = false;
}

}  // namespace

// Rows from the top: level and the two bars; the condition icons; the five counters.
PlayerStatus& PlayerStatus::Build(Node& parent, Vec2 position) {
    auto& bar = parent.AddChild("PlayerStatus", position, kSize);
    bar.AddComponent<platform::Image>("", Color{0.1f, 0.12f, 0.18f, 0.85f}).raycastTarget = false;
    auto& status = bar.AddComponent<PlayerStatus>();

    AddText(bar, "levelLabel", {-300, 80}, {60, 40}, 30)->text = "Lv";
    status.levelText = AddText(bar, "levelText", {-230, 80}, {80, 40}, 34);
    AddText(bar, "hpLabel", {-150, 95}, {60, 30}, 24)->text = "HP";
    status.hpSlider = AddBar(bar, "hpSlider", {40, 95}, Color{0.3f, 0.8f, 0.4f, 1});
    status.hpText = AddText(bar, "hpText", {270, 95}, {150, 30}, 22, TextAlign::Right);
    AddText(bar, "expLabel", {-150, 60}, {60, 30}, 24)->text = "EXP";
    status.expSlider = AddBar(bar, "expSlider", {40, 60}, Color{0.4f, 0.6f, 1, 1});
    status.expText = AddText(bar, "expText", {270, 60}, {150, 30}, 22, TextAlign::Right);

    for (int i = 0; i < kConditionIcons; ++i) {
        auto& icon = bar.AddChild("conditionObj" + std::to_string(i), {-300 + 64.0f * i, 5}, {52, 52});
        const content::Condition condition = content::kConditions[static_cast<std::size_t>(i)];
        icon.AddComponent<platform::Image>(content::ConditionIcon(condition)).raycastTarget = false;
        AddText(icon, "turnText", {16, -16}, {30, 24}, 20, TextAlign::Right);
        icon.SetActive(false);
        status.conditionObj[static_cast<std::size_t>(i)] = &icon;
    }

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
    float x = -320;
    for (const auto& counter : counters) {
        AddIcon(bar, std::string(counter.name) + "Icon", counter.sprite, {x, -75});
        status.*counter.text = AddText(bar, counter.name, {x + 70, -75}, {90, 40}, 28);
        x += 135;
    }
    return status;
}

}  // namespace field
