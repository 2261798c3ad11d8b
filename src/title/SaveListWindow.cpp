#include "title/SaveListWindow.h"

#include <string>

#include "base/BaseUi.h"
#include "title/PlayDataSaveNode.h"
#include "title/SaveTransfer.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "ui/Kit.h"

namespace base {

using platform::Color;
using platform::Node;

Node& BuildSaveList(Node& root) {
    auto& window = ui::AddWindow(root, "saveDataPanel", {680, 1120});
    auto& frame = ui::FrameOf(window);
    auto& heading = ui::AddText(frame, "heading", "セーブ", {0, 500}, {600, 70}, 44, platform::TextAlign::Center, Color::White());

    auto& failure = ui::AddWindow(root, "saveErrorWindow", {600, 420});
    auto& failureFrame = ui::FrameOf(failure);
    auto& failureText = ui::AddText(failureFrame, "saveErrorText", "", {0, 60}, {560, 220}, 30,
                                platform::TextAlign::Center, Color::White());
    ui::AddButton(failureFrame, "CloseSaveError", "閉じる", {0, -140}, {300, 80}, [&failure] { failure.SetActive(false); }, 36);

    // Writing a slot out and reading one in: the next entry tapped is the slot.
    auto& transfer = title::AddSaveTransfer(root, window, frame, heading);

    for (int i = 0; i < 5; ++i) {
        auto view = state::SlotEntryView::Build(frame, "PlayDataSaveNode" + std::to_string(i), {0, 360 - 175.0f * i});
        auto& entry = view.button->node().AddComponent<PlayDataSaveNode>();
        entry.dataIndex = i;
        entry.view = view;
        entry.failureWindow = &failure;
        entry.failureText = &failureText;
        transfer.entries.push_back(view);
        view.button->AddListener([&entry, &transfer] {
            if (!transfer.TakeEntry(entry.dataIndex)) entry.SavePlayData();
        });
    }
    ui::AddButton(frame, "CloseSaveDataPanel", "閉じる", {215, -490}, {200, 80}, [&window, &transfer] {
        transfer.Reset();
        window.SetActive(false);
    }, 36);
    failure.SetAsLastSibling();
    transfer.window->SetAsLastSibling();
    return window;
}

}  // namespace base
