#pragma once

// A folder of this run's own under the system's temporary folder, made on first use and
// removed when the run ends, so fuzzing leaves no files behind.

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

inline const std::filesystem::path& FuzzWorkDir(const std::string& target) {
    struct Dir {
        std::filesystem::path path;
        explicit Dir(const std::string& name)
            : path(std::filesystem::temp_directory_path() / ("rerad-fuzz-" + name + "-" + std::to_string(::getpid()))) {
            std::filesystem::remove_all(path);
            std::filesystem::create_directories(path);
        }
        ~Dir() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Dir dir(target);
    return dir.path;
}
