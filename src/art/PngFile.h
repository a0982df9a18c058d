#pragma once
// Writing pictures as PNG files.
#include <string>

#include "engine/draw/Image.h"

namespace mr {

// Writes an image to a PNG file; false when the file cannot be written.
bool WritePng(const std::string& path, const Image& image);

}  // namespace mr
