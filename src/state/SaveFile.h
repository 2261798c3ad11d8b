#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileStore.h"
#include "state/SaveStore.h"

namespace state {

// The save file on the disk, written so that the player's progress survives a crash, a full
// disk or a broken file:
// - a write goes beside the file and replaces it atomically, after the previous good file
//   has been copied to "<file>.bak"; a failing write leaves the old file as it was;
// - a file that cannot be read is never overwritten or deleted: it is moved aside to
//   "<file>.unreadable" (numbered when that name is taken), and the backup is read instead;
//   if it cannot be moved, saving is refused rather than writing over it.
class SaveFile {
public:
    enum class Outcome {
        Fresh,               // no file yet: five empty slots
        Loaded,              // the file read as it is
        RestoredFromBackup,  // the file was unreadable (or gone); the backup read
        Unreadable,          // neither read: five empty slots
    };
    struct LoadResult {
        SaveStore store;
        Outcome outcome = Outcome::Fresh;
        std::vector<std::filesystem::path> keptAside;
        std::string error;  // why the file (and the backup) could not be read
    };
    // A real save is a few kilobytes; a larger file is unreadable rather than minutes of
    // parsing and gigabytes of memory.
    static constexpr std::uintmax_t kMaxFileBytes = 8 * 1024 * 1024;

    // Checks a parsed store beyond its layout (the records under the keys); false with a reason.
    using Validator = std::function<bool(const SaveStore&, std::string& error)>;

    explicit SaveFile(std::filesystem::path file, platform::FileOps& ops = platform::SystemFileOps());

    LoadResult Load(const Validator& validate = {});
    platform::WriteResult Write(const SaveStore& store);

    const std::filesystem::path& File() const { return file; }
    // True after an unreadable file could not be moved aside: it is still in place, so no
    // write may replace it.
    bool SavingRefused() const { return unreadableInPlace; }
    std::filesystem::path BackupFile() const;

private:
    struct Candidate;
    Candidate Read(const std::filesystem::path& path, const Validator& validate) const;
    std::filesystem::path KeepAside(const std::filesystem::path& path) const;

    std::filesystem::path file;
    platform::FileOps* ops;
    // The text of the last file known to be good, which becomes the backup at the next write.
    std::string lastGoodText;
    // An unreadable file that could not be moved aside still has the file's name, and a
    // write would destroy it: saving is refused until the next start.
    bool unreadableInPlace = false;
};

}  // namespace state
