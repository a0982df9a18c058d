#pragma once
// Saves what the bound framebuffer shows as a PNG file.
#include <string>

namespace mr {

class Screenshot {
public:
    // Reads the framebuffer (width × height) and writes it to `path`; false when it cannot be written.
    static bool Save(const std::string& path, int width, int height);
};

}  // namespace mr
