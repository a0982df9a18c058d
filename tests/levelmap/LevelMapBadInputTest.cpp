// Level files built to break the reader: each is refused with a short message naming the file and
// the fault (never a crash, an endless read or gigabytes taken), by the game's reader and by
// `levelgen validate`, which goes on to the next file. The fuzzer's finds replay from fuzz/crashes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "levelmap/LevelMap.h"
#include "levelmap/LevelMapFormatError.h"
#include "levelmap/LevelMapValidator.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

// A scratch folder of this process, emptied for each case.
fs::path Scratch() {
    // The process id in the name keeps two runs of this program at the same time from emptying
    // each other's folder.
    fs::path dir = fs::temp_directory_path() / ("levelmap_badinput_" + std::to_string(::getpid()));
    // A folder that does not exist is no error here. A symbolic link inside is removed as a link
    // and not followed, which matters after the case that links to /dev/zero.
    fs::remove_all(dir);
    fs::create_directories(dir / "levels");
    return dir;
}

// A map header of the given size; `rest` follows the header's keys.
std::string Header(long long w, long long h, const std::string& rest) {
    // The sizes are long long so that a case can write 10000000000, which a 32-bit int cannot
    // hold. `rest` is pasted in straight after the last key, so it must be empty or begin with a
    // comma.
    return "{\"orientation\":\"orthogonal\",\"width\":" + std::to_string(w) + ",\"height\":" + std::to_string(h) +
           ",\"tilewidth\":128,\"tileheight\":128" + rest + "}";
}

// A map whose one tileset entry names `source`.
std::string WithTileset(const std::string& source) {
    // `source` goes in without escaping, so it must hold no quote or backslash. The 17 x 9 size is
    // well under the limit of 256, which leaves the tileset as the fault to be found.
    return Header(17, 9, ",\"tilesets\":[{\"firstgid\":1,\"source\":\"" + source + "\"}]");
}

