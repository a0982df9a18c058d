#pragma once
// A fresh directory under the system's temporary directory, removed with everything in it at the end.
#include <filesystem>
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
};

}  // namespace mr::test
