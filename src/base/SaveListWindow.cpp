/*
 * Builds the save window with five slot entries and one failure window that they share. Each
 * entry's button calls SavePlayData on its own component, which holds the slot index, the slot's
 * view and pointers to the failure window and its text.
 */
#include "base/SaveListWindow.h"

#include <string>

#include "base/BaseUi.h"
#include "base/PlayDataSaveNode.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "title/UiParts.h"

namespace base {

using platform::Color;
using platform::Node;
using title::AddButton;
using title::AddText;
using title::FrameOf;

Node& BuildSaveList(Node& root) {
    auto& window = ui::AddPanelWindow(root, "saveDataPanel", {680, 1120});
    auto& frame = FrameOf(window);
    AddText(frame, "heading", "セーブ", {0, 500}, {600, 70}, 44, platform::TextAlign::Center, Color::White());

    // Built before the entries, which store its address, and under the root rather than in the
    // save window.
    auto& failure = ui::AddPanelWindow(root, "saveErrorWindow", {600, 420});
    auto& failureFrame = FrameOf(failure);
    auto& failureText = AddText(failureFrame, "saveErrorText", "", {0, 60}, {560, 220}, 30,
                                platform::TextAlign::Center, Color::White());
    AddButton(failureFrame, "CloseSaveError", "閉じる", {0, -140}, {300, 80}, [&failure] { failure.SetActive(false); });

    for (int i = 0; i < 5; ++i) {
        // The entries stand 175 apart, from y 360 for slot 0 down to -340 for slot 4.
        auto view = state::SlotEntryView::Build(frame, "PlayDataSaveNode" + std::to_string(i), {0, 360 - 175.0f * i});
        auto& entry = view.button->node().AddComponent<PlayDataSaveNode>();
        entry.dataIndex = i;
        entry.view = view;
        entry.failureWindow = &failure;
        entry.failureText = &failureText;
        view.button->AddListener([&entry] { entry.SavePlayData(); });
    }
    AddButton(frame, "CloseSaveDataPanel", "閉じる", {0, -490}, {300, 80}, [&window] { window.SetActive(false); });
    // Keeps the message in front of the save window.
    failure.SetAsLastSibling();
    return window;
}

}  // namespace base