// `depth` group layers, each inside the one before.
std::string NestedGroups(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"type\":\"group\",\"layers\":[";
    // Closing every group keeps the text well-formed, so the depth is the only fault: a depth of 2
    // gives {"type":"group","layers":[{"type":"group","layers":[]}]}.
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// An inline town tileset of one tile.
const std::string kTownTiles = ",\"tilesets\":[{\"firstgid\":1,\"name\":\"town\",\"tiles\":[{\"id\":0,\"type\":\"road_town\"}]}]";

// A tile layer of one empty cell.
std::string OneCellLayer(const std::string& name) {
    return "{\"type\":\"tilelayer\",\"name\":\"" + name + "\",\"width\":1,\"height\":1,\"data\":[0]}";
}

// One crafted level: its text (written as levels/<name>.json) and the words its refusal holds.
struct BadLevel {
    // Also the file name and the gtest case name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    // Called once the scratch folder exists and before the map is written, so files made here are
    // in place when the map is read.
    std::function<std::string(const fs::path& dir)> text;   // may also lay out files beside the map
    // Looked for as a substring, both in the reader's exception and in the validator's line, so it
    // must be wording the two share.
    const char* says;
};

const BadLevel kBadLevels[] = {
    {"nested_object_id",
     [](const fs::path&) {
         // The brackets are balanced, so the text is valid JSON and only its depth can be refused.
         return Header(17, 9, ",\"layers\":[{\"type\":\"objectgroup\",\"name\":\"Objects\",\"objects\":[{\"name\":\"x\",\"id\":" +
                                  std::string(100000, '[') + std::string(100000, ']') + "}]}]");
     },
     "nested deeper than 64"},
    {"nested_group_layers", [](const fs::path&) { return Header(17, 9, ",\"layers\":[" + NestedGroups(50000) + "]"); },
     "nested deeper than 64"},
    {"unclosed_nesting", [](const fs::path&) { return std::string(100000, '['); }, "nested deeper than 64"},
    {"map_6000_by_6000", [](const fs::path&) { return Header(6000, 6000, ""); }, "larger than 256 cells on a side"},
    {"map_size_past_int", [](const fs::path&) { return Header(17, 10000000000LL, ""); }, "larger than 256 cells on a side"},
    {"tileset_dev_zero", [](const fs::path&) { return WithTileset("../../../../dev/zero"); },
     "tileset source '../../../../dev/zero' is not a file in the map's folder"},
    {"tileset_absolute", [](const fs::path&) { return WithTileset("/etc/hostname"); }, "not a file in the map's folder"},
    {"tileset_link_out",
     [](const fs::path& dir) {
         // The name lies in the map's folder but its target does not, so looking at the source
         // text alone cannot catch this one; the link has to be resolved.
         fs::create_symlink("/dev/zero", dir / "levels" / "zero.json");
         return WithTileset("zero.json");
     },
     "not a file in the map's folder"},
    {"tileset_folder", [](const fs::path&) { return WithTileset("."); }, "not a file in the map's folder"},
    {"file_over_4_mib", [](const fs::path&) { return std::string(size_t(5) << 20, ' ') + "{}"; },
     "larger than 4194304 bytes"},
    {"wrong_type_orientation", [](const fs::path&) { return "{\"orientation\":5,\"width\":17}"; }, "wrong type"},
    {"wrong_type_object_name",
     [](const fs::path&) {
         return Header(17, 9, kTownTiles + ",\"layers\":[{\"type\":7,\"name\":[]}]");
     },
     "wrong type"},
    {"number_past_double", [](const fs::path&) { return Header(17, 9, ",\"x\":1e999"); }, "number overflow"},
    {"megabyte_object_name",
     [](const fs::path&) {
         // The map is complete up to its object, with a tileset and all three tile layers, so that
         // reading gets as far as the name. At 1048576 letters the file stays under the 4194304
         // byte limit, and the name itself is what gets refused.
         return Header(1, 1, kTownTiles + ",\"layers\":[" + OneCellLayer("RoadMap") + "," + OneCellLayer("Walls") + "," +
                                 OneCellLayer("Props") + ",{\"type\":\"objectgroup\",\"name\":\"Objects\",\"objects\":[{\"name\":\"" +
                                 std::string(1 << 20, 'n') + "\",\"x\":0,\"y\":0}]}]");
     },
     "has an unknown name 'nnnnnnnn"},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of BadLevel. It
// makes a failure show the case's name instead of the raw bytes of the struct.
void PrintTo(const BadLevel& bad, std::ostream* os) { *os << bad.name; }

class BadLevelTest : public testing::TestWithParam<BadLevel> {};

TEST_P(BadLevelTest, IsRefusedBrieflyByTheReaderAndTheValidator) {
    const BadLevel& bad = GetParam();
    const fs::path dir = Scratch();
    const std::string path = (dir / "levels" / (std::string(bad.name) + ".json")).string();
    const std::string text = bad.text(dir);
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before Load opens the file.
    std::ofstream(path, std::ios::binary) << text;
    // Only LevelFormatError is caught. An exception of another type leaves the test body, and
    // gtest counts that as a failure.
    try {
        LevelMap::Load(path);
        // Not fatal, so the validator is still tried on the same file and the folder is still
        // removed.
        ADD_FAILURE() << "read without a fault";
    } catch (const LevelFormatError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(bad.says), std::string::npos) << what.substr(0, 300);
        EXPECT_NE(what.find(path), std::string::npos) << what.substr(0, 300);
        // The message has to hold the path, whose length differs between machines, so the limit is
        // 400 characters on top of it. Quoting the megabyte object name in full would break this.
        EXPECT_LT(what.size(), path.size() + 400) << what.substr(0, 300);
    }
    // The validator must hand back a failed report for the same file; an exception from it would
    // fail the test.
    LevelMapReport report = LevelMapValidator::ValidateFile(path);
    EXPECT_FALSE(report.Passed());
    EXPECT_NE(report.Line().find(bad.says), std::string::npos) << report.Line().substr(0, 300);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Table, BadLevelTest, testing::ValuesIn(kBadLevels),
                         [](const testing::TestParamInfo<BadLevel>& info) { return std::string(info.param.name); });

TEST(FuzzFinds, EveryLevelInputTheFuzzerCrashedOnIsNowRefusedAsAFormatFault) {
    const fs::path finds = fs::path(MAZERALLY_SOURCE_DIR) / "fuzz" / "crashes" / "level-map";
    int replayed = 0;
    // A missing folder makes the iterator throw, which fails the test too.
    for (const auto& entry : fs::directory_iterator(finds)) {
        // Names the input in any failure below, since one test runs through them all.
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_THROW(LevelMap::Load(entry.path().string()), LevelFormatError);
        ++replayed;
    }
    // Without this an empty folder would pass, having tested nothing.
    EXPECT_GT(replayed, 0) << "no fixtures in " << finds;
}

// The output and exit code of a command.
std::pair<std::string, int> RunCommand(const std::string& command) {
    std::string out;
    // The command goes through the shell, so a path with spaces or shell characters would be split
    // or interpreted. Error output is merged in, and its lines count for the caller as well.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    // A line longer than the buffer arrives in pieces, which the loop joins again.
    std::array<char, 4096> buffer;
    while (pipe && std::fgets(buffer.data(), int(buffer.size()), pipe)) out += buffer.data();
    int status = pipe ? ::pclose(pipe) : -1;
    // -1 stands for a pipe that did not open or a shell ended by a signal, so neither can be taken
    // for the exit code 1 of a refused level.
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(LevelgenValidate, GivesEachFileItsOwnLineAndGoesOnPastAFileWithAWrongType) {
    const fs::path dir = Scratch();
    const std::string bad = (dir / "levels" / "wrong_type.json").string();
    std::ofstream(bad) << "{\"orientation\":5}";
    // The good level stands between two bad ones, so its line shows that the run went on after a
    // refusal.
    const std::string good = std::string(MAZERALLY_SOURCE_DIR) + "/assets/levels/level01.json";
    const std::string missing = (dir / "levels" / "missing.json").string();
    auto [out, code] = RunCommand(std::string(MAZERALLY_LEVELGEN) + " validate " + bad + " " + good + " " + missing);
    EXPECT_EQ(code, 1) << out;
    std::vector<std::string> lines;
    // Splits at newlines. A final newline adds no empty line, as `at` then equals the size;
    // without one, the rest of the text becomes the last line.
    for (size_t at = 0, end; at < out.size(); at = end + 1) {
        end = out.find('\n', at);
        if (end == std::string::npos) end = out.size();
        lines.push_back(out.substr(at, end - at));
    }
    // Three files and the summary. This must be an ASSERT, because the checks below index into
    // `lines`.
    ASSERT_EQ(lines.size(), 4u) << out;
    EXPECT_NE(lines[0].find(bad), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("wrong type"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("level01.json"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(missing), std::string::npos) << lines[2];
    EXPECT_EQ(lines[3], "1 of 3 levels pass");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace mr
