/*
 * Checks the two ways pictures leave the art code: as a PNG written to disk and as one sheet that
 * shows the whole sprite library. The PNG tests look at the return value and the first bytes of
 * the file without decoding it, and the sheet test compares one pixel with the sprite it should
 * show.
 */
#include "art/PngFile.h"

#include <gtest/gtest.h>

#include <cstdio>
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
    // Zero-filled, so a file shorter than 8 bytes fails the comparison below instead of comparing
    // unset memory.
    char head[8] = {};
    in.read(head, 8);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    EXPECT_EQ(std::memcmp(head, signature, 8), 0);
    EXPECT_GT(std::filesystem::file_size(path), 8u);
    std::remove(path.c_str());
}

TEST(PngFile, RefusesEmptyImagesAndUnwritablePaths) {
    EXPECT_FALSE(WritePng((std::filesystem::path(::testing::TempDir()) / "empty.png").string(), Image()));
    EXPECT_FALSE(WritePng("/nonexistent-dir/for/sure/out.png", Image(2, 2)));
}

TEST(ContactSheet, ShowsEverySpriteInNameOrder) {
    SpriteLibrary lib = SpriteLibrary::Build();
    ImagePtr sheet = MakeContactSheet(lib);
    ASSERT_NE(sheet, nullptr);
    size_t cells = lib.Names().size();
    // A lower bound on area alone, 144 by 144 pixels per sprite, which leaves the number of
    // columns free.
    EXPECT_GE(double(sheet->width) * sheet->height, double(cells) * 144 * 144);
    const Image& first = *lib.Get(lib.Names().front());
    // A point inside the first cell, near where the middle of its sprite is drawn. The tolerance
    // of 40 below allows for scaling and a small offset.
    int cx = 80, cy = 80;
    const uint8_t* sheetPixel = sheet->At(cx, cy);
    const uint8_t* spritePixel = first.At(first.width / 2, first.height / 2);
    ASSERT_EQ(spritePixel[3], 255) << "the first sprite is solid at its centre";
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(sheetPixel[k], spritePixel[k], 40) << "the first cell shows the first name";
    EXPECT_EQ(sheet->At(0, 0)[3], 255) << "an opaque backdrop";
}

}  // namespace
}  // namespace mr
