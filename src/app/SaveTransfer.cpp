/*
 * Moves one save slot between the game's save file and a text save code without starting an
 * engine. Both commands find the save file from the same options, read it whole into a SaveStore,
 * and report a failed read or write on `err` with exit code 1. Export writes the code file and
 * leaves the save file alone; import changes the slot in memory and writes the save file as its
 * last step.
 */
#include "app/SaveTransfer.h"

#include <iostream>

#include "content/GameSettings.h"
#include "platform/FileStore.h"
#include "platform/OutsideFile.h"
#include "platform/Resources.h"
#include "state/GameData.h"
#include "state/SaveCode.h"
#include "state/SaveFile.h"

namespace app {

namespace {

using state::GameData;

std::filesystem::path SaveFilePath(const AppOptions& options) {
    const platform::Resources resources(options.resourcesDir.empty() ? DefaultResourcesDir() : options.resourcesDir);
    const auto build = content::BuildSettings::Load(resources);
    // Publisher and product give the default folder and also the file name: for A and B the file
    // is A.B.savedata.json. A given data folder replaces only the folder.
    const auto dir = options.dataDir.empty() ? DefaultDataDir(build.publisher, build.product) : options.dataDir;
    return dir / (build.publisher + "." + build.product + ".savedata.json");
}

// The save file as it is, read strictly and changed in nothing (no file is moved aside):
// an empty store when there is none yet.
std::optional<state::SaveStore> ReadSaveFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return state::SaveStore{};
    auto text = platform::ReadOutsideFile(file, state::SaveFile::kMaxFileBytes, error);
    if (!text) return std::nullopt;
    auto store = state::SaveStore::Parse(*text, error);
    // Text that parses must also pass the record check. That failure returns here with its own
    // message, so the line below adds the file's name to parse errors only.
    if (store && !GameData::ValidateRecords(*store, error)) return std::nullopt;
    if (!store) error = file.string() + ": " + error;
    return store;
}

state::PlayData SlotSummary(const state::SaveStore& store, int index) {
    auto record = store.Get(GameData::PlayDataKey(index));
    return record ? state::PlayDataFromJson(*record) : state::PlayData{};
}

}  // namespace

int RunExportSave(const AppOptions& options, std::ostream& out, std::ostream& err) {
    // Slots count from 1 on the command line and from 0 in the store, so slot 1 is index 0. The
    // caller must have checked that exportSlot is set.
    const int index = *options.exportSlot - 1;
    std::string error;
    auto store = ReadSaveFile(SaveFilePath(options), error);
    // Export runs only on a store that could be read, so `error` holds the reason of whichever
    // step failed.
    auto code = store ? state::savecode::Export(*store, index, error) : std::nullopt;
    if (!code) {
        err << "rerad: nothing written: " << error << "\n";
        return 1;
    }
    if (auto written = platform::WriteFileAtomic(options.saveCodeFile, *code + "\n"); !written.ok) {
        err << "rerad: " << options.saveCodeFile.string() << ": " << written.error << "\n";
        return 1;
    }
    out << "SAVE DATA" << index + 1 << " (" << state::savecode::Describe(SlotSummary(*store, index)) << ") -> "
        << options.saveCodeFile.string() << "\n";
    return 0;
}

int RunImportSave(const AppOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    const int index = *options.importSlot - 1;
    std::string error;
    // The code is decoded before the save file is opened, so a damaged one ends the command before
    // any question is asked.
    auto text = platform::ReadOutsideFile(options.saveCodeFile, state::savecode::kMaxCodeBytes, error);
    auto copy = text ? state::savecode::Import(*text, error) : std::nullopt;
    if (!copy) {
        err << "rerad: nothing written: " << error << "\n";
        return 1;
    }
    const auto file = SaveFilePath(options);
    auto store = ReadSaveFile(file, error);
    if (!store) {
        err << "rerad: nothing written: the save file does not read (" << error << ")\n";
        return 1;
    }
    out << "code: " << state::savecode::Describe(copy->summary) << "\n";
    const auto current = SlotSummary(*store, index);
    if (!current.IsEmpty()) {
        out << "SAVE DATA" << index + 1 << " holds " << state::savecode::Describe(current) << ". Replace it? [y/N] "
            << std::flush;
        std::string answer;
        // Only a lower-case y or yes goes on; an empty line, other text or the end of input counts
        // as a refusal.
        if (!std::getline(in, answer) || (answer != "y" && answer != "yes")) {
            out << "\n";
            err << "rerad: nothing written\n";
            return 1;
        }
    }
    state::savecode::PutSlot(*store, index, *copy);
    // The folder may not exist yet when no game has been saved, so it is made before the write.
    std::filesystem::create_directories(file.parent_path());
    state::SaveFile saveFile(file);
    saveFile.Load(GameData::ValidateRecords);  // remembers the good file, which becomes the backup
    if (auto written = saveFile.Write(*store); !written.ok) {
        err << "rerad: nothing written: " << written.error << "\n";
        return 1;
    }
    out << "SAVE DATA" << index + 1 << " <- " << options.saveCodeFile.string() << "\n";
    return 0;
}

}  // namespace app
