// Fuzzes the level records' load of Records.json.
#include "SaveKeeperRun.h"
#include "save/LevelRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mr::fuzz::StartKeeperOn<mr::LevelRecords>(data, size, [](mr::LevelRecords& records) {
        records.levels = std::vector<mr::LevelRecords::Best>(60);
    });
    return 0;
}
