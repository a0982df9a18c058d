#pragma once
// Reading the project's C++ sources as text: file lists, and code with comments, literals and
// preprocessor lines blanked so a scanner sees only declarations.
#include <string>
#include <vector>

namespace mr::arch {

// One source file: its path relative to the source root, and its text.
struct SourceFile {
    std::string path;
    std::string text;
};

// Every .h, .inl and .cpp file under the given folders of the source root, sorted by path.
std::vector<SourceFile> ReadSources(const std::string& root, const std::vector<std::string>& folders);

// The text with comments, string and character literals and preprocessor lines replaced by
// spaces; line breaks are kept so positions still name the right line.
std::string CodeOnly(const std::string& text);

// The targets of the quoted #include lines, with their line numbers.
std::vector<std::pair<std::string, int>> QuotedIncludes(const std::string& text);

}  // namespace mr::arch
