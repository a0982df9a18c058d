// Fuzzes the reading of input scripts (one JSON object per line).
#include <string>

#include "device/headless/ScriptPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mr::ScriptPlayer player;
    std::string error;
    player.Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz", error);
    return 0;
}
