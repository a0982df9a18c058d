#pragma once
// Small helpers for looking at pixels in the art tests.
#include <cmath>
#include <cstdlib>

#include "engine/draw/Image.h"

namespace mr::arttest {

// Alpha of pixel (x, y), 0 to 255.
inline int AlphaAt(const Image& img, int x, int y) { return img.At(x, y)[3]; }

// Lightness of pixel (x, y), 0 to 1.
inline float LumaAt(const Image& img, int x, int y) {
    const uint8_t* p = img.At(x, y);
    return (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.f;
}

// Largest alpha of the pixels closer than `margin` to the border.
inline int MaxAlphaNearBorder(const Image& img, int margin) {
    int best = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (x < margin || y < margin || x >= img.width - margin || y >= img.height - margin) best = std::max(best, AlphaAt(img, x, y));
    return best;
}

// Number of pixels with alpha above a threshold.
inline int CountOpaque(const Image& img, int threshold = 128) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) n += AlphaAt(img, x, y) > threshold;
    return n;
}

// Mean absolute colour difference between column (or row) a of one image and column (or row) b of another.
inline float EdgeDifference(const Image& p, int a, const Image& q, int b, bool columns) {
    double sum = 0;
    int n = columns ? p.height : p.width;
    for (int i = 0; i < n; ++i) {
        const uint8_t* u = columns ? p.At(a, i) : p.At(i, a);
        const uint8_t* v = columns ? q.At(b, i) : q.At(i, b);
        for (int k = 0; k < 3; ++k) sum += std::abs(int(u[k]) - int(v[k]));
    }
    return float(sum / (3.0 * n));
}

}  // namespace mr::arttest
