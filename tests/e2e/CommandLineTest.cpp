// The command line: good flags run, bad flags and values are refused with a
// message naming them and a non-zero exit.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <sstream>

#include "support/CommandLineRun.h"
#include "engine/data/Json.h"
#include "support/CaseNames.h"

namespace mr {
namespace {

using testing::RunGame;
using testing::TempDir;

// One row of the flag table. An empty `mentioned` is found at position 0 of whatever the run
// prints, so rows with an empty text check the exit code alone.
struct FlagCase {
    std::string args;       // after --data-dir
    int exitCode;           // expected exit code
    std::string mentioned;  // the output names this
};
// How a case shows in test names and messages.
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.args; }

class CommandLineFlags : public ::testing::TestWithParam<FlagCase> {};

// Each row starts the binary with a fresh data directory, so nothing one run saves can change how
// the next one behaves. The exit code is compared exactly: a refusal has to end with 2, and
// another non-zero code fails the row.
TEST_P(CommandLineFlags, RunsOrRefusesNamingTheFault) {
    TempDir dir;
    const FlagCase& c = GetParam();
    auto run = RunGame("--data-dir " + dir.Dir() + " " + c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.mentioned), std::string::npos) << run.output;
}

// The oversized numbers are picked to look valid if they wrap. 4294968576 is 2^32 + 1280 and
// -4294966656 is 640 - 2^32, so cut to 32 bits they would pass as the ordinary size 1280x640.
// 9223372036854775808 is 2^63, one more than a signed 64-bit integer holds.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineFlags,
    ::testing::Values(FlagCase{"--no-such-flag", 2, "--no-such-flag"},
                      FlagCase{"--headless --frames 10 --bogus", 2, "--bogus"},
                      FlagCase{"--size 12x", 2, "--size"},
                      FlagCase{"--size 1280x640x2", 2, "--size"},
                      FlagCase{"--size 0x600", 2, "--size"},
                      FlagCase{"--size", 2, "--size"},
                      FlagCase{"--dt abc", 2, "--dt"},
                      FlagCase{"--dt 0", 2, "--dt"},
                      FlagCase{"--dt -0.5", 2, "--dt"},
                      FlagCase{"--frames -3", 2, "--frames"},
                      FlagCase{"--seed x", 2, "--seed"},
                      // numbers past their type's range are refused, not wrapped or clamped
                      FlagCase{"--seed 99999999999999999999", 2, "--seed"},
                      FlagCase{"--frames 9223372036854775808", 2, "--frames"},
                      FlagCase{"--size 4294968576x640", 2, "--size"},
                      FlagCase{"--size 1280x-4294966656", 2, "--size"},
                      FlagCase{"--ads maybe", 2, "maybe"},
                      FlagCase{"--autopilot-player superhuman", 2, "superhuman"},
                      FlagCase{"--headless --frames 1 --scene nowhere", 2, "nowhere"},
                      FlagCase{"--headless --frames 1 --script /no/such/script.jsonl", 2, "/no/such/script.jsonl"},
                      FlagCase{"--help", 0, "usage"},
                      FlagCase{"--version", 0, std::string("mazerally ") + MAZERALLY_VERSION + "\n"},
                      FlagCase{"--levels", 2, "--levels"},
                      FlagCase{"--headless --frames 1 --levels /no/such/folder", 2, "/no/such/folder: cannot read the folder"},
                      FlagCase{"--headless --frames 120", 0, ""},
                      FlagCase{"--headless --frames 30 --scene visual-test --dt 0.02 --seed 7 --size 1280x640 "
                               "--ads skip --autopilot",
                               0, ""}), ::mr::test::ReadableCaseName());

