/*
 * Builds the slot list window and, on top of it, the save list. BuildSlotList lays out the entries
 * and routes each tap through the SaveTransfer before the action that makeEntry supplied.
 * BuildSaveList supplies a PlayDataSaveNode per entry and adds the window for failed saves.
 */
#include "title/SaveListWindow.h"

#include <string>

#include "platform/Button.h"
#include "platform/Node.h"
#include "state/GameData.h"
#include "title/PlayDataSaveNode.h"
#include "title/SaveTransfer.h"
#include "title/SlotEntryView.h"
#include "ui/Kit.h"

namespace title {

using platform::Node;

SlotListWindow BuildSlotList(Node& root, const std::string& heading, const std::string& entryName,
                             const std::function<std::function<void()>(int, const SlotEntryView&)>& makeEntry) {
    SlotListWindow list;
    auto& window = ui::AddWindow(root, "saveDataPanel", {680, 1120});
    auto& frame = ui::FrameOf(window);
    auto& title = ui::AddText(frame, "heading", heading, {0, 500}, {600, 70}, ui::theme::kHeadingSize);
    // Writing a slot out and reading one in: the next entry tapped is the slot.
    auto& transfer = AddSaveTransfer(root, window, frame, title);
    for (int i = 0; i < state::GameData::kSlots; ++i) {
        // Rows are 175 apart and 160 high, leaving a gap of 15: entry 0 sits at y 360, entry 1 at
        // 185.
        auto view = SlotEntryView::Build(frame, entryName + std::to_string(i), {0, 360 - 175.0f * i});
        transfer.entries.push_back(view);
        // makeEntry runs once, here at build time; the action it returns is kept in the listener
        // and runs only when TakeEntry declines the tap.
        view.button->AddListener([i, &transfer, tapped = makeEntry(i, view)] {
            if (!transfer.TakeEntry(i)) tapped();
        });
    }
    ui::AddButton(frame, "CloseSaveDataPanel", "閉じる", {215, -490}, {200, 80}, [&window, &transfer] {
        // Drops a waiting export or import, so the list does not reopen with its next tap already
        // claimed.
        transfer.Reset();
        window.SetActive(false);
    }, 36);
    transfer.window->SetAsLastSibling();
    list.window = &window;
    list.frame = &frame;
    list.transfer = &transfer;
    return list;
}

Node& BuildSaveList(Node& root) {
    auto& failure = ui::AddWindow(root, "saveErrorWindow", {600, 420});
    auto& failureFrame = ui::FrameOf(failure);
    auto& failureText = ui::AddText(failureFrame, "saveErrorText", "", {0, 60}, {560, 220}, 30);
    ui::AddButton(failureFrame, "CloseSaveError", "閉じる", {0, -140}, {300, 80}, [&failure] { failure.SetActive(false); }, 36);

    // The failure window is built before the list because each entry is given a pointer to it; its
    // place in the drawing order is put right afterwards.
    const auto list = BuildSlotList(root, "セーブ", "PlayDataSaveNode", [&](int i, const SlotEntryView& view) {
        auto& entry = view.button->node().AddComponent<PlayDataSaveNode>();
        entry.dataIndex = i;
        entry.view = view;
        entry.failureWindow = &failure;
        entry.failureText = &failureText;
        return std::function<void()>([&entry] { entry.SavePlayData(); });
    });
    // A failed save is told over the list.
    failure.SetAsLastSibling();
    // Raised last, so the transfer's questions and messages lie above the failure window as well.
    list.transfer->window->SetAsLastSibling();
    return *list.window;
}

}  // namespace title
