/*
 * Moves save slots out to and in from text codes, using the slot list's own entries to pick the
 * slot. BeginExport or BeginImport sets the mode, and the next tap arrives through TakeEntry. An
 * export is finished by that tap, while an import asks first and is written by Confirm. Reset ends
 * either one and restores the heading and the entries' buttons, so it runs at the start and end of
 * each transfer.
 */
#include "title/SaveTransfer.h"

#include <iostream>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FileStore.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/GameData.h"
#include "ui/Kit.h"

namespace title {

namespace {

std::string SlotName(int index) { return "SAVE DATA" + std::to_string(index + 1); }

// Without a line break find gives npos, and substr then returns the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

void SaveTransfer::Tell(const std::string& text) {
    message->text = text;
    yes->SetActive(false);
    no->SetActive(false);
    close->SetActive(true);
    window->SetActive(true);
}

void SaveTransfer::Ask(const std::string& text) {
    message->text = text;
    yes->SetActive(true);
    no->SetActive(true);
    close->SetActive(false);
    window->SetActive(true);
}

void SaveTransfer::Reset() {
    // The list is filled only by BeginImport; after an export it is empty and the buttons are left
    // alone.
    for (std::size_t i = 0; i < interactableBefore.size() && i < entries.size(); ++i)
        entries[i].button->interactable = interactableBefore[i];
    interactableBefore.clear();
    mode = Mode::Save;
    pending.reset();
    target = -1;
    heading->text = idleHeading;
}

void SaveTransfer::BeginExport() {
    Reset();
    mode = Mode::Export;
    heading->text = kExportHeading;
}

// The clipboard is outside input: a replay keeps what was on it.
void SaveTransfer::BeginImport() {
    // Has to precede the recording below: a second import begun while one is waiting would
    // otherwise record the forced true values as the entries' own settings.
    Reset();
    auto& engine = this->engine();
    const std::string code =
        engine.Outside("clipboard", [&engine] { return engine.backend().ClipboardText().value_or(""); });
    if (code.empty()) return Tell("セーブコードをコピーしてから\n「読み込む」を押して下さい。");
    std::string error;
    pending = state::savecode::Import(code, error);
    if (!pending) {
        std::cerr << "save code: " << error << "\n";
        return Tell(FirstLine(error) + "\n読み込めませんでした。");
    }
    // Set only once the code has been read. On the early returns above, the mode stays Save and
    // taps keep their usual action.
    mode = Mode::Import;
    heading->text = kImportHeading;
    for (auto& entry : entries) {
        interactableBefore.push_back(entry.button->interactable);
        entry.button->interactable = true;
    }
}

bool SaveTransfer::TakeEntry(int index) {
    if (mode == Mode::Export) {
        Export(index);
        return true;
    }
    // False hands the tap back to the entry's own action.
    if (mode != Mode::Import || !pending) return false;
    // Only remembered here; the slot is not written until Confirm. The copy in pending waits as
    // well, and answering no discards both through Reset.
    target = index;
    const auto* data = state::GameData::instanceGD;
    const auto& current = data->playData.at(static_cast<std::size_t>(index));
    std::string question = state::savecode::Describe(pending->summary) + "\nを" + SlotName(index) + "に読み込みますか？";
    if (!current.IsEmpty()) question += "\n（いまの" + SlotName(index) + "は上書きされます）";
    Ask(question);
    return true;
}

void SaveTransfer::Export(int index) {
    // Ends the export mode before the work starts, so one press of the export button covers one
    // tap, even if the slot turns out to be empty.
    Reset();
    auto* data = state::GameData::instanceGD;
    std::string error;
    auto code = data->ExportSlot(index, error);
    if (!code) return Tell("空きのスロットは書き出せません。");
    // The code is also kept as a file, for a player whose clipboard is elsewhere.
    const auto folder = engine().DataDir() / "exports";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // File names count from 1: index 0 gives save-slot1.txt, and exporting that slot again uses
    // the same name.
    const auto file = folder / ("save-slot" + std::to_string(index + 1) + ".txt");
    if (auto written = platform::WriteFileAtomic(file, *code + "\n"); !written.ok)
        std::cerr << "save code: " << written.error << "\n";
    else
        std::cerr << "save code: " << SlotName(index) << " written to " << file.string() << "\n";
    // Tried whether or not the file was written.
    const bool copied = engine().backend().SetClipboardText(*code);
    Tell(SlotName(index) + "を書き出しました。\n" +
         (copied ? "セーブコードをコピーしました。" : "exportsフォルダに保存しました。"));
}

void SaveTransfer::Confirm() {
    window->SetActive(false);
    if (mode != Mode::Import || !pending || target < 0) return Reset();
    // Copied because Reset sets target to -1, while the index is still needed below. ImportSlot in
    // turn must come before Reset, which discards pending.
    const int index = target;
    auto* data = state::GameData::instanceGD;
    const bool read = data->ImportSlot(index, *pending);
    Reset();
    // Reset has just given the button back its earlier setting, which is off for an empty slot in
    // the title's list. The slot now holds a save, so it must accept taps.
    if (read) entries.at(static_cast<std::size_t>(index)).button->interactable = true;
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].Show(data->playData.at(i), static_cast<int>(i));
    Tell(read ? SlotName(index) + "に読み込みました。" : data->SaveFailureText());
}

SaveTransfer& AddSaveTransfer(platform::Node& root, platform::Node& list, platform::Node& frame, platform::Text& heading) {
    using platform::Color;
    auto& transfer = list.AddComponent<SaveTransfer>();
    transfer.heading = &heading;
    // Taken while the list still shows its own heading, for Reset to put back later.
    transfer.idleHeading = heading.text;
    auto& question = ui::AddWindow(root, "saveTransferWindow", {600, 460});
    auto& questionFrame = ui::FrameOf(question);
    transfer.window = &question;
    transfer.message = &ui::AddText(questionFrame, "saveTransferText", "", {0, 70}, {560, 260}, 30,
                                platform::TextAlign::Center, Color::White());
    transfer.yes = &ui::AddButton(questionFrame, "ConfirmSaveTransfer", "はい", {-130, -150}, {220, 80},
                              [&transfer] { transfer.Confirm(); }, 36).node();
    transfer.no = &ui::AddButton(questionFrame, "CancelSaveTransfer", "いいえ", {130, -150}, {220, 80}, [&transfer, &question] {
                      question.SetActive(false);
                      transfer.Reset();
                  }, 36).node();
    // Hiding the window is enough here: Tell, which shows this button, is called only after a
    // Reset, so no transfer is waiting.
    transfer.close = &ui::AddButton(questionFrame, "CloseSaveTransfer", "閉じる", {0, -150}, {300, 80},
                                [&question] { question.SetActive(false); }, 36).node();
    ui::AddButton(frame, "ExportSave", "書き出す", {-215, -490}, {200, 80}, [&transfer] { transfer.BeginExport(); }, 32);
    ui::AddButton(frame, "ImportSave", "読み込む", {0, -490}, {200, 80}, [&transfer] { transfer.BeginImport(); }, 32);
    return transfer;
}

}  // namespace title
