// Storage: the data directory (ending with its separator, XDG by default), existence, whole-file reads
// and atomic whole-file writes that leave the previous file intact when they fail.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "support/CaseNames.h"
#include "support/TempDir.h"
#include "engine/data/Storage.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable, which differs from setting it to an empty string.
    ScopedEnv(const char* name, const char* value) : name(name) {
        // The old value is copied into a string before the change, since the pointer from getenv
        // may not survive the setenv or unsetenv that follows. An empty optional records that the
        // variable was not set at all, so the destructor removes it instead of leaving it empty.
        if (const char* old = std::getenv(name)) previous = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous) ::setenv(name, previous->c_str(), 1);
        else ::unsetenv(name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name;
    std::optional<std::string> previous;
};

// Sorted because a directory is listed in no particular order. Folders are named too, but their
// contents are not.
std::vector<std::string> FilesIn(const std::string& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Storage, TheDataDirectoryIsCreatedAndItsPathEndsWithTheSeparator) {
    TempDir tmp;
    // One path comes without the closing slash and with a parent folder that does not exist yet,
    // the other already ends in a slash and must not get a second one.
    for (std::string given : {tmp / "a/b", tmp / "c/"}) {
        ASSERT_TRUE(Storage::SetDataDirectory(given));
        EXPECT_TRUE(fs::is_directory(given));
        const std::string& path = Storage::persistentDataPath();
        EXPECT_EQ(path.back(), '/');
        EXPECT_EQ(path.find("//"), std::string::npos);
        EXPECT_TRUE(Storage::WriteAtomic(path + "Data.json", "{}\n"));
        // Looks the file up through the path as it was given, adding a slash only if it lacks one,
        // to show that both spellings mean the same folder.
        EXPECT_TRUE(Storage::Exists(given + (given.back() == '/' ? "" : "/") + "Data.json"));
    }
    // The second round of the loop has just written this file.
    EXPECT_FALSE(Storage::SetDataDirectory(tmp / "c/Data.json")) << "a file is no directory";
}

// Whether another process (a child that opens the lock on its own) can hold `dir` now.
bool AnotherProcessCanHold(const std::string& dir) {
    // A separate process is needed because this one would only be told that it holds the lock
    // already. The child reports through its exit code, 0 for held, and leaves by _exit so that it
    // neither runs the parent's exit handlers nor flushes output buffers copied from it.
    const pid_t child = ::fork();
    if (child == 0) {
        // The child's copy of this process's lock goes with the first move; then it asks on its own.
        const bool held = Storage::SetDataDirectory(dir + "/../elsewhere-" + std::to_string(::getpid())) &&
                          Storage::SetDataDirectory(dir) && Storage::HoldDataDirectory();
        ::_exit(held ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that was killed by a signal counts as one that could not hold the directory.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(Storage, OneProcessHoldsADataDirectoryUntilItMovesToAnother) {
    TempDir tmp;
    // The data directory is shared by the whole process, so the earlier one is remembered and put
    // back at the end, before the temporary folder goes away.
    const std::string before = Storage::persistentDataPath();
    const std::string a = tmp / "a", b = tmp / "b";
    ASSERT_TRUE(Storage::SetDataDirectory(a));
    // The child does take the lock here, but its hold ends with its process, so this process can
    // take it on the next line.
    EXPECT_TRUE(AnotherProcessCanHold(a)) << "nobody holds it yet";
    ASSERT_TRUE(Storage::HoldDataDirectory());
    EXPECT_TRUE(Storage::HoldDataDirectory()) << "held already";
    EXPECT_TRUE(Storage::Exists(Storage::persistentDataPath() + Storage::kLockName));
    EXPECT_FALSE(AnotherProcessCanHold(a)) << "held by this process";
    ASSERT_TRUE(Storage::SetDataDirectory(b));
    EXPECT_TRUE(AnotherProcessCanHold(a)) << "let go on moving";
    ASSERT_TRUE(Storage::HoldDataDirectory());
    EXPECT_FALSE(AnotherProcessCanHold(b));
    Storage::SetDataDirectory(before);
}

// A non-empty XDG_DATA_HOME wins, then a non-empty HOME with .local/share added, then the working
// folder. Each block restores the environment as it closes, so the cases do not affect one
// another.
TEST(Storage, TheDefaultDirectoryFollowsXdgThenHome) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
        EXPECT_EQ(Storage::DefaultDataDirectory(), "/srv/data/mazerally/");
    }
    {
        // An empty variable counts as unset; taken literally it would lead to a folder directly
        // under the root.
        ScopedEnv xdg("XDG_DATA_HOME", "");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(Storage::DefaultDataDirectory(), "/home/player/.local/share/mazerally/");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(Storage::DefaultDataDirectory(), "/home/player/.local/share/mazerally/");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "");
        EXPECT_EQ(Storage::DefaultDataDirectory(), "./mazerally/") << "neither: the working folder";
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        EXPECT_EQ(Storage::DefaultDataDirectory(), "./mazerally/");
    }
}

