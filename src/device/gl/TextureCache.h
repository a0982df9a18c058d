#pragma once
// GL textures made from pictures, uploaded once per picture and version,
// premultiplied; world pictures get mipmaps. Textures not asked for between
// two sweeps are let go.
#include <map>
#include <memory>
#include <utility>

#include <GLES2/gl2.h>

#include "device/gl/TextureRegion.h"
#include "engine/draw/Image.h"

namespace mr {

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a picture as a region (uploaded now when new or changed); `mipmapped` where drawing
    // shrinks it (the whole picture then counts as shown: smaller mipmaps spread its pixels). A missing or
    // broken picture is plain white.
    TextureRegion Region(const ImagePtr& image, bool mipmapped);
    // A 1 × 1 white texture for plain colours, as a region.
    TextureRegion White();
    // Deletes the textures of pictures that no longer exist or were not asked for since the last sweep.
    void Sweep();

    int uploads = 0;   // textures uploaded so far

private:
    struct Entry {
        std::weak_ptr<Image> image;   // the picture, to notice when it is gone
        uint32_t version = 0;         // the picture's version when uploaded
        GLuint texture = 0;
        PictureCoverage coverage;     // of the picture's pixels
        bool used = true;             // asked for since the last sweep
    };
    // Uploads a picture into `texture`.
    static void Upload(const Image& image, GLuint texture, bool mipmapped);

    std::map<std::pair<const Image*, bool>, Entry> entries;
    GLuint white = 0;
};

}  // namespace mr
