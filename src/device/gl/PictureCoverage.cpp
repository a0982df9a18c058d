/*
 * Scans a picture's alpha once to learn whether all of it is opaque and which box encloses the
 * pixels that show.
 */
#include "device/gl/PictureCoverage.h"

#include <algorithm>

namespace mr {

PictureCoverage PictureCoverage::Of(const Image& image) {
    PictureCoverage c;
    int w = image.width, h = image.height;
    // An empty or too short picture keeps the defaults: not opaque, shown whole.
    if (w <= 0 || h <= 0 || image.rgba.size() < size_t(w) * h * 4) return c;
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    c.opaque = true;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t a = image.At(x, y)[3];
            c.opaque = c.opaque && a == 255;
            if (a == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    if (x1 < 0) {
        c.u0 = c.v0 = c.u1 = c.v1 = 0;
        return c;
    }
    // A linear filter reads one texel beyond the pixels with alpha.
    c.u0 = float(std::max(x0 - 1, 0)) / float(w);
    c.v0 = float(std::max(y0 - 1, 0)) / float(h);
    // x1 is the last column itself, hence + 2: with alpha in columns 3 to 5 of 10, u runs from 0.2
    // to 0.7.
    c.u1 = float(std::min(x1 + 2, w)) / float(w);
    c.v1 = float(std::min(y1 + 2, h)) / float(h);
    return c;
}

}  // namespace mr
