/*
 * Saves an image through stb_image_write, whose function bodies are compiled here and so must not
 * be compiled into another source file as well.
 */
#include "art/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace mr {

bool WritePng(const std::string& path, const Image& image) {
    // The writer reads width * height * 4 bytes, so a shorter buffer is refused first.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < size_t(image.width) * image.height * 4) return false;
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace mr
