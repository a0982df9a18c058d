#pragma once
// A fresh directory under the system's temporary directory, removed with everything in it at the end.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace mr::test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mazerally-test-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The directory, without a trailing separator.
    std::string path;
    // A path inside the directory.
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    // A path inside the directory.
    std::string File(const std::string& name) const { return *this / name; }
    // Writes a file inside the directory and returns its path.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(File(name)) << text;
        return File(name);
    }
    // The directory, without a trailing separator.
    const std::string& Dir() const { return path; }
};

}  // namespace mr::test
