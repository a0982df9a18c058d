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
    // Why ReadAll would refuse `path`, briefly ("is a folder", "is not a regular file", "is too large ..."); empty
    // when it is a regular file of at most `maxBytes` that can be opened.
    static std::string ReadFault(const std::string& path, size_t maxBytes = kMaxReadBytes);
    // Replaces the file's content atomically; false (the old file intact, errno naming the fault) on any failure.
    static bool WriteAtomic(const std::string& path, const std::string& content);
    // Renames a file; false on failure.
    static bool Rename(const std::string& from, const std::string& to);
    // Removes a file, the removal flushed to the folder; false on failure.
    static bool Remove(const std::string& path);

    // The lock file that marks a data directory in use by one game.
    static constexpr const char* kLockName = "mazerally.lock";
    // Holds the data directory for this process (an OS lock on its lock file, kept until the directory changes
    // or the process ends); true when this process holds it, false while another process does.
    static bool HoldDataDirectory();

    // Called with each path that a write or a rename has just changed (the browser mirrors them).
    static inline void (*changed)(const std::string& path) = nullptr;

private:
    // Flushes the folder holding `path`, so that a rename in it survives a power loss.
    static void SyncFolderOf(const std::string& path);

    // Lets go of the data directory's lock.
    static void ReleaseDataDirectory();

    static inline std::string dataPath;
    static inline int lockFd = -1;   // the held lock file of dataPath, -1 when not held
};

}  // namespace mr
