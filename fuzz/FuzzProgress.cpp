// Fuzzes the level progress's load of Progress.json.
#include "SaveKeeperRun.h"
#include "save/LevelStatusManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mr::fuzz::StartKeeperOn<mr::LevelStatusManager>(data, size, [](mr::LevelStatusManager& progress) {
        progress.statusLevelComply = std::vector<bool>(60, false);
    });
    return 0;
}
