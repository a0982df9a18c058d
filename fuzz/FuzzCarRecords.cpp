// Fuzzes the car records' load of Data.json.
#include "SaveKeeperRun.h"
#include "save/CarRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mr::fuzz::StartKeeperOn<mr::CarRecords>(data, size, [](mr::CarRecords& records) {
        records.cars[0].statusCar = true;
        records.cars[0].maxCountFuel = 100;
    });
    return 0;
}
