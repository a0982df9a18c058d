// levelgen: makes the game's level maps from seeds, validates level files, and exports the
// tile pictures for the Tiled editor.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>

#include "Arguments.h"
#include "LevelBuilder.h"
#include "LevelCatalog.h"
#include "TilesetExporter.h"
#include "levelmap/LevelMapTileset.h"
#include "levelmap/LevelMapValidator.h"

namespace {

using namespace mr;

// Folder where the tileset pictures go, relative to the tilesets.
const char* const kImageDir = "png";

// How to call the tool.
const char* const kUsage =
    "usage:\n"
    "  levelgen make --seed N --chapter C --size WxH --enemies K --enemy-speed S\n"
    "                [--braid B] [--loops L] [--parking-far F] [--clearance D] -o FILE\n"
    "      one level: chapter 1 to 3, road W x H cells (odd), K enemies at about S cells/s,\n"
    "      B share of dead ends opened (0-1), L extra loops, F parking distance (0 near, 1 far),\n"
    "      D road steps around the start kept free of enemies\n"
    "  levelgen make-all DIR        the 60 shipped levels and the chapter tilesets into DIR\n"
    "  levelgen validate FILE...    checks levels; one line each; exit 1 on any failure\n"
    "  levelgen export-tileset DIR  the tile pictures as PNG files for Tiled\n";

// Writes the tileset of `chapter` into `dir`.
void WriteTileset(const std::string& dir, int chapter) {
    // Callers rely on this to create the output folder before any level is written into it.
    std::filesystem::create_directories(dir);
    std::string path = dir + "/" + LevelMapTileset::ChapterFile(chapter);
    // Binary mode keeps line ends as a bare '\n' on every platform, so the same tileset gives the
    // same bytes.
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error(path + ": cannot write the file");
    out << LevelMapTileset::ChapterTilesetJson(chapter, kImageDir).dump(1) << '\n';
}

// The folder of a file path, "." for a bare name.
std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    // "maps/one.json" gives "maps"; "one.json" gives ".", which can be passed on as a folder.
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Writes a planned level to `path` and validates the written file.
LevelMapReport MakeLevel(const LevelPlan& plan, const std::string& path) {
    LevelMap map = LevelBuilder(plan).Build();
    map.file = path;
    LevelMapReport report;
    map.Write(path);
    // Validation reads the file back from disk instead of checking the map in memory, so it also
    // covers what Write produced.
    report = LevelMapValidator::ValidateFile(path);
    // The plan is not passed to the validator, so a map with fewer enemies than asked for is
    // reported here.
    if (int(map.enemies.size()) < plan.enemies)
        report.failures.push_back("room for only " + std::to_string(map.enemies.size()) + " of " +
                                  std::to_string(plan.enemies) + " enemies");
    return report;
}

// `levelgen make ...`.
int Make(int argc, char** argv) {
    Arguments args(argc, argv, 2, {"--seed", "--chapter", "--size", "--enemies", "--enemy-speed", "--braid",
                                   "--loops", "--parking-far", "--clearance", "-o"});
    if (!args.Has("-o")) throw std::invalid_argument("make needs -o FILE");
    LevelPlan plan;
    plan.seed = uint64_t(args.Integer("--seed", 1, 0, std::numeric_limits<long long>::max()));
    // Chapters count from 1 on the command line and from 0 in the plan.
    plan.chapter = int(args.Integer("--chapter", 1, 1, 3)) - 1;
    int w = 17, h = 9;
    args.Size("--size", w, h, 3, LevelMap::kMaxSide);
    // Turns road cells into rooms, the reverse of the carver's 2 × rooms − 1: a width of 17 gives
    // 9 rooms, and 9 rooms carve to 17 cells again.
    plan.cellsX = (w + 1) / 2;
    plan.cellsY = (h + 1) / 2;
    // The least is 8 × 2 rooms, which is 15 × 3 road cells. Size accepts sides from 3 up, so the
    // width needs this further check.
    if (plan.cellsX < 8 || plan.cellsY < 2) throw std::invalid_argument("--size must be at least 15x3");
    plan.enemies = int(args.Integer("--enemies", 1, 0, 1000));
    plan.enemySpeed = float(args.Number("--enemy-speed", 2));
    // Braid, loops, parking and clearance pass the plan's own value as the fallback, so their
    // defaults live in LevelPlan and not here.
    plan.braid = float(args.Number("--braid", plan.braid));
    plan.extraLoops = int(args.Integer("--loops", plan.extraLoops, 0, 100000));
    plan.parkingFar = float(args.Number("--parking-far", plan.parkingFar));
    plan.startClearance = int(args.Integer("--clearance", plan.startClearance, 0, 100000));
    std::string path = args.Text("-o", "");
    // Goes first because it also creates the folder that the level is written to.
    WriteTileset(FolderOf(path), plan.chapter);
    LevelMapReport report = MakeLevel(plan, path);
    std::cout << report.Line() << '\n';
    return report.Passed() ? 0 : 1;
}

// `levelgen make-all DIR`: every shipped level, each from the first attempt that passes.
int MakeAll(int argc, char** argv) {
    Arguments args(argc, argv, 2, {"--attempts"});
    if (args.Words().size() != 1) throw std::invalid_argument("make-all needs one folder");
    const std::string dir = args.Words()[0];
    int attempts = int(args.Integer("--attempts", 40, 1, 100000));
    // The three tilesets come first, which also creates the folder for the levels.
    for (int ch = 0; ch < 3; ++ch) WriteTileset(dir, ch);
    int failed = 0;
    for (int n = 1; n <= LevelCatalog::kLevels; ++n) {
        LevelMapReport report;
        LevelPlan plan;
        // Each attempt plans the level anew and writes over the same file. The loop stops at the
        // first pass, so the file, report and plan all belong to the last attempt made. When none
        // passes, that last failed level stays on disk and counts as failed.
        for (int a = 0; a < attempts; ++a) {
            plan = LevelCatalog::Plan(n, a);
            report = MakeLevel(plan, dir + "/" + LevelCatalog::FileName(n));
            if (report.Passed()) break;
        }
        failed += !report.Passed();
        // Flushing with endl shows each level as soon as it is done, which helps when a level
        // takes many attempts.
        std::cout << report.Line() << "   [" << plan.Describe() << "]" << std::endl;
    }
    std::cout << LevelCatalog::kLevels - failed << " of " << LevelCatalog::kLevels << " levels pass\n";
    return failed ? 1 : 0;
}

// `levelgen validate FILE...`.
int Validate(int argc, char** argv) {
    // The program name and the command take the first two places, so the files start at index 2
    // and number argc - 2.
    if (argc < 3) throw std::invalid_argument("validate needs at least one level file");
    int failed = 0;
    for (int i = 2; i < argc; ++i) {
        LevelMapReport report = LevelMapValidator::ValidateFile(argv[i]);
        // A failed file does not stop the loop: every file gets its line, and the exit code sums
        // them up.
        failed += !report.Passed();
        std::cout << report.Line() << '\n';
    }
    std::cout << (argc - 2 - failed) << " of " << (argc - 2) << " levels pass\n";
    return failed ? 1 : 0;
}

// `levelgen export-tileset DIR`.
int ExportTileset(int argc, char** argv) {
    // Exactly one folder is accepted; extra words are a usage error.
    if (argc != 3) throw std::invalid_argument("export-tileset needs one folder");
    int written = TilesetExporter::Export(argv[2]);
    std::cout << written << " tile pictures written to " << argv[2] << '\n';
    return 0;
}

}  // namespace

// Picks the command by its first word and turns its outcome into the exit code: 0 for success, 1
// when a level fails or an error occurs during the work, 2 when the call itself is wrong. Commands
// report bad arguments by throwing std::invalid_argument, and other errors by other exceptions.
int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "make") return Make(argc, argv);
        if (command == "make-all") return MakeAll(argc, argv);
        if (command == "validate") return Validate(argc, argv);
        if (command == "export-tileset") return ExportTileset(argc, argv);
        // An empty command or --help prints the usage without an error line, but still returns 2.
        std::cerr << (command.empty() || command == "--help" ? "" : "levelgen: unknown command '" + command + "'\n")
                  << kUsage;
        return 2;
    } catch (const std::invalid_argument& e) {
        // This handler has to stand before the one for std::exception, its base class, which would
        // otherwise catch bad arguments and leave out the usage.
        std::cerr << "levelgen: " << e.what() << '\n' << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "levelgen: " << e.what() << '\n';
        return 1;
    }
}
