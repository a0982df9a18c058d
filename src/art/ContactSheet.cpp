/*
 * Lays the library's sprites out on one sheet, twelve to a row, each over a checkered square with
 * its name below. The number of names sets the sheet's height, and each cell is then painted back
 * to front: checker, scaled sprite, label. Label text is turned into rectangles by stb_easy_font
 * and filled straight into the canvas.
 */
#include "art/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/PixelCanvas.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

namespace mr {

namespace {

constexpr int kCell = 160, kPicture = 144, kLabel = 18, kColumns = 12;

// Fills a cell's picture area with a grey checker.
void Checker(PixelCanvas& sheet, int x0, int y0) {
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            bool dark = ((x / 8) + (y / 8)) % 2;
            sheet.Blend(x0 + x, y0 + y, dark ? Grey(0.55f) : Grey(0.66f), 1);
        }
}

// Writes a label in the small built-in segment font, left-aligned at (x, y).
void Label(PixelCanvas& sheet, const std::string& text, float x, float y) {
    // stb_easy_font uses roughly 270 bytes per character and drops what does not fit, so the
    // buffer grows with the text.
    std::vector<char> buffer(text.size() * 270 + 64);
    std::string copy = text;
    unsigned char colour[4] = {20, 20, 20, 255};
    int quads = stb_easy_font_print(x, y, copy.data(), colour, buffer.data(), int(buffer.size()));
    const float* v = reinterpret_cast<const float*>(buffer.data());
    for (int q = 0; q < quads; ++q) {
        // A quad is four 16-byte vertices, or 16 floats; floats 0 and 1 are its first corner, 8
        // and 9 the opposite one.
        const float* quad = v + q * 16;
        float qx0 = quad[0], qy0 = quad[1], qx1 = quad[8], qy1 = quad[9];
        for (int py = int(qy0); py < int(std::ceil(qy1)); ++py)
            for (int px = int(qx0); px < int(std::ceil(qx1)); ++px)
                if (px >= 0 && py >= 0 && px < sheet.Width() && py < sheet.Height()) sheet.Blend(px, py, Grey(0.08f), 1);
    }
}

}  // namespace

ImagePtr MakeContactSheet(const SpriteLibrary& library) {
    std::vector<std::string> names = library.Names();
    // Rounds up, so 13 names take two rows.
    int rows = (int(names.size()) + kColumns - 1) / kColumns;
    PixelCanvas sheet(kColumns * kCell, std::max(1, rows) * (kCell + kLabel));
    sheet.Clear(Grey(0.86f));
    for (size_t i = 0; i < names.size(); ++i) {
        int x0 = int(i % kColumns) * kCell, y0 = int(i / kColumns) * (kCell + kLabel);
        Checker(sheet, x0, y0);
        ImagePtr img = library.Get(names[i]);
        float scale = std::min({1.f, float(kPicture) / img->width, float(kPicture) / img->height});
        // Very narrow sprites are widened to 16 pixels: a width of 8 gives scale 2, overriding the
        // limit of 1 above.
        if (img->width * scale < 16) scale = 16.f / img->width;
        float w = img->width * scale, h = img->height * scale;
        sheet.Draw(*img, std::floor(x0 + (kCell - w) * 0.5f), std::floor(y0 + (kCell - h) * 0.5f), scale);
        Label(sheet, names[i], x0 + 4.f, y0 + kCell + 4.f);
    }
    return sheet.Release(1);
}

}  // namespace mr
