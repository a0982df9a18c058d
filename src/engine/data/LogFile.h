#pragma once
// One append-only log file: opened only when it is a regular file of its own (never through a link, never
// waiting on a pipe), kept to a size cap with one older copy beside it, and a line repeated back to back
// written once, followed by how often it came again once another line arrives.
#include <cstddef>
#include <string>

namespace mr {

class LogFile {
public:
    // The size past which the file is moved to "<path>.1" (the one older copy) and begun anew.
    static constexpr size_t kMaxBytes = size_t(1) << 20;

    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    // Writes the count of a line still repeating, then closes.
    ~LogFile();

    // Logs into `path` from now on (the file is opened at the next line); the old file's count is written first.
    void Use(const std::string& path);
    // The file in use ("" for none).
    const std::string& path() const { return filePath; }
    // Appends `line` and a line feed, or counts it when it repeats the line before.
    void Write(const std::string& line);

private:
    // Opens the file for appending when it is a regular file; false leaves the log unwritten.
    bool Open();
    // Closes the file.
    void Close();
    // Moves the file to its older copy and opens a new one when `bytes` more would pass the cap.
    void RotateFor(size_t bytes);
    // Appends `text` as it stands.
    void Append(const std::string& text);
    // Writes how often the last line came again, when it did.
    void WriteRepeats();

    std::string filePath;     // the log file
    int fd = -1;              // the open file, -1 when closed
    bool refused = false;     // the path is not a regular file: nothing is written to it
    size_t size = 0;          // bytes in the file
    std::string lastLine;     // the line written last
    bool anyLine = false;     // a line has been written to this path
    long repeats = 0;         // times it came again since
};

}  // namespace mr
