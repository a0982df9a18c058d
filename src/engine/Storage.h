#pragma once
// The persistent data directory and whole-file access to it. Writes are
// atomic: a temporary file in the same directory, flushed, renamed, then the directory flushed.
#include <string>

namespace mr {

class Storage {
public:
    // Sets the directory (created when missing); the stored path ends with its separator.
    static bool SetDataDirectory(const std::string& dir);
    // The XDG default: $XDG_DATA_HOME or ~/.local/share, then "mazerally/".
    static std::string DefaultDataDirectory();
    // The directory in use, ending with its separator.
    static const std::string& persistentDataPath();

    static bool Exists(const std::string& path);
    // Largest file ReadAll takes unless told otherwise (the game's own files are far smaller).
    static constexpr size_t kMaxReadBytes = size_t(16) << 20;
    // Whole regular file into `out`; false when it cannot be read or holds more than `maxBytes`.
    static bool ReadAll(const std::string& path, std::string& out, size_t maxBytes = kMaxReadBytes);
    // Replaces the file's content atomically; false (the old file intact, errno naming the fault) on any failure.
    static bool WriteAtomic(const std::string& path, const std::string& content);
    // Renames a file; false on failure.
    static bool Rename(const std::string& from, const std::string& to);

    // Called with each path that a write or a rename has just changed (the browser mirrors them).
    static inline void (*changed)(const std::string& path) = nullptr;

private:
    // Flushes the folder holding `path`, so that a rename in it survives a power loss.
    static void SyncFolderOf(const std::string& path);

    static inline std::string dataPath;
};

}  // namespace mr
