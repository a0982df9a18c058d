/*
 * Builds the save path from a readable folder name and a hash of the resolved path. Resolving
 * comes first, so that relative and absolute spellings of one folder lead to the same saves.
 * Changing the hash or the name rules would cut players off from existing progress.
 */
#include "app/LevelFolderSaves.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace mr {

namespace fs = std::filesystem;

namespace {
constexpr size_t kMaxNameLength = 40;
}

std::string LevelFolderSaves::DataDirectory(const std::string& dataDir, const std::string& levelFolder) {
    std::error_code error;
    fs::path full = fs::weakly_canonical(fs::absolute(levelFolder, error), error);
    // If the path cannot be resolved, the folder is used as it was typed.
    if (error) full = levelFolder;
    if (full.filename().empty() && full.has_parent_path()) full = full.parent_path();   // "town/" is "town"
    const std::string name = full.filename().string();
    std::string base = dataDir;
    if (!base.empty() && base.back() != '/') base += '/';
    return base + "level-folders/" + SafeName(name) + "-" + Hash(full.string()) + "/";
}

std::string LevelFolderSaves::SafeName(const std::string& name) {
    std::string safe;
    for (char c : name.substr(0, kMaxNameLength)) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                     c == '-' || c == '_';
        safe += plain ? c : '_';
    }
    return safe.empty() ? "levels" : safe;
}

std::string LevelFolderSaves::Hash(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    // Unsigned bytes keep non-ASCII characters from being sign-extended into the hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen digits and the terminating zero.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", (unsigned long long)h);
    return digits;
}

}  // namespace mr
