/*
 * Reads the bound framebuffer back as RGBA bytes, turns the rows over, forces full alpha and hands
 * the result to the PNG writer, whose outcome is the return value.
 */
#include "device/gl/Screenshot.h"

#include <vector>

#include <GLES2/gl2.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace mr {

bool Screenshot::Save(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    // Widening the width first keeps the product out of int arithmetic.
    std::vector<unsigned char> pixels(size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run bottom-up; PNG rows top-down. The frame is opaque.
    std::vector<unsigned char> rows(pixels.size());
    size_t stride = size_t(width) * 4;
    // With height 3, row 0 takes GL's row 2.
    for (int y = 0; y < height; ++y)
        for (size_t i = 0; i < stride; ++i)
            rows[size_t(y) * stride + i] = (i % 4 == 3) ? 255 : pixels[size_t(height - 1 - y) * stride + i];
    return stbi_write_png(path.c_str(), width, height, 4, rows.data(), int(stride)) != 0;
}

}  // namespace mr
