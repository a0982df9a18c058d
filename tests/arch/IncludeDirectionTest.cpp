// The layers' directions: every quoted #include of the tree points at a folder its own folder
// may use. The one table of allowed directions is kMayUse below.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "SourceText.h"

namespace mr::arch {
namespace {

namespace fs = std::filesystem;

// The game's subsystem folders, each a layer of its own: the records and their store, the bus
// and the sounds at the bottom, then the level's pieces, play, and the screens on top.
const std::set<std::string> kGameAreas = {"core", "level", "play", "save", "garage", "menus", "ads"};

// Which layers each layer may include, besides itself. "game" stands for every subsystem folder;
// "tests/area" for the tests of any subsystem and of the scenes; "all" for any layer.
const std::map<std::string, std::set<std::string>> kMayUse = {
    {"engine", {}},
    {"levelmap", {"engine"}},
    {"art", {"engine"}},
    {"save", {"engine"}},
    {"core", {"engine"}},
    {"level", {"engine", "save", "core"}},
    {"play", {"engine", "save", "core", "level"}},
    {"menus", {"engine", "save", "core", "level", "play"}},
    {"garage", {"engine", "save", "core", "level", "play", "menus"}},
    {"ads", {"engine", "save", "core", "level", "play", "menus", "garage"}},
    {"scenes", {"engine", "game", "art", "levelmap"}},
    {"autopilot", {"engine", "game", "scenes"}},
    {"device", {"engine"}},
    {"app", {"engine", "device", "scenes", "autopilot", "art"}},
    {"tools/levelgen", {"engine", "levelmap", "art"}},
    {"tools/levelreport", {"engine", "game", "art", "scenes", "autopilot"}},
    {"tools/appicon", {"engine", "art"}},
    {"bench", {"all"}},
    {"tests/arch", {}},
    {"tests/support", {"engine", "game", "scenes"}},
    {"tests/engine", {"engine", "tests/support"}},
    {"tests/art", {"art", "engine", "tests/support"}},
    {"tests/levelmap", {"levelmap", "engine", "tests/support"}},
    {"tests/device", {"device", "engine", "tests/support"}},
    {"tests/autopilot", {"autopilot", "scenes", "game", "engine", "tools/levelreport", "tests/support"}},
    {"tests/area", {"game", "scenes", "art", "levelmap", "engine", "tests/support"}},
    {"tests/app", {"app", "engine", "device", "scenes", "autopilot", "art", "tests/support"}},
    {"tests/e2e", {"all"}},
    {"tests/soak", {"all"}},
};

// The layer a file of the tree belongs to ("" outside every layer).
std::string LayerOf(const std::string& path) {
    const fs::path p(path);
    auto part = [&](size_t i) {
        auto it = p.begin();
        for (size_t k = 0; k < i && it != p.end(); ++k) ++it;
        return it == p.end() ? std::string() : it->string();
    };
    const std::string top = part(0), second = part(1);
    if (top == "src") return second;
    if (top == "tests" && (kGameAreas.count(second) || second == "scenes")) return "tests/area";
    if (top == "tests" || top == "tools") return top + "/" + second;
    return top;
}

// Where a quoted include names a file: beside the including file, else under src/ or tests/.
std::string Resolve(const std::string& root, const std::string& from, const std::string& target) {
    for (const fs::path& base : {fs::path(from).parent_path(), fs::path("src"), fs::path("tests")}) {
        const fs::path candidate = (base / target).lexically_normal();
        if (fs::exists(fs::path(root) / candidate)) return candidate.generic_string();
    }
    return "";
}

// One line per include that goes against the table, or names no file, or stands in a folder
// without a row.
std::vector<std::string> Violations(const std::string& root, const std::vector<SourceFile>& files) {
    std::vector<std::string> found;
    for (const SourceFile& file : files) {
        const std::string layer = LayerOf(file.path);
        const auto row = kMayUse.find(layer);
        if (row == kMayUse.end()) {
            found.push_back(file.path + ": folder '" + layer + "' has no row in the table of directions");
            continue;
        }
        for (const auto& [target, line] : QuotedIncludes(file.text)) {
            const std::string where = file.path + ":" + std::to_string(line) + " includes \"" + target + "\"";
            const std::string resolved = Resolve(root, file.path, target);
            if (resolved.empty()) {
                found.push_back(where + ", which names no file of the tree");
                continue;
            }
            const std::string to = LayerOf(resolved);
            const bool game = kGameAreas.count(to) && row->second.count("game");
            if (to != layer && !row->second.count(to) && !row->second.count("all") && !game)
                found.push_back(where + ": " + layer + " may not use " + to);
        }
    }
    return found;
}

TEST(IncludeDirections, LayersOfPathsFollowTheFolders) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"src/engine/scene/Scene.h", "engine"},         {"src/play/Player.cpp", "play"},
        {"src/device/gl/GlPainter.h", "device"},  {"tests/menus/PanelLayoutTest.cpp", "tests/area"},
        {"tests/support/TempDir.h", "tests/support"}, {"tools/levelgen/main.cpp", "tools/levelgen"},
    };
    for (const auto& [path, layer] : cases) EXPECT_EQ(LayerOf(path), layer) << path;
}

TEST(IncludeDirections, AWrongDirectionIsNamedWithItsLine) {
    const std::vector<SourceFile> files = {
        {"src/device/gl/GlPainter.cpp", "#include \"engine/scene/Scene.h\"\n#include \"scenes/MainScene.h\"\n"},
        {"src/engine/scene/Scene.cpp", "// #include \"play/Player.h\" in a comment is no include\n#include \"engine/scene/Scene.h\"\n"},
        {"src/play/Player.cpp", "#include \"play/LevelManager.h\"\n#include \"engine/NoSuchFile.h\"\n"},
        {"src/save/PlayerWallet.cpp", "#include \"save/SaveFile.h\"\n#include \"play/GameManager.h\"\n"},
        {"src/garage/GarageManager.cpp", "#include \"menus/ScreenManager.h\"\n#include \"ads/AdManager.h\"\n"},
        {"src/scenes/GameSession.cpp", "#include \"ads/AdManager.h\"\n#include \"save/PlayerWallet.h\"\n"},
    };
    EXPECT_EQ(Violations(MAZERALLY_SOURCE_DIR, files),
              (std::vector<std::string>{
                  "src/device/gl/GlPainter.cpp:2 includes \"scenes/MainScene.h\": device may not use scenes",
                  "src/play/Player.cpp:2 includes \"engine/NoSuchFile.h\", which names no file of the tree",
                  "src/save/PlayerWallet.cpp:2 includes \"play/GameManager.h\": save may not use play",
                  "src/garage/GarageManager.cpp:2 includes \"ads/AdManager.h\": garage may not use ads"}));
}

TEST(IncludeDirections, EveryIncludeOfTheTreeFollowsTheTable) {
    const auto files = ReadSources(MAZERALLY_SOURCE_DIR, {"src", "tools", "bench", "tests"});
    ASSERT_GT(files.size(), 100u);
    std::string report;
    for (const std::string& v : Violations(MAZERALLY_SOURCE_DIR, files)) report += v + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
}  // namespace mr::arch
