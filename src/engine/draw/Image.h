#pragma once
// A picture in memory: RGBA8 pixels, rows from the top, straight alpha.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mr {

// A sprite's pixels per world unit: one tile of the maze is one unit and this many pixels wide.
inline constexpr float kPixelsPerUnit = 128;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;       // width * height * 4 bytes
    // Nine-slice borders in pixels (left, right, top, bottom); all 0 for a plain picture.
    int sliceLeft = 0, sliceRight = 0, sliceTop = 0, sliceBottom = 0;
    float pixelsPerUnit = kPixelsPerUnit;   // world size of a sprite: width / pixelsPerUnit units
    uint32_t version = 0;            // bumped when pixels change, so the painter re-uploads

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(size_t(w) * h * 4, 0) {}
    uint8_t* At(int x, int y) { return &rgba[(size_t(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace mr
