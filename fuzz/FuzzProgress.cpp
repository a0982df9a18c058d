// Fuzzes the level progress's load of Progress.json.
#include "SaveKeeperRun.h"
#include "save/LevelProgress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mr::fuzz::StartKeeperOn<mr::LevelProgress>(data, size, [](mr::LevelProgress& progress) {
        progress.statusLevelComply = std::vector<bool>(60, false);
    });
    return 0;
}
