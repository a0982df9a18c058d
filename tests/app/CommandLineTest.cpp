// The program's command line: each flag sets what it names, and a missing, malformed or
// out-of-range value or an unknown flag is refused with words naming the flag.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace mr {
namespace {

// Parses `args` (after the program's name) into `out`; the refusal, or "" when accepted.
std::string Parse(std::vector<std::string> args, CommandLine& out) {
    // The list is taken by value, so adding the name changes only this copy. Slot 0 is where
    // main's argv has the program's name, so the first flag of a test lands in slot 1, and an
    // empty list still gives a count of 1.
    args.insert(args.begin(), "mazerally");
    std::vector<char*> argv;
    // These pointers aim into the strings of `args`, so `args` must not grow or change between
    // here and the end of the parse; that is why the name goes in first. No null pointer follows
    // the last one, so the count alone marks the end.
    for (std::string& a : args) argv.push_back(a.data());
    auto refused = CommandLine::Parse(int(argv.size()), argv.data(), out);
    // An accepted line and a refusal without words would both come out as "", so the tests count
    // on each refusal having some text.
    return refused ? *refused : "";
}

TEST(CommandLine, NoFlagsKeepTheWindowedDefaults) {
    CommandLine c;
    // An assertion, since the defaults below would prove nothing after a refused parse.
    ASSERT_EQ(Parse({}, c), "");
    EXPECT_FALSE(c.headless);
    EXPECT_FLOAT_EQ(c.dt, 1.f / 60.f);
    // Kept apart from `dt`, so that a frame time given on the line can be told from the default
    // even when the two are equal.
    EXPECT_FALSE(c.dtGiven);
    // The flag itself can never give -1, because negative counts are refused. That leaves 0 free
    // as a real count, which the next test accepts.
    EXPECT_EQ(c.frames, -1);
    // Zero is a seed like any other, so "no seed" needs an empty optional and not a special
    // number.
    EXPECT_FALSE(c.seed.has_value());
    EXPECT_EQ(c.width, 2160);
    EXPECT_EQ(c.height, 1080);
    EXPECT_FALSE(c.autopilot);
    // The player has a name even while the autopilot is off, so the name alone does not tell
    // whether it drives.
    EXPECT_EQ(c.autopilotPlayer, "expert");
}

TEST(CommandLine, EachFlagSetsWhatItNames) {
    struct Case {
        std::vector<std::string> args;
        // Each lambda has a type of its own; std::function lets them share one column of the
        // table.
        std::function<bool(const CommandLine&)> holds;
    };
    // Several rows stand on the edge of a range: 1 is the longest frame time, 64 and 8192 are the
    // shortest and longest sides, and 0 is a valid count and seed. The row with
    // 9223372036854775807 equals LONG_MAX only where long has 64 bits. Naming a player also turns
    // the autopilot on without --autopilot.
    const Case cases[] = {
        {{"--headless"}, [](const CommandLine& c) { return c.headless; }},
        {{"--trace"}, [](const CommandLine& c) { return c.trace; }},
        {{"--autopilot"}, [](const CommandLine& c) { return c.autopilot && c.autopilotPlayer == "expert"; }},
        {{"--help"}, [](const CommandLine& c) { return c.help; }},
        {{"-h"}, [](const CommandLine& c) { return c.help; }},
        {{"--version"}, [](const CommandLine& c) { return c.version; }},
        {{"--list-objects"}, [](const CommandLine& c) { return c.listObjects; }},
        {{"--dt", "0.5"}, [](const CommandLine& c) { return c.dt == 0.5f && c.dtGiven; }},
        {{"--dt", "1"}, [](const CommandLine& c) { return c.dt == 1.f; }},
        {{"--frames", "0"}, [](const CommandLine& c) { return c.frames == 0; }},
        {{"--frames", "9223372036854775807"}, [](const CommandLine& c) { return c.frames == LONG_MAX; }},
        {{"--seed", "42"}, [](const CommandLine& c) { return c.seed == 42ull; }},
        {{"--seed", "0"}, [](const CommandLine& c) { return c.seed == 0ull; }},
        {{"--frames", "19"}, [](const CommandLine& c) { return c.frames == 19; }},
        {{"--script", "in.jsonl"}, [](const CommandLine& c) { return c.script == "in.jsonl"; }},
        {{"--screenshot", "s.png"}, [](const CommandLine& c) { return c.screenshot == "s.png"; }},
        {{"--art-sheet", "a.png"}, [](const CommandLine& c) { return c.artSheet == "a.png"; }},
        {{"--data-dir", "/d"}, [](const CommandLine& c) { return c.dataDir == "/d"; }},
        {{"--levels", "maps"}, [](const CommandLine& c) { return c.levels == "maps"; }},
        {{"--scene", "visual-test"}, [](const CommandLine& c) { return c.scene == "visual-test"; }},
        {{"--autopilot-player", "human"}, [](const CommandLine& c) { return c.autopilot && c.autopilotPlayer == "human"; }},
        {{"--ads", "play"}, [](const CommandLine& c) { return c.adResult == "play"; }},
        {{"--ads", "finish"}, [](const CommandLine& c) { return c.adResult == "finish"; }},
        {{"--ads", "skip"}, [](const CommandLine& c) { return c.adResult == "skip"; }},
        {{"--ads", "fail"}, [](const CommandLine& c) { return c.adResult == "fail"; }},
        {{"--size", "64x8192"}, [](const CommandLine& c) { return c.width == 64 && c.height == 8192; }},
        {{"--size", "844x390"}, [](const CommandLine& c) { return c.width == 844 && c.height == 390; }},
        {{"--headless", "--frames", "3", "--trace"},
         [](const CommandLine& c) { return c.headless && c.frames == 3 && c.trace; }},
    };
    for (const Case& k : cases) {
        // A fresh object for each row, or a value left by an earlier flag could make a later row
        // pass.
        CommandLine c;
        // A failed row does not stop the loop, so one run reports every broken flag. Each row
        // needs at least one argument, because args[0] labels it.
        EXPECT_EQ(Parse(k.args, c), "") << k.args[0];
        EXPECT_TRUE(k.holds(c)) << k.args[0] << (k.args.size() > 1 ? " " + k.args[1] : "");
    }
}

TEST(CommandLine, AMissingOrWrongValueIsRefusedNamingTheFlag) {
    struct Case {
        std::vector<std::string> args;
        // Only the beginning of the refusal; what follows it may be reworded without touching the
        // table.
        const char* says;
    };
    // The rows lie just outside what the table above accepts: 63 and 8193 for a side, 0 and 1.5
    // for a frame time. Comparisons with nan are false, so a check that only rejects values below
    // or above the limits would let it through. 99999999999999999999 does not fit in 64 bits, and
    // a negative seed must not wrap round to a huge unsigned one. In the last row --headless takes
    // no value, so the word after it is read as a flag of its own.
    const Case cases[] = {
        {{"--dt"}, "--dt needs a frame time"},
        {{"--dt", "0"}, "--dt needs a frame time"},
        {{"--dt", "-0.1"}, "--dt needs a frame time"},
        {{"--dt", "1.5"}, "--dt needs a frame time"},
        {{"--dt", "0.5s"}, "--dt needs a frame time"},
        {{"--dt", ""}, "--dt needs a frame time"},
        {{"--dt", "nan"}, "--dt needs a frame time"},
        {{"--frames"}, "--frames needs a whole number"},
        {{"--frames", "-1"}, "--frames needs a whole number"},
        {{"--frames", "+3"}, "--frames needs a whole number"},
        {{"--frames", " 3"}, "--frames needs a whole number"},
        {{"--frames", "3x"}, "--frames needs a whole number"},
        {{"--frames", ""}, "--frames needs a whole number"},
        {{"--frames", "99999999999999999999"}, "--frames needs a whole number"},
        {{"--seed", "-5"}, "--seed needs a whole number"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "0x10"}, "--seed needs a whole number"},
        {{"--frames", "1a"}, "--frames needs a whole number"},
        {{"--seed"}, "--seed needs a whole number"},
        {{"--script"}, "--script needs a file"},
        {{"--script", ""}, "--script needs a file"},
        {{"--screenshot", ""}, "--screenshot needs a file"},
        {{"--screenshot"}, "--screenshot needs a file"},
        {{"--art-sheet", ""}, "--art-sheet needs a file"},
        {{"--art-sheet"}, "--art-sheet needs a file"},
        {{"--data-dir", ""}, "--data-dir needs a directory"},
        {{"--data-dir"}, "--data-dir needs a directory"},
        {{"--levels", ""}, "--levels needs a folder"},
        {{"--levels"}, "--levels needs a folder"},
        {{"--scene", ""}, "--scene needs a scene name"},
        {{"--scene"}, "--scene needs a scene name"},
        {{"--autopilot-player"}, "--autopilot-player needs expert or human"},
        {{"--autopilot-player", "robot"}, "--autopilot-player needs expert or human, not 'robot'"},
        {{"--ads"}, "--ads needs play, finish, skip or fail"},
        {{"--ads", "maybe"}, "--ads needs play, finish, skip or fail, not 'maybe'"},
        {{"--size"}, "--size needs WxH"},
        {{"--size", "800"}, "--size needs WxH"},
        {{"--size", "63x100"}, "--size needs WxH"},
        {{"--size", "100x63"}, "--size needs WxH"},
        {{"--size", "8193x100"}, "--size needs WxH"},
        {{"--size", "100x8193"}, "--size needs WxH"},
        {{"--size", "x100"}, "--size needs WxH"},
        {{"--size", "100x"}, "--size needs WxH"},
        {{"--fast"}, "unknown flag '--fast'"},
        {{"--headless", "headless"}, "unknown flag 'headless'"},
    };
    for (const Case& k : cases) {
        CommandLine c;
        const std::string refused = Parse(k.args, c);
        // The quotes keep an empty value visible in the message, as in --dt ''.
        const std::string shown = k.args[0] + (k.args.size() > 1 ? " '" + k.args[1] + "'" : "");
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // for a refusal that begins with the expected words and npos otherwise. An accepted line
        // gives "", which fails here too.
        EXPECT_EQ(refused.rfind(k.says, 0), 0u) << shown << ": " << refused;
    }
}

}  // namespace
}  // namespace mr
