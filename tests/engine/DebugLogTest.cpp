// The trace (one JSON object per line) and the debug log, which goes to the trace and to a log file
// in the data directory, never to the terminal.
#include <gtest/gtest.h>

#include <sstream>

#include "support/TempDir.h"
#include "engine/DebugLog.h"
#include "engine/Json.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "engine/Trace.h"

namespace mr::test {
namespace {

// Traces into a string for the life of the object.
class TraceCapture {
public:
    TraceCapture() { Trace::Enable(&out); }
    ~TraceCapture() { Trace::Enable(nullptr); }
    // Every line written so far, parsed.
    std::vector<Json> Lines() const {
        std::vector<Json> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) {
            Json j;
            EXPECT_TRUE(ParseJson(line, j)) << line;
            lines.push_back(j);
        }
        return lines;
    }
    std::ostringstream out;
};

TEST(Trace, EachEventIsOneLineWithFrameTimeAndNameBeforeItsFields) {
    Time::Reset();
    Time::Advance(0.5f);
    Time::Advance(0.25f);
    TraceCapture capture;
    Trace::Emit("status", Json::object({{"value", "process"}}));
    Trace::Emit("flags");
    EXPECT_EQ(capture.out.str(), "{\"frame\":2,\"t\":0.75,\"ev\":\"status\",\"value\":\"process\"}\n"
                                 "{\"frame\":2,\"t\":0.75,\"ev\":\"flags\"}\n");
}

TEST(Trace, NothingIsWrittenWhileTracingIsOff) {
    std::ostringstream out;
    Trace::Enable(&out);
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
    ASSERT_TRUE(Storage::SetDataDirectory(second.path));
    DebugLog::Log("scroll down");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["ev"], "log");
    EXPECT_EQ(lines[0]["text"], "scroll down");
    EXPECT_EQ(lines[1]["text"], "screenSize: 2");
    std::string text;
    ASSERT_TRUE(Storage::ReadAll(first / DebugLog::kFileName, text));
    EXPECT_EQ(text, "scroll down\nscreenSize: 2\n");
    ASSERT_TRUE(Storage::ReadAll(second / DebugLog::kFileName, text));
    EXPECT_EQ(text, "scroll down\n") << "the log follows the data directory";
}

}  // namespace
}  // namespace mr::test