TEST(Storage, AWholeFileIsWrittenAndReadBackExactly) {
    TempDir tmp;
    const std::string file = tmp / "Progress.json";
    std::string out = "untouched";
    EXPECT_FALSE(Storage::Exists(file));
    // A failed read must leave the caller's string alone, which the starting text makes visible.
    EXPECT_FALSE(Storage::ReadAll(file, out));
    EXPECT_EQ(out, "untouched");
    // The length is given because the text holds a zero byte: 8 bytes before it, the zero, 4 of
    // "tail" and 2 for the accented letter make 15. Without the length the string would end after
    // 8.
    const std::string content("{\"a\":1}\n\0tail\xc3\xa9", 15);
    ASSERT_TRUE(Storage::WriteAtomic(file, content));
    EXPECT_TRUE(Storage::Exists(file));
    ASSERT_TRUE(Storage::ReadAll(file, out));
    EXPECT_EQ(out, content);
    ASSERT_TRUE(Storage::WriteAtomic(file, "{}\n"));
    ASSERT_TRUE(Storage::ReadAll(file, out));
    EXPECT_EQ(out, "{}\n") << "the whole file is replaced, no tail of the longer one";
    EXPECT_EQ(FilesIn(tmp.path), (std::vector<std::string>{"Progress.json"})) << "no temporary file is left";
}

// The limit is inclusive: 70000 bytes pass and 70001 do not. The row of 65537 bytes needs more
// than one chunk, so a reader that stopped after the first would lose its last byte.
TEST(Storage, AFileIsReadWholeUpToTheLimitAndItsFaultNamed) {
    TempDir tmp;
    struct Case {
        const char* what;
        size_t bytes;      // the file's size (a FIFO or folder when not a file)
        bool read;         // ReadAll with a limit of 70000 bytes takes it
        const char* fault; // what ReadFault says
    };
    const Case cases[] = {
        {"one byte", 1, true, ""},
        {"one chunk and one byte", 65537, true, ""},
        {"exactly the limit", 70000, true, ""},
        {"one byte past the limit", 70001, false, "is too large (70001 bytes, at most 70000)"},
    };
    for (const Case& c : cases) {
        const std::string file = tmp / (std::to_string(c.bytes) + ".bin");
        // The unnamed stream closes at the end of this statement, so the file is complete on disk
        // before it is read.
        std::ofstream(file) << std::string(c.bytes, 'x');
        std::string out = "untouched";
        EXPECT_EQ(Storage::ReadAll(file, out, 70000), c.read) << c.what;
        EXPECT_EQ(out, c.read ? std::string(c.bytes, 'x') : "untouched") << c.what;
        EXPECT_EQ(Storage::ReadFault(file, 70000), c.fault) << c.what;
    }
    // Opening a pipe for reading normally waits until somebody writes to it. Nobody does here, so
    // the fault has to be found without such a wait.
    const std::string fifo = tmp / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(Storage::ReadFault(fifo), "is not a regular file");
    EXPECT_EQ(Storage::ReadFault(tmp.path), "is a folder");
    EXPECT_EQ(Storage::ReadFault(tmp / "missing.json"), "cannot be read: No such file or directory");
}

