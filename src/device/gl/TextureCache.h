#pragma once
// GL textures made from pictures, uploaded once per picture and version,
// premultiplied; world pictures get mipmaps.
#include <map>
#include <memory>
#include <utility>

#include <GLES2/gl2.h>

#include "engine/Image.h"

namespace mr {

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a picture (uploaded now when new or changed); `mipmapped` where drawing shrinks it.
    GLuint Get(const ImagePtr& image, bool mipmapped);
    // Whether a picture fetched with Get has no pixel that is not fully opaque.
    bool Opaque(const ImagePtr& image, bool mipmapped) const;
    // A 1 × 1 white texture for plain colours.
    GLuint White();
    // Deletes the textures of pictures that no longer exist.
    void Sweep();

    int uploads = 0;   // textures uploaded so far

private:
    struct Entry {
        std::weak_ptr<Image> image;   // the picture, to notice when it is gone
        uint32_t version = 0;         // the picture's version when uploaded
        GLuint texture = 0;
        bool opaque = false;          // every pixel's alpha is full
    };
    // Uploads a picture into `texture`.
    static void Upload(const Image& image, GLuint texture, bool mipmapped);

    std::map<std::pair<const Image*, bool>, Entry> entries;
    GLuint white = 0;
};

}  // namespace mr
