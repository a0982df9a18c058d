#include "TilesetExporter.h"

#include <stdexcept>

namespace mr {

int TilesetExporter::Export(const std::string& dir) {
    throw std::runtime_error(dir + ": the tile art is not available in this build yet");
}

}  // namespace mr
