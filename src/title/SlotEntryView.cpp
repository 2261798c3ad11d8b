/*
 * Builds the card for one save slot and fills it from the slot's data. Build creates the widgets
 * under a parent node and returns a view of pointers to them; Show then writes the texts and can
 * be called again whenever the slot changes. The view can be copied freely, as the save list and
 * the transfer do, and each copy draws on the same card.
 */
#include "title/SlotEntryView.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/PlayData.h"
#include "ui/Kit.h"

namespace title {

SlotEntryView SlotEntryView::Build(platform::Node& parent, const std::string& name, platform::Vec2 position) {
    using platform::TextAlign;
    auto& entry = parent.AddChild(name, position, kSize);
    entry.AddComponent<platform::Image>(ui::theme::kButtonSprite, ui::theme::kButton);

    // The view only points at widgets that belong to the node tree, so it must not be used after
    // the entry's node is gone.
    SlotEntryView view;
    view.button = &entry.AddComponent<platform::Button>();
    // Text positions are offsets within the 640 by 160 card: the name is at y 45, level and
    // offering at -5, and the date line at -55.
    view.nameText = &ui::AddText(entry, "nameText", "", {-130, 45}, {340, 50}, 38, TextAlign::Left, ui::theme::kButtonText);
    view.levelLabel = &ui::AddText(entry, "levelLabel", "", {-265, -5}, {70, 44}, 30, TextAlign::Left, ui::theme::kButtonText);
    view.levelText = &ui::AddText(entry, "levelText", "", {-170, -5}, {120, 44}, 30, TextAlign::Left, ui::theme::kButtonText);
    view.offerLabelText = &ui::AddText(entry, "offerLabelText", "", {10, -5}, {120, 44}, 30, TextAlign::Left, ui::theme::kButtonText);
    view.offerPointText = &ui::AddText(entry, "offerPointText", "", {150, -5}, {140, 44}, 30, TextAlign::Left, ui::theme::kButtonText);
    view.timeText = &ui::AddText(entry, "timeText", "", {0, -55}, {600, 40}, 26, TextAlign::Right, ui::theme::kButtonText);

    auto& mark = entry.AddChild("clearFlag", {240, 45}, {120, 44});
    // The mark takes no taps itself, so one that lands on it still reaches the card's button.
    mark.AddComponent<platform::Image>("", platform::Color::Rgb255(230, 180, 40)).raycastTarget = false;
    auto& markText = mark.AddChild("label");
    // The label gets the mark's full 120 by 44, giving the text the whole area.
    markText.size = mark.size;
    markText.AddComponent<platform::Text>("CLEAR", 26, platform::Color::White());
    mark.SetActive(false);
    view.clearFlag = &mark;
    return view;
}

void SlotEntryView::Show(const state::PlayData& data, int dataIndex) const {
    // Slots count from 0 in code and from 1 on screen: dataIndex 2 is shown as SAVE DATA3.
    const std::string number = std::to_string(dataIndex + 1);
    if (data.IsEmpty()) {
        nameText->text = "Empty";
        // The labels are blanked too, since this view may have shown a saved slot before.
        levelLabel->text = " ";
        levelText->text = " ";
        offerLabelText->text = " ";
        offerPointText->text = " ";
        timeText->text = "SAVE DATA" + number;
        return;
    }
    nameText->text = "re＆rad";
    levelLabel->text = "Lv";
    levelText->text = std::to_string(data.level);
    offerLabelText->text = "献上数";
    offerPointText->text = std::to_string(data.offerPoint);
    timeText->text = data.saveDate + " ｜ SAVE DATA" + number;
    // A save entry is redrawn in place, and its slot may just have been overwritten by a run
    // that has not cleared the game.
    clearFlag->SetActive(data.clearFlag > 0);
}

}  // namespace title
