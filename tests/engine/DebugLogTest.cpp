// The trace (one JSON object per line) and the debug log, which goes to the trace and to a log file
// in the data directory, never to the terminal.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "support/TempDir.h"
#include "engine/data/DebugLog.h"
#include "engine/data/Json.h"
#include "engine/data/LogFile.h"
#include "engine/data/Storage.h"
#include "engine/platform/Time.h"
#include "engine/data/Trace.h"

namespace mr::test {
namespace {

// Traces into a string for the life of the object.
class TraceCapture {
public:
    // Hands the trace the address of `out`, which exists already because members are built before
    // the constructor's body runs.
    TraceCapture() { Trace::Enable(&out); }
    // A destructor's body runs before the members go, so tracing stops while `out` still exists.
    // Without this a later event would be written through a dangling pointer.
    ~TraceCapture() { Trace::Enable(nullptr); }
    // Every line written so far, parsed.
    std::vector<Json> Lines() const {
        // Reads a copy of the text and leaves `out` untouched, so a test may ask in the middle of
        // a capture and again later.
        std::vector<Json> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) {
            Json j;
            // A line that does not parse fails the test but is still added, so the count of lines
            // stays true.
            EXPECT_TRUE(ParseJson(line, j)) << line;
            lines.push_back(j);
        }
        return lines;
    }
    std::ostringstream out;
};

TEST(Trace, EachEventIsOneLineWithFrameTimeAndNameBeforeItsFields) {
    // Frame and time are shared by the whole process, so they start from zero here. Two advances
    // then give frame 2 and 0.5 + 0.25 = 0.75, which a float holds exactly, so the text can be
    // compared as it stands.
    Time::Reset();
    Time::Advance(0.5f);
    Time::Advance(0.25f);
    TraceCapture capture;
    Trace::Emit("status", Json::object({{"value", "process"}}));
    Trace::Emit("flags");
    // Compares the raw text, because parsed objects would not show the order of the keys or the
    // line ends.
    EXPECT_EQ(capture.out.str(), "{\"frame\":2,\"t\":0.75,\"ev\":\"status\",\"value\":\"process\"}\n"
                                 "{\"frame\":2,\"t\":0.75,\"ev\":\"flags\"}\n");
}

TEST(Trace, NothingIsWrittenWhileTracingIsOff) {
    std::ostringstream out;
    Trace::Enable(&out);
    // The stream was known to the trace first, so an empty result shows that passing null really
    // detaches it.
    Trace::Enable(nullptr);
    Trace::Emit("status");
    EXPECT_FALSE(Trace::enabled());
    EXPECT_TRUE(out.str().empty());
}

TEST(DebugLog, ALineGoesToTheTraceAsALogEventAndToTheLogFileNotToTheTerminal) {
    TempDir first, second;
    ASSERT_TRUE(Storage::SetDataDirectory(first.path));
    TraceCapture capture;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    DebugLog::Log("scroll down");
    DebugLog::Log("screenSize: 2");
    // The directory changes while the log is in use, so the third line has to land in the second
    // folder and leave the first file as it was.
    ASSERT_TRUE(Storage::SetDataDirectory(second.path));
    DebugLog::Log("scroll down");
    // Fetching the text also ends gtest's capture, so output goes to the real streams again from
    // here on.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["ev"], "log");
    EXPECT_EQ(lines[0]["text"], "scroll down");
    EXPECT_EQ(lines[1]["text"], "screenSize: 2");
    std::string text;
    // No call closes the log first: a line has to be readable from the file once Log has returned.
    ASSERT_TRUE(Storage::ReadAll(first / DebugLog::kFileName, text));
    EXPECT_EQ(text, "scroll down\nscreenSize: 2\n");
    ASSERT_TRUE(Storage::ReadAll(second / DebugLog::kFileName, text));
    EXPECT_EQ(text, "scroll down\n") << "the log follows the data directory";
}

TEST(DebugLog, ALineRepeatedBackToBackIsWrittenOnceAndItsCountWhenAnotherLineComes) {
    TempDir data;
    ASSERT_TRUE(Storage::SetDataDirectory(data.path));
    TraceCapture capture;
    // The first of the 600 is written and the other 599 are only counted. The count reaches the
    // file when a different line arrives.
    for (int frame = 0; frame < 600; ++frame) DebugLog::Log("screenSize: 2");
    DebugLog::Log("scroll down");
    // The same text as before, but no longer back to back, so it is written in full again.
    DebugLog::Log("screenSize: 2");
    std::string text;
    ASSERT_TRUE(Storage::ReadAll(data / DebugLog::kFileName, text));
    EXPECT_EQ(text, "screenSize: 2\n(the line above came 599 more times)\nscroll down\nscreenSize: 2\n");
    // Repeats are folded only in the file; the trace gets 600 + 1 + 1 lines.
    EXPECT_EQ(capture.Lines().size(), 602u) << "the trace still has every line";
}

TEST(DebugLog, TheFileIsKeptToItsCapWithOneOlderCopy) {
    TempDir data;
    ASSERT_TRUE(Storage::SetDataDirectory(data.path));
    const std::string filler(99, 'x');
    const int lines = int(LogFile::kMaxBytes / 100) * 3;   // three files' worth
    // The leading number makes each line differ from the one before. Equal lines would be folded
    // into a count and the file would never fill.
    for (int i = 0; i < lines; ++i) DebugLog::Log(std::to_string(i) + " " + filler);
    const std::filesystem::path log = data / DebugLog::kFileName;
    std::string newest, older;
    ASSERT_TRUE(Storage::ReadAll(log, newest));
    ASSERT_TRUE(Storage::ReadAll(log.string() + ".1", older));
    EXPECT_LE(newest.size(), LogFile::kMaxBytes);
    // A line here takes a little over 100 bytes, and the file is moved aside only when the next
    // one no longer fits, so the gap left below the cap is shorter than one line.
    EXPECT_GT(older.size(), LogFile::kMaxBytes - 200);
    EXPECT_LE(older.size(), LogFile::kMaxBytes);
    EXPECT_FALSE(std::filesystem::exists(log.string() + ".2"));
    const std::string last = std::to_string(lines - 1) + " " + filler + "\n";
    EXPECT_EQ(newest.substr(newest.size() - last.size()), last);
    EXPECT_EQ(older.back(), '\n');
    // Searching from size - 2 skips the final line end and finds the one before it, so the
    // substring is the older copy's last line. stoi reads just the leading digits: if that line
    // starts with 41, the new file has to start with 42.
    EXPECT_EQ(std::stoi(newest), std::stoi(older.substr(older.rfind('\n', older.size() - 2) + 1)) + 1)
        << "no line lost between the copy and the new file";
}

// Uses EXPECT because gtest's ASSERT macros need a function returning void. An unreadable file
// fails the test and the caller still gets a string.
std::string FileText(const std::string& path) {
    std::string text;
    EXPECT_TRUE(Storage::ReadAll(path, text)) << path;
    return text;
}

TEST(LogFile, ALineStillRepeatingIsCountedInItsOwnFileWhenTheLogMovesOnOrEnds) {
    TempDir data;
    const std::string first = data / "first.txt", second = data / "second.txt";
    {
        // Lives in its own block because the second file's count is still pending after the last
        // Write and is written when the log is destroyed.
        LogFile log;
        log.Use(first);
        for (int i = 0; i < 3; ++i) log.Write("scroll down");
        // Three equal lines are one written and two counted. The count has to go into the first
        // file before the switch, or it would end up under the wrong line.
        log.Use(second);
        log.Write("scroll down");   // a new file: written, not counted
        log.Write("scroll down");
        EXPECT_EQ(log.path(), second);
    }
    EXPECT_EQ(FileText(first), "scroll down\n(the line above came 2 more times)\n");
    EXPECT_EQ(FileText(second), "scroll down\n(the line above came 1 more times)\n");
}

TEST(LogFile, AfterAPlaceThatIsNotAFileTheNextFileIsWrittenAgain) {
    TempDir data;
    const std::string folder = data / "folder.txt", file = data / "file.txt";
    std::filesystem::create_directory(folder);
    LogFile log;
    log.Use(folder);
    // This line has nowhere to go and is dropped without an exception. The failure must not stick
    // to the log once Use names another path.
    log.Write("scroll down");
    log.Use(file);
    log.Write("screenSize: 2");
    EXPECT_EQ(FileText(file), "screenSize: 2\n");
}

TEST(LogFile, AFileLeftByAnEarlierRunIsAppendedToAndCountsTowardsTheCap) {
    struct Case {
        const char* what;
        size_t earlier;         // bytes the file holds before
        size_t line;            // length of the line written
        bool movedAside;        // the earlier bytes end up in the older copy
    };
    // The line end counts too, so a line of 50 takes 51 bytes: cap - 51 + 51 is exactly the cap
    // and stays, cap - 10 + 51 is 41 over and moves the file. An empty file is not moved even for
    // an oversized line, so the older copy survives.
    const Case cases[] = {
        {"room left", 100, 50, false},
        {"the line would pass the cap", LogFile::kMaxBytes - 10, 50, true},
        {"the line just fits", LogFile::kMaxBytes - 51, 50, false},
        {"an empty file and a line longer than the cap", 0, LogFile::kMaxBytes + 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir data;
        const std::string path = data / "log.txt";
        const std::string earlier(c.earlier, 'e'), line(c.line, 'n');
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the log looks at its size.
        std::ofstream(path) << earlier;
        std::ofstream(path + ".1") << "older\n";
        {
            LogFile log;
            log.Use(path);
            log.Write(line);
        }
        EXPECT_EQ(FileText(path), c.movedAside ? line + "\n" : earlier + line + "\n");
        // Moving aside replaces the previous older copy; otherwise that copy keeps its text.
        EXPECT_EQ(FileText(path + ".1"), c.movedAside ? earlier : "older\n");
    }
}

TEST(DebugLog, WhatStandsInTheLogsPlaceIsLeftAloneAndTheGameGoesOn) {
    struct Case {
        const char* what;
        std::function<void(const std::string& log, const std::string& outside)> make;
    };
    const Case cases[] = {
        {"a FIFO nobody reads", [](const std::string& log, const std::string&) { ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0); }},
        {"a link to a file outside",
         [](const std::string& log, const std::string& outside) {
             std::ofstream(outside) << "kept\n";
             std::filesystem::create_symlink(outside, log);
         }},
        {"a folder", [](const std::string& log, const std::string&) { std::filesystem::create_directory(log); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir data, elsewhere;
        const std::string log = data / DebugLog::kFileName, outside = elsewhere / "other.txt";
        // Has to come before the directory is set, so that the obstacle is already there when the
        // log first tries its file.
        c.make(log, outside);
        ASSERT_TRUE(Storage::SetDataDirectory(data.path));
        TraceCapture capture;
        DebugLog::Log("scroll down");   // returns: a FIFO without a reader would hang an ordinary open
        DebugLog::Log("screenSize: 2");
        EXPECT_EQ(capture.Lines().size(), 2u);
        std::string text;
        // Only the link case creates the outside file.
        if (std::filesystem::exists(outside)) {
            ASSERT_TRUE(Storage::ReadAll(outside, text));
            EXPECT_EQ(text, "kept\n") << "nothing written through the link";
        }
        // symlink_status looks at the link itself. Following it would find the regular file
        // outside and fail the link case.
        EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(log)));
    }
}

}  // namespace
}  // namespace mr::test
