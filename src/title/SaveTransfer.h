#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "state/SaveCode.h"
#include "title/SlotEntryView.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace title {

// 「書き出す」 and 「読み込む」 of the slot lists (the title's load list, the base camp's save list). Writing out: the next slot tapped goes to the
// clipboard as a save code (and to exports/ of the data directory). Reading in: the code on
// the clipboard is read strictly, and the next slot tapped receives it after the player has
// seen what it holds and said yes. A damaged or foreign code is refused and nothing changes.
class SaveTransfer : public platform::Component {
public:
    enum class Mode { Save, Export, Import };

    void BeginExport();
    void BeginImport();
    // A tap on entry `index`: true when it was taken for writing out or reading in (the
    // entry then does not save the run).
    bool TakeEntry(int index);
    void Confirm();
    void Reset();
    Mode CurrentMode() const { return mode; }

    static constexpr const char* kExportHeading = "書き出すセーブを選択";
    static constexpr const char* kImportHeading = "読み込み先を選択";

    platform::Text* heading = nullptr;
    std::string idleHeading;  // the list's own heading, shown again after a transfer
    platform::Node* window = nullptr;  // the message and question window
    platform::Text* message = nullptr;
    platform::Node* yes = nullptr;
    platform::Node* no = nullptr;
    platform::Node* close = nullptr;
    std::vector<SlotEntryView> entries;  // shown again after a slot was read in

private:
    void Tell(const std::string& text);
    void Ask(const std::string& text);
    void Export(int index);

    Mode mode = Mode::Save;
    // While a code waits for its slot every entry takes the tap (the title's empty ones too);
    // their own settings come back after.
    std::vector<bool> interactableBefore;
    std::optional<state::savecode::SlotCopy> pending;
    int target = -1;
};

// Builds 「書き出す」 and 「読み込む」 on the bottom row of a slot list's frame (left and middle;
// the list's close button goes right, at {215, -490}, and should Reset the transfer) and the
// window that tells and asks. Each entry's tap goes to TakeEntry first.
SaveTransfer& AddSaveTransfer(platform::Node& root, platform::Node& list, platform::Node& frame, platform::Text& heading);

}  // namespace title