// Every flag in --help stands at the start of a line with its meaning beside it, and the game knows it:
// a flag that takes a value, given none, is refused for that; one that takes none is followed by an
// unknown flag, which is refused in its place.
TEST(CommandLine, HelpExplainsEachFlagItKnowsInALine) {
    auto help = RunGame("--help");
    ASSERT_EQ(help.exitCode, 0) << help.output;
    std::istringstream lines(help.output);
    std::string line;
    std::set<std::string> listed;
    while (std::getline(lines, line)) {
        // Only a line with exactly two spaces before the dashes introduces a flag; headings and
        // deeper indented lines are passed over.
        if (line.rfind("  --", 0) != 0) continue;
        std::istringstream words(line);
        std::string flag, next;
        words >> flag;
        // A comma follows the flag when another spelling comes after it, and it must go before the
        // flag is put on a command line.
        if (flag.back() == ',') flag.pop_back();
        words >> next;
        // The word after the flag counts as a value placeholder if it starts with a capital, as in
        // WxH, or lists choices, as in a|b. A meaning that starts with a capital would therefore
        // be taken for a value. The cast is needed because isupper is undefined for negative char
        // values.
        bool takesValue = !next.empty() && (std::isupper((unsigned char)next[0]) || next.find('|') != std::string::npos);
        std::string meaning;
        // This reads what is left after `next`, including the spaces before it. For a flag without
        // a value, `next` was already the first word of the meaning, so the length checked below
        // leaves that word out.
        std::getline(words, meaning);
        EXPECT_GE(meaning.size(), 8u) << "no meaning beside " << flag << ": " << line;
        // Both forms must end in a refusal, so no listed flag starts a real game here, and even
        // --help has to give way to the unknown flag behind it.
        auto run = RunGame(flag + (takesValue ? "" : " --not-a-flag"));
        EXPECT_EQ(run.exitCode, 2) << flag << ": " << run.output;
        EXPECT_EQ(run.output.find("unknown flag '" + flag + "'"), std::string::npos) << run.output;
        listed.insert(flag);
    }
    // The loop above sees only what the help prints, so a flag dropped from the help would go
    // unnoticed there. This list catches that; a new flag needs adding here by hand.
    for (const char* known : {"--help", "--version", "--data-dir", "--levels", "--headless", "--dt", "--frames", "--seed",
                              "--trace", "--script", "--list-objects", "--screenshot", "--size", "--autopilot",
                              "--autopilot-player", "--ads", "--scene", "--art-sheet"})
        EXPECT_TRUE(listed.count(known)) << known << " is not in --help";
    EXPECT_NE(help.output.find("Script keys: left, right, up, down"), std::string::npos) << help.output;
}

TEST(CommandLine, WithoutADisplayTheWindowRunSaysSoAndFails) {
    TempDir dir;
    // Both display variables are removed so that the run finds no screen even on a desktop
    // machine.
    auto run = RunGame("--data-dir " + dir.Dir() + " --frames 5", "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("window"), std::string::npos) << run.output;
}

// The whole output is parsed, so a single plain text line among the trace lines fails the test.
TEST(CommandLine, TraceLinesAreJsonObjectsWithFrameTimeAndEvent) {
    TempDir dir;
    std::string script = dir.Write("tap.jsonl", "{\"at\": 0.1, \"tap\": \"VisualButton\"}\n");
    auto run = RunGame("--data-dir " + dir.Dir() + " --headless --frames 30 --trace --scene visual-test --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int lines = 0;
    size_t start = 0;
    while (start < run.output.size()) {
        size_t end = run.output.find('\n', start);
        std::string line = run.output.substr(start, end - start);
        // A last line without a newline gives npos: substr then stops at the end of the text, and
        // the start is moved there to finish the loop.
        start = end == std::string::npos ? run.output.size() : end + 1;
        if (line.empty()) continue;
        Json j;
        ASSERT_TRUE(ParseJson(line, j) && j.is_object()) << line;
        EXPECT_TRUE(j.contains("frame") && j.contains("t") && j.contains("ev")) << line;
        ++lines;
    }
    // Without this count, a run that printed nothing would pass, since the loop would have checked
    // no line.
    EXPECT_GE(lines, 1) << "the tap's log line is traced";
}

}  // namespace
}  // namespace mr
