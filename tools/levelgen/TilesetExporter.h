#pragma once
// Writes the chapters' map tiles as PNG pictures for the Tiled editor.
#include <string>

#include "engine/draw/Image.h"

namespace mr {

// Draws every tile the chapter tilesets name with the game's art and writes it as
// DIR/<name>.png at the tilesets' cell size.
class TilesetExporter {
public:
    // Writes the pictures; returns how many. Throws std::runtime_error when one fails.
    static int Export(const std::string& dir);

private:
    // `image` scaled to `size` × `size` pixels by averaging the source pixels under each one.
    static Image Scaled(const Image& image, int size);
};

}  // namespace mr
