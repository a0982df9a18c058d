/*
 * Each late update turns the camera's view and the screen width into a tile size and, when that
 * size is new, rewrites the shared tile images in place. The size is remembered only after a pass
 * that found every tile, so an incomplete pass is repeated on the next frame.
 */
#include "scenes/GroundAtScreenScale.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/SpriteLibrary.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Camera.h"

namespace mr {

int GroundAtScreenScale::TileSize(float unitsAcross, int screenWidth) {
    if (unitsAcross <= 0 || screenWidth <= 0) return 0;
    // 1920 pixels across 20 units give 96; 4000 across 5 would give 800 and are held to 512.
    return std::clamp(int(std::lround(float(screenWidth) / unitsAcross)), kSmallest, kLargest);
}

void GroundAtScreenScale::LateUpdate() {
    if (!camera || !art) return;
    int size = TileSize(camera->unitsAcross, Screen::width);
    if (size > 0 && size != paintedSize && Repaint(size)) paintedSize = size;
}

bool GroundAtScreenScale::Repaint(int size) {
    bool every = true;
    for (const SpriteLibrary::MazePicture& tile : SpriteLibrary::MazePictures()) {
        ImagePtr shown = art->Get(tile.name);
        every = every && shown;
        // Tiles already at this size are skipped, so a repeated pass paints only those that still
        // differ.
        if (!shown || (shown->width == size && shown->height == size)) continue;
        ImagePtr fresh = tile.paint(size);
        shown->width = fresh->width;
        shown->height = fresh->height;
        shown->rgba = std::move(fresh->rgba);
        shown->pixelsPerUnit = fresh->pixelsPerUnit;
        ++shown->version;
    }
    return every;
}

}  // namespace mr
