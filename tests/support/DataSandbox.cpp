// Linked into every test program: before any test runs, the data directory, and that of every
// game run a test starts, point into a temporary directory of the program's own, so no test
// ever falls back to the player's real data.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/data/Storage.h"

namespace mr::test {
namespace {

class DataSandbox {
public:
    DataSandbox() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mazerally-tests-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        dir = pattern;
        ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
        if (!Storage::SetDataDirectory(Storage::DefaultDataDirectory())) std::abort();
    }
    ~DataSandbox() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

private:
    std::string dir;   // the program's own temporary directory
};

const DataSandbox sandbox;

}  // namespace
}  // namespace mr::test
