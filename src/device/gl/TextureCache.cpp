/*
 * Gives each picture a texture of its own, or two when it is asked for both with and without
 * mipmaps. Region finds the entry, uploads when the picture or its version is new, and returns the
 * whole texture as the region. Upload premultiplies, enlarges to power-of-two sides where mipmaps
 * need them, and sets the filters. The weak pointer in an entry serves both to notice a reused
 * address and to let Sweep delete textures whose picture is gone.
 */
#include "device/gl/TextureCache.h"

#include <algorithm>
#include <vector>

namespace mr {

namespace {
// A power of two has one bit set, so clearing the lowest leaves 0: 64 & 63 is 0, but 96 & 95 is
// 64.
bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }
// The smallest power of two not below n: 100 gives 128, 64 stays 64.
int NextPowerOfTwo(int n) {
    int p = 1;
    while (p < n) p <<= 1;
    return p;
}

// Straight alpha to premultiplied, RGBA8.
std::vector<uint8_t> Premultiply(const Image& image) {
    std::vector<uint8_t> out(image.rgba);
    for (size_t i = 0; i + 3 < out.size(); i += 4) {
        unsigned a = out[i + 3];
        for (int k = 0; k < 3; ++k) out[i + k] = uint8_t((out[i + k] * a + 127) / 255);
    }
    return out;
}

// Bilinear resampling of RGBA8 pixels (mipmaps need power-of-two sizes on GLES 2 / WebGL 1).
std::vector<uint8_t> Resample(const std::vector<uint8_t>& src, int w, int h, int nw, int nh) {
    std::vector<uint8_t> out(size_t(nw) * nh * 4);
    for (int y = 0; y < nh; ++y) {
        // Maps pixel centres to pixel centres and clamps at the edges: for h 3 and nh 4, row 1
        // samples 1.5 * 3 / 4 - 0.5 = 0.625, between rows 0 and 1, and row 0 clamps from -0.125 to
        // 0.
        float sy = std::clamp((y + 0.5f) * h / nh - 0.5f, 0.f, float(h - 1));
        int y0 = int(sy), y1 = std::min(y0 + 1, h - 1);
        float fy = sy - y0;
        for (int x = 0; x < nw; ++x) {
            float sx = std::clamp((x + 0.5f) * w / nw - 0.5f, 0.f, float(w - 1));
            int x0 = int(sx), x1 = std::min(x0 + 1, w - 1);
            float fx = sx - x0;
            for (int k = 0; k < 4; ++k) {
                auto at = [&](int px, int py) { return float(src[(size_t(py) * w + px) * 4 + k]); };
                float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
                float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
                out[(size_t(y) * nw + x) * 4 + k] = uint8_t(top + (bottom - top) * fy + 0.5f);
            }
        }
    }
    return out;
}
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries) glDeleteTextures(1, &e.texture);
    if (white) glDeleteTextures(1, &white);
}

void TextureCache::Upload(const Image& image, GLuint texture, bool mipmapped) {
    // Premultiplied before resampling, so the colour of transparent pixels does not bleed into the
    // edges.
    std::vector<uint8_t> pixels = Premultiply(image);
    int w = image.width, h = image.height;
    if (mipmapped && (!IsPowerOfTwo(w) || !IsPowerOfTwo(h))) {
        int nw = NextPowerOfTwo(w), nh = NextPowerOfTwo(h);
        pixels = Resample(pixels, w, h, nw, nh);
        w = nw;
        h = nh;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Specifies the storage anew, so an existing texture can take a picture of another size.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GLES 2 samples sides that are not powers of two only with clamped edges and no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
}

TextureRegion TextureCache::Region(const ImagePtr& image, bool mipmapped) {
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->rgba.size() < size_t(image->width) * image->height * 4)
        return White();
    Entry& e = entries[{image.get(), mipmapped}];
    // Another picture at the same address takes over the entry and its texture name, with new
    // contents.
    bool same = !e.image.expired() && e.image.lock() == image;
    if (!same || e.version != image->version || !e.texture) {
        if (!e.texture) glGenTextures(1, &e.texture);
        e.image = image;
        e.version = image->version;
        e.coverage = PictureCoverage::Of(*image);
        if (mipmapped) e.coverage = {e.coverage.opaque, 0, 0, 1, 1};
        Upload(*image, e.texture, mipmapped);
        ++uploads;
    }
    // The corners stay at 0 and 1 even after resampling, since the picture still fills the
    // texture.
    TextureRegion region;
    region.texture = e.texture;
    region.coverage = e.coverage;
    return region;
}

TextureRegion TextureCache::White() {
    TextureRegion region;
    region.coverage.opaque = true;
    region.texture = white;
    if (white) return region;
    glGenTextures(1, &white);
    region.texture = white;
    glBindTexture(GL_TEXTURE_2D, white);
    const uint8_t pixel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return region;
}

void TextureCache::Sweep() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.image.expired()) {
            // Entry does not delete its GL texture itself, so this must come before the erase
            // forgets the name.
            glDeleteTextures(1, &it->second.texture);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace mr
