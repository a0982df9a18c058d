// Fuzzes the level-map reader and the validator: the input is a level file beside the shipped
// chapter tilesets, read and checked as `levelgen validate` and the game's level shelf do.
#include <filesystem>

#include "FuzzFile.h"
#include "levelmap/LevelMapValidator.h"

namespace {

// Copies the shipped chapter tilesets into the scratch folder once, so that a map may name them.
bool CopyTilesets() {
    for (const char* name : {"tiles_town.json", "tiles_desert.json", "tiles_snow.json"}) {
        std::error_code ec;
        std::filesystem::copy_file(std::string(MAZERALLY_SOURCE_DIR) + "/assets/levels/" + name,
                                   mr::fuzz::ScratchDir() + name, std::filesystem::copy_options::overwrite_existing, ec);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = CopyTilesets();
    (void)ready;
    const std::string path = mr::fuzz::WriteInput("level.json", data, size);
    mr::LevelMapValidator::ValidateFile(path);
    return 0;
}