// On Linux a folder can be opened for reading and only the read itself fails, so a successful open
// alone does not prove that there is content.
TEST(Storage, ReadingADirectoryFails) {
    TempDir tmp;
    std::string out = "untouched";
    EXPECT_FALSE(Storage::ReadAll(tmp.path, out));
    EXPECT_EQ(out, "untouched");
}

// What the change hook saw: each reported path with the file's content at that moment ("-" when gone).
std::vector<std::pair<std::string, std::string>> reported;
// ReadAll leaves its output alone when it fails, so the "-" remains for a path that no longer
// exists.
void Record(const std::string& path) {
    std::string content = "-";
    Storage::ReadAll(path, content);
    reported.push_back({path, content});
}

// A write reports one path. A rename reports two, the old name first and then the new one, and
// both only after the move: the old name already reads as gone and the new one already has the
// content.
TEST(Storage, EveryWriteAndRenameReportsTheChangedPathsOnceTheyHoldTheirNewState) {
    TempDir tmp;
    const std::string file = tmp / "DataTokens.json", aside = tmp / "DataTokens.json.unreadable";
    reported.clear();
    Storage::changed = &Record;
    ASSERT_TRUE(Storage::WriteAtomic(file, "{\"tokensCount\":30}\n"));
    EXPECT_FALSE(Storage::WriteAtomic(tmp / "missing/Data.json", "{}\n"));
    ASSERT_TRUE(Storage::Rename(file, aside));
    EXPECT_FALSE(Storage::Rename(file, aside));
    // The hook is shared by the whole process, so it is taken off again to keep later writes out
    // of the list.
    Storage::changed = nullptr;
    using Seen = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(reported, (Seen{{file, "{\"tokensCount\":30}\n"}, {file, "-"}, {aside, "{\"tokensCount\":30}\n"}}))
        << "a failed write or rename reports nothing";
}

TEST(Storage, RemovingAFileReportsItAndRemovingNoneFails) {
    TempDir tmp;
    const std::string file = tmp / "DataTokens.json";
    ASSERT_TRUE(Storage::WriteAtomic(file, "{}\n"));
    // The hook is set only after the file was written, so the list holds the removal alone.
    reported.clear();
    Storage::changed = &Record;
    EXPECT_TRUE(Storage::Remove(file));
    EXPECT_FALSE(Storage::Remove(file));
    Storage::changed = nullptr;
    EXPECT_FALSE(Storage::Exists(file));
    using Seen = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(reported, (Seen{{file, "-"}}));
}

// prepare runs inside the test, on that test's own temporary folder, and sets up the obstacle
// before the write is tried.
struct FailureCase {
    const char* what;
    std::function<std::string(const TempDir&)> prepare;   // makes the write fail; returns the target
    int reason;                                             // the errno the failure leaves
    bool unprivilegedOnly = false;                          // the superuser writes anyway
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }

class AtomicWriteFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(AtomicWriteFailureTest, AWriteThatFailsLeavesThePreviousFileIntact) {
    // Permission bits do not stop the superuser, so the expected EACCES would not occur.
    if (GetParam().unprivilegedOnly && ::geteuid() == 0) GTEST_SKIP() << "the superuser may write anywhere";
    TempDir tmp;
    const std::string target = GetParam().prepare(tmp);
    std::string before;
    // Some targets are folders or do not exist; for those there is no old content to compare
    // afterwards.
    bool hadFile = fs::is_regular_file(target) && Storage::ReadAll(target, before);
    // Listed after prepare, so obstacles it has made, such as a folder under the temporary name,
    // belong to the expected state.
    auto filesBefore = FilesIn(tmp.path);

