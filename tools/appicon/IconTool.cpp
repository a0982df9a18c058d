// Writes the game's icon as a PNG for the web app manifest: mazerally-icon SIZE FILE [maskable].
#include <cstdlib>
#include <iostream>
#include <string>

#include "art/AppIconPainter.h"
#include "art/PngFile.h"

int main(int argc, char** argv) {
    const bool maskable = argc == 4 && std::string(argv[3]) == "maskable";
    int size = argc == 3 || maskable ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::cerr << "usage: mazerally-icon SIZE FILE [maskable] (SIZE from 16 to 1024)\n";
        return 2;
    }
    mr::ImagePtr icon = maskable ? mr::AppIconPainter::PaintMaskable(size) : mr::AppIconPainter::Paint(size);
    if (!icon || !mr::WritePng(argv[2], *icon)) {
        std::cerr << "mazerally-icon: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
