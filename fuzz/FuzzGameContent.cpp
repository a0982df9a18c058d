// Fuzzes the reading of the content file game.json.
#include <string>
#include <vector>

#include "FuzzFile.h"
#include "scenes/GameContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> faults;
    mr::GameContent::Load(mr::fuzz::WriteInput("game.json", data, size), faults);
    return 0;
}