    // Cleared first so that a leftover value cannot pass for the reason of this failure, and
    // copied right after the call because the calls that follow may change it.
    errno = 0;
    EXPECT_FALSE(Storage::WriteAtomic(target, "{\"tokensCount\":999}\n"));
    const int fault = errno;
    EXPECT_EQ(fault, GetParam().reason) << "told as: " << std::strerror(fault);

    if (hadFile) {
        std::string after;
        ASSERT_TRUE(Storage::ReadAll(target, after));
        EXPECT_EQ(after, before);
    }
    EXPECT_EQ(FilesIn(tmp.path), filesBefore) << "nothing is left behind";
}

// The old count of 120 differs from the 999 that the tests try to write, so a partly or wrongly
// replaced file shows.
std::string SaveWithOldContent(const TempDir& tmp) {
    std::string target = tmp / "DataTokens.json";
    EXPECT_TRUE(Storage::WriteAtomic(target, "{\"tokensCount\":120}\n"));
    return target;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, AtomicWriteFailureTest,
    ::testing::Values(
        FailureCase{"the temporary file cannot be made",
                    [](const TempDir& tmp) {
                        std::string target = SaveWithOldContent(tmp);
                        // The temporary file is named after the target, ".tmp" and the process id.
                        // A folder already standing there cannot be opened for writing, which
                        // gives EISDIR.
                        fs::create_directory(target + ".tmp" + std::to_string(::getpid()));
                        return target;
                    },
                    EISDIR},
        FailureCase{"the target is a directory",
                    [](const TempDir& tmp) {
                        std::string target = tmp / "Data.json";
                        fs::create_directory(target);
                        // The folder is not empty, so it cannot simply be removed to make room,
                        // and a file cannot be renamed over a folder.
                        fs::create_directory(target + "/inside");
                        return target;
                    },
                    EISDIR},
        FailureCase{"the directory does not exist", [](const TempDir& tmp) { return tmp / "missing/Data.json"; },
                    ENOENT},
        FailureCase{"the directory is not writable", [](const TempDir& tmp) {
                        std::string target = SaveWithOldContent(tmp);
                        // Read and execute rights remain, so the test can still list the folder
                        // and read the old file, but no new entry can be made in it.
                        fs::permissions(tmp.path, fs::perms::owner_read | fs::perms::owner_exec);
                        return target;
                    },
                    EACCES, true}),
    ::mr::test::ReadableCaseName());

// The temporary name made a link to /dev/full: every write to it fails as on a full disk.
TEST(Storage, AWriteToAFullDiskFailsWithThatReasonAndLeavesNoTemporaryFile) {
    TempDir tmp;
    const std::string target = SaveWithOldContent(tmp);
    const std::string temporary = target + ".tmp" + std::to_string(::getpid());
    // Opening the temporary name follows the link, so the open succeeds and the failure comes only
    // with the data, as ENOSPC. This reaches a later stage of the write than a temporary file that
    // cannot be opened.
    fs::create_symlink("/dev/full", temporary);

    errno = 0;
    EXPECT_FALSE(Storage::WriteAtomic(target, "{\"tokensCount\":999}\n"));
    const int fault = errno;
    EXPECT_EQ(fault, ENOSPC) << "told as: " << std::strerror(fault);
    std::string after;
    ASSERT_TRUE(Storage::ReadAll(target, after));
    EXPECT_EQ(after, "{\"tokensCount\":120}\n");
    // The link must be gone as well: cleaning up removes the temporary name, not the device it
    // points to.
    EXPECT_EQ(FilesIn(tmp.path), std::vector<std::string>{"DataTokens.json"});
}

}  // namespace
}  // namespace mr::test
