/*
 * Picks the first candidate folder that holds a regular game.json, lists the level maps from its
 * levels folder, and keeps that result for the rest of the run.
 */
#include "scenes/ContentFolder.h"

#include <system_error>

#include "scenes/LevelShelf.h"

namespace mr {

namespace fs = std::filesystem;

const ContentFolder& ContentFolder::Shipped() {
#ifdef MAZERALLY_ASSETS
    // The browser's data package has one fixed place.
    static const ContentFolder content{MAZERALLY_ASSETS, LevelShelf::MapFiles(MAZERALLY_ASSETS "/levels")};
#else
    static const ContentFolder content = FindFrom(OwnExecutable());
#endif
    return content;
}

std::vector<fs::path> ContentFolder::Places(const fs::path& executable) {
    if (executable.empty()) return {};
    const fs::path dir = executable.parent_path();
    // For /opt/bin/game these are /opt/share/mazerally and then /opt/bin/assets. The order
    // matters: FindFrom takes the first match, so an installed copy wins over the build tree's.
    return {dir.parent_path() / "share" / "mazerally", dir / "assets"};
}

ContentFolder ContentFolder::FindFrom(const fs::path& executable) {
    std::error_code error;
    for (const fs::path& place : Places(executable)) {
        if (!fs::is_regular_file(place / "game.json", error)) continue;
        std::string root = place.string();
        return {root, LevelShelf::MapFiles(root + "/levels")};
    }
    return {};
}

fs::path ContentFolder::OwnExecutable() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self;
}

}  // namespace mr
