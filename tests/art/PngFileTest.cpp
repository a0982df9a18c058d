/*
 * Checks PNG writing through a real file in the test's temporary folder, and the contact sheet by
 * comparing pixels in memory. The sheet test works out each sprite's cell from its place in the
 * name list and compares the cell's centre with the sprite's own. Only sprites that PlainAtCentre
 * accepts are compared, since scaling could blend the colours of the others.
 */
#include "art/PngFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "art/PixelCanvas.h"
#include "art/ContactSheet.h"

namespace mr {
namespace {

TEST(PngFile, WritesAFileWithThePngSignature) {
    PixelCanvas c(6, 4);
    c.Circle({3, 2}, 2, Color::Hex(0xff8800));
    std::string path = (std::filesystem::path(::testing::TempDir()) / "art_png_test.png").string();
    ASSERT_TRUE(WritePng(path, c.Pixels()));
    std::ifstream in(path, std::ios::binary);
    // Zeroed, so a file shorter than eight bytes cannot match by chance.
    char head[8] = {};
    in.read(head, 8);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    EXPECT_EQ(std::memcmp(head, signature, 8), 0);
    EXPECT_GT(std::filesystem::file_size(path), 8u);
    std::remove(path.c_str());
}

TEST(PngFile, RefusesEmptyImagesAndUnwritablePaths) {
    EXPECT_FALSE(WritePng((std::filesystem::path(::testing::TempDir()) / "empty.png").string(), Image()));
    // The image has pixels, so only the path can be the reason for refusing.
    EXPECT_FALSE(WritePng("/nonexistent-dir/for/sure/out.png", Image(2, 2)));
}

// Whether an image is opaque and of one colour within `radius` of its centre.
bool PlainAtCentre(const Image& img, int radius) {
    // The square must lie inside the image: with 16 pixels and a radius of 4 it spans 4 to 12.
    const uint8_t* centre = img.At(img.width / 2, img.height / 2);
    if (centre[3] != 255) return false;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const uint8_t* p = img.At(img.width / 2 + dx, img.height / 2 + dy);
            for (int k = 0; k < 4; ++k)
                if (std::abs(int(p[k]) - int(centre[k])) > 6) return false;
        }
    return true;
}

TEST(ContactSheet, ShowsEverySpriteInNameOrder) {
    SpriteLibrary lib = SpriteLibrary::Build();
    ImagePtr sheet = MakeContactSheet(lib);
    ASSERT_NE(sheet, nullptr);
    const std::vector<std::string> names = lib.Names();
    // Cells of 160 pixels, each with an 18-pixel label row below, filled row by row.
    const int cell = 160, rowHeight = cell + 18, columns = sheet->width / cell;
    ASSERT_GT(columns, 0);
    // Rounds the rows up: 41 names in 8 columns need (41 + 7) / 8 = 6 rows, or 1068 pixels.
    ASSERT_GE(sheet->height, int((names.size() + size_t(columns) - 1) / size_t(columns)) * rowHeight);
    size_t compared = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        const Image& sprite = *lib.Get(names[i]);
        if (sprite.width < 16 || sprite.height < 16 || !PlainAtCentre(sprite, 4)) continue;
        // With 8 columns, sprite 9 is in column 1 of row 1, so its centre is at (240, 258).
        const int cx = int(i % size_t(columns)) * cell + cell / 2, cy = int(i / size_t(columns)) * rowHeight + cell / 2;
        const uint8_t* shown = sheet->At(cx, cy);
        const uint8_t* own = sprite.At(sprite.width / 2, sprite.height / 2);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(shown[k], own[k], 12) << "cell " << i << " shows " << names[i];
        ++compared;
    }
    // Without this the test would pass even if every sprite had been skipped.
    EXPECT_GT(compared, 20u) << "enough sprites are plain at their centre to tell cells apart";
    EXPECT_EQ(sheet->At(0, 0)[3], 255) << "an opaque backdrop";
}

}  // namespace
}  // namespace mr
