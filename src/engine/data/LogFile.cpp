/*
 * Writes log lines through a descriptor kept open between lines, and counts back-to-back repeats
 * instead of writing them. Append opens the file when needed and rotates it before writing. A
 * pending count goes out before a new line, a change of path or the end, while the file it belongs
 * to is still in use.
 */
#include "engine/data/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace mr {

LogFile::~LogFile() {
    WriteRepeats();
    Close();
}

void LogFile::Use(const std::string& path) {
    if (path == filePath) return;
    WriteRepeats();
    Close();
    filePath = path;
    refused = false;
    anyLine = false;
}

void LogFile::Write(const std::string& line) {
    if (anyLine && line == lastLine) {
        ++repeats;
        return;
    }
    WriteRepeats();
    Append(line + "\n");
    lastLine = line;
    anyLine = true;
}

bool LogFile::Open() {
    if (fd >= 0) return true;
    if (refused || filePath.empty()) return false;
    // O_NONBLOCK keeps the open from waiting on a pipe. The type is checked on the descriptor, so
    // the file tested is the file written.
    fd = ::open(filePath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        size = size_t(st.st_size);
        return true;
    }
    Close();
    refused = true;   // a link, a pipe, a device or a folder: left alone
    return false;
}

void LogFile::Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

void LogFile::RotateFor(size_t bytes) {
    // An empty file is not moved, so a line longer than the cap still gets written.
    if (size + bytes <= kMaxBytes || size == 0) return;
    Close();
    std::rename(filePath.c_str(), (filePath + ".1").c_str());
    Open();
}

void LogFile::Append(const std::string& text) {
    if (!Open()) return;
    RotateFor(text.size());
    // Reopening after a rotation can fail and leave no descriptor.
    if (fd < 0) return;
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;   // a full disk: the line is dropped, the game goes on
        done += size_t(n);
        size += size_t(n);
    }
}

void LogFile::WriteRepeats() {
    if (repeats > 0) Append("(the line above came " + std::to_string(repeats) + " more times)\n");
    repeats = 0;
}

}  // namespace mr
