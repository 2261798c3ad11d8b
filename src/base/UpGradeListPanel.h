#pragma once

#include <array>
#include <functional>

#include "base/BaseUi.h"
#include "cards/IShowCardInfo.h"
#include "platform/Component.h"

namespace content {
class BattleCard;
class Option;
}  // namespace content
namespace platform {
class Button;
class Node;
class Slider;
class Text;
}  // namespace platform

namespace base {

class PagedList;
class UpGradePanel;

// A tile of the workshop's list: the deck card and how many of its ten crystals it carries.
class UpGradeCardObj : public platform::Component {
public:
    void UpdateSlider();
    static void SetSlider(platform::Slider& slider, int value, int maxValue, platform::Text& text);

    content::BattleCard* battleCard = nullptr;
    platform::Slider* cardCountSlider = nullptr;
    platform::Text* countText = nullptr;
};

// The upgrade workshop: mode 0 lists the deck's monster cards to upgrade, any other mode the
// crystal stock to break into fragments. Only the run state and the profile change.
class UpGradeListPanel : public platform::Component, public cards::IShowCardInfo {
public:
    void OnEnable() override;

    void SetUpgradeMode(int mode);
    void ModeSelect(int mode);
    void LoadCardList();
    void ShowCardInfo(content::BattleCard& card) override;
    // The shown tile of a deck card; none once the list is rebuilt without it.
    UpGradeCardObj* TileOf(const content::BattleCard& card) const;
    void UpGragdePanelOn(content::BattleCard& card, UpGradeCardObj* tile);
    void LoadOptionList();
    // Breaks one crystal of the stock; refused when none is left.
    bool Disassemble(int optionID);
    void LoadMaterials();
    void ClosePanel();

    int mode = 0;
    platform::Node* container = nullptr;
    PagedList* upGradeCardList = nullptr;
    platform::Node* optionWindow = nullptr;
    PagedList* optionArea = nullptr;
    platform::Text* modeTitle = nullptr;
    platform::Text* comment = nullptr;
    platform::Text* info = nullptr;
    std::array<platform::Text*, 4> materialNumText{};
    std::array<platform::Button*, 2> modeButtons{};
    UpGradePanel* upGradePanel = nullptr;
    // Redraws the base camp's status after fragments changed.
    std::function<void()> materialsChanged;
};

// The upgrade of one deck card: the crystals it may take, the chosen one's price in fragments
// of the card's element, and the attachment.
class UpGradePanel : public platform::Component {
public:
    void OnEnable() override;

    void LoadCardData();
    void OptionsLoad();
    void SelectOption(int optionID);
    // Attaches the chosen crystal; refused when any rule of the workshop is not met.
    bool UpGrade();
    void CloseUpdatePanel();
    // Whether the chosen crystal may be attached now.
    bool CanUpGrade() const;
    // Why CanUpGrade refuses, as the greyed-out button says it; empty when it does not.
    std::string WhyNoUpGrade() const;
    // The crystals the card can carry, in the order of the list's rows.
    const std::vector<const content::Option*>& Candidates() const { return candidates; }

    content::BattleCard* battleCard = nullptr;
    UpGradeCardObj* selectObj = nullptr;
    const content::Option* selectOption = nullptr;
    int needNum = 0;

    platform::Node* container = nullptr;
    ui::CardDetails details;
    platform::Node* optionArea = nullptr;
    PagedList* optionsList = nullptr;
    platform::Node* selectOptionArea = nullptr;
    platform::Node* needElementObj = nullptr;
    platform::Image* needElementIcon = nullptr;
    platform::Text* needNumText = nullptr;
    platform::Button* upGradeButton = nullptr;
    std::array<platform::Text*, 4> materialNumText{};
    UpGradeListPanel* listPanel = nullptr;

private:
    void ShowMaterials();
    std::vector<const content::Option*> candidates;
};

// The panel "upGradeListPanel" and its "upGradePanel", hidden until the menu opens them.
UpGradeListPanel& BuildUpGradeListPanel(platform::Node& root);

}  // namespace base
