/*
 * Loads source files and prepares their text for simple scanners. CodeOnly overwrites what is not
 * code with spaces in a copy of equal length, so offsets and lines still match the original.
 * QuotedIncludes reads line by line and needs the raw text, because CodeOnly blanks the include
 * lines too.
 */
#include "SourceText.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mr::arch {

namespace fs = std::filesystem;

std::vector<SourceFile> ReadSources(const std::string& root, const std::vector<std::string>& folders) {
    std::vector<SourceFile> files;
    for (const std::string& folder : folders) {
        // A folder that does not exist adds nothing; iterating over it would throw.
        if (!fs::is_directory(fs::path(root) / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".inl")) continue;
            // A tool's fixture is a small project of its own, not part of the game's tree.
            if (entry.path().generic_string().find("/fixture/") != std::string::npos) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            files.push_back({fs::relative(entry.path(), root).generic_string(), text.str()});
        }
    }
    // Directory iteration has no fixed order, so sorting keeps lists and reports the same on every
    // machine.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

namespace {

// Blanks text[from, to) except line breaks.
void Blank(std::string& text, size_t from, size_t to) {
    for (size_t i = from; i < to && i < text.size(); ++i)
        if (text[i] != '\n') text[i] = ' ';
}

// The end of a raw string literal starting at `at` (the R), or npos.
size_t RawStringEnd(const std::string& t, size_t at) {
    const size_t open = t.find('(', at);
    if (open == std::string::npos) return open;
    // The delimiter lies between the opening quote and the parenthesis: R"ab(x)ab" gives ab, so
    // the search is for )ab" and a plain )" inside the text does not end it.
    const std::string close = ")" + t.substr(at + 2, open - at - 2) + "\"";
    const size_t end = t.find(close, open);
    return end == std::string::npos ? end : end + close.size();
}

// The end of a quoted literal starting at `at`, honouring backslash escapes.
size_t QuotedEnd(const std::string& t, size_t at) {
    const char quote = t[at];
    size_t i = at + 1;
    while (i < t.size() && t[i] != quote && t[i] != '\n') i += t[i] == '\\' ? 2 : 1;
    // Steps past the closing quote. The minimum keeps an unfinished literal, or an escape at the
    // very end, inside the text.
    return std::min(i + 1, t.size());
}

}  // namespace

std::string CodeOnly(const std::string& text) {
    std::string t = text;
    // True while only white space has been seen on the line, so a # further along is not taken for
    // a directive.
    bool lineStart = true;
    for (size_t i = 0; i < t.size();) {
        const char c = t[i];
        const char next = i + 1 < t.size() ? t[i + 1] : '\0';
        size_t end = i;
        if (c == '/' && next == '/') {
            // Stops at the line break, not after it, so the main loop sees it and sets lineStart.
            end = t.find('\n', i);
        } else if (c == '/' && next == '*') {
            end = t.find("*/", i + 2);
            end = end == std::string::npos ? end : end + 2;
        } else if (lineStart && c == '#') {
            end = i;
            // A backslash before the line break continues the directive, so a macro of several
            // lines is blanked whole.
            do end = t.find('\n', end + 1);
            while (end != std::string::npos && t[end - 1] == '\\');
        } else if (c == 'R' && next == '"' && (i == 0 || !std::isalnum(static_cast<unsigned char>(t[i - 1])))) {
            end = RawStringEnd(t, i);
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(t[i - 1]))))) {
            // An apostrophe after a hex digit is a digit separator, as in 1'000, and does not get
            // here.
            end = QuotedEnd(t, i);
        }
        // An unfinished comment or literal, or one ending with the text, is blanked to the end.
        if (end == std::string::npos) end = t.size();
        if (end > i) {
            Blank(t, i, end);
            i = end;
            continue;
        }
        if (c == '\n') lineStart = true;
        else if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
        ++i;
    }
    return t;
}

namespace {

// Skips blanks from `i` on; returns the first index that is no blank.
size_t SkipBlanks(const std::string& line, size_t i) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    return i;
}

// The target of a line `#include "target"` (blanks allowed around `#`), or "".
std::string QuotedTarget(const std::string& line) {
    size_t i = SkipBlanks(line, 0);
    if (i >= line.size() || line[i] != '#') return "";
    i = SkipBlanks(line, i + 1);
    // SkipBlanks never goes beyond the line's length, so compare gets a valid position even when
    // nothing follows the #.
    if (line.compare(i, 7, "include") != 0) return "";
    i = SkipBlanks(line, i + 7);
    if (i >= line.size() || line[i] != '"') return "";
    const size_t end = line.find('"', i + 1);
    return end == std::string::npos ? "" : line.substr(i + 1, end - i - 1);
}

}  // namespace

std::vector<std::pair<std::string, int>> QuotedIncludes(const std::string& text) {
    std::vector<std::pair<std::string, int>> found;
    std::istringstream lines(text);
    std::string line;
    // The number rises on every line, with or without an include, and starts at 1 as editors
    // count.
    for (int number = 1; std::getline(lines, line); ++number)
        if (const std::string target = QuotedTarget(line); !target.empty()) found.emplace_back(target, number);
    return found;
}

}  // namespace mr::arch
