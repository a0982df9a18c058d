/*
 * Renders the map tiles of every chapter from the sprite library and saves each as a square PNG of
 * the tilesets' cell size. Export walks the chapters and their tile names and passes each sprite
 * through Scaled on its way to disk. The first tile that is missing or cannot be written ends the
 * export with an exception, and the pictures written before it stay.
 */
#include "TilesetExporter.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "art/PngFile.h"
#include "art/SpriteLibrary.h"
#include "levelmap/LevelMapTileset.h"

namespace mr {

int TilesetExporter::Export(const std::string& dir) {
    std::filesystem::create_directories(dir);
    SpriteLibrary sprites = SpriteLibrary::Build();
    int written = 0;
    for (size_t ch = 0; ch < LevelMapTileset::ChapterNames().size(); ++ch) {
        for (const std::string& name : LevelMapTileset::ChapterTiles(int(ch))) {
            ImagePtr image = sprites.Get(name);
            if (!image || image->width <= 0 || image->height <= 0)
                throw std::runtime_error("the art has no tile named '" + name + "'");
            std::string path = dir + "/" + name + ".png";
            if (!WritePng(path, Scaled(*image, LevelMapTileset::kTileSize)))
                throw std::runtime_error(path + ": cannot write the file");
            ++written;
        }
    }
    return written;
}

Image TilesetExporter::Scaled(const Image& image, int size) {
    if (image.width == size && image.height == size) return image;
    Image out(size, size);
    for (int y = 0; y < size; ++y) {
        // Source rows y0 up to, not including, y1. When enlarging 2 rows to 4, y = 0 would give 0
        // to 0; the max makes it 0 to 1, so count below is never zero.
        int y0 = y * image.height / size, y1 = std::max(y0 + 1, (y + 1) * image.height / size);
        for (int x = 0; x < size; ++x) {
            int x0 = x * image.width / size, x1 = std::max(x0 + 1, (x + 1) * image.width / size);
            unsigned sum[4] = {}, count = 0;
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx, ++count) {
                    const uint8_t* p = image.At(sx, sy);
                    for (int k = 0; k < 4; ++k) sum[k] += p[k];
                }
            }
            uint8_t* q = out.At(x, y);
            // Adding half of count rounds to nearest: a sum of 7 over 4 pixels gives (7 + 2) / 4 =
            // 2.
            for (int k = 0; k < 4; ++k) q[k] = uint8_t((sum[k] + count / 2) / count);
        }
    }
    return out;
}

}  // namespace mr
