/*
 * Keeps the save in a main file with a backup beside it. Load tries the main file first and turns
 * to the backup only when that gives no usable store; Read does the reading, parsing and
 * validating for both. Load has to run before the first Write, because it sets lastGoodText and
 * unreadableInPlace, from which Write decides what to back up and whether to write at all.
 */
#include "state/SaveFile.h"

#include <optional>
#include <system_error>

namespace state {

// Has three states: absent, present with store and text, or present with only an error.
struct SaveFile::Candidate {
    bool exists = false;
    std::optional<SaveStore> store;
    std::string text;
    std::string error;
};

SaveFile::SaveFile(std::filesystem::path file, platform::FileOps& ops) : file(std::move(file)), ops(&ops) {}

std::filesystem::path SaveFile::BackupFile() const {
    auto backup = file;
    backup += ".bak";
    return backup;
}

SaveFile::Candidate SaveFile::Read(const std::filesystem::path& path, const Validator& validate) const {
    Candidate candidate;
    auto read = platform::ReadRegularFile(path, kMaxFileBytes);
    candidate.exists = read.status != platform::FileRead::Status::Missing;
    // Returns without an error text, so that Load can tell an absent file from an unreadable one.
    if (!candidate.exists) return candidate;
    if (!read.ok()) {
        candidate.error = path.filename().string() + ": " +
                          (read.status == platform::FileRead::Status::TooLarge ? read.error + ", more than a save can hold"
                                                                              : "cannot be read (" + read.error + ")");
        return candidate;
    }
    std::string reason;
    auto store = SaveStore::Parse(read.text, reason);
    if (store && validate && !validate(*store, reason)) store.reset();
    if (!store) {
        candidate.error = path.filename().string() + ": " + reason;
        return candidate;
    }
    candidate.store = std::move(store);
    candidate.text = std::move(read.text);
    return candidate;
}

std::filesystem::path SaveFile::KeepAside(const std::filesystem::path& path) const {
    auto aside = path;
    aside += ".unreadable";
    std::error_code ec;
    // Looks for a free name first, because a rename may replace an existing file. With
    // ".unreadable" taken, the next tries are "-2", then "-3". An empty result means the move
    // failed.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = path;
        aside += ".unreadable-" + std::to_string(n);
    }
    return ops->Rename(path, aside) ? aside : std::filesystem::path();
}

SaveFile::LoadResult SaveFile::Load(const Validator& validate) {
    LoadResult result;
    Candidate main = Read(file, validate);
    if (main.store) {
        result.store = std::move(*main.store);
        result.outcome = Outcome::Loaded;
        lastGoodText = std::move(main.text);
        return result;
    }
    Candidate backup = Read(BackupFile(), validate);
    if (!main.exists && !backup.exists) return result;

    if (main.exists) {
        result.error = main.error;
        if (auto aside = KeepAside(file); !aside.empty()) result.keptAside.push_back(aside);
        else unreadableInPlace = true;
    }
    if (backup.store) {
        result.store = std::move(*backup.store);
        result.outcome = Outcome::RestoredFromBackup;
        // The restored text counts as the last good one, so the next Write puts the same content
        // into the backup again.
        lastGoodText = std::move(backup.text);
        return result;
    }
    result.outcome = Outcome::Unreadable;
    if (backup.exists) {
        if (!result.error.empty()) result.error += "; ";
        result.error += backup.error;
        if (auto aside = KeepAside(BackupFile()); !aside.empty()) result.keptAside.push_back(aside);
    }
    return result;
}

// The backup is refreshed first: should the main write then fail, both files still hold
// the previous save.
platform::WriteResult SaveFile::Write(const SaveStore& store) {
    if (unreadableInPlace) return {false, file.string() + " is unreadable and could not be moved aside"};
    // Empty when nothing has been loaded or written yet, so a first save makes no backup.
    if (!lastGoodText.empty()) {
        auto backup = platform::WriteFileAtomic(BackupFile(), lastGoodText, *ops);
        if (!backup.ok) return backup;
    }
    std::string text = store.Serialize();
    auto written = platform::WriteFileAtomic(file, text, *ops);
    // Moves on only after success. After saving A and then B, the main file holds B and the backup
    // A.
    if (written.ok) lastGoodText = std::move(text);
    return written;
}

}  // namespace state
