// The launcher icons: the plain one is the badge with its rounded corners; the
// maskable one fills its whole square and keeps the badge inside the middle
// four fifths, the part that every launcher's shape keeps.
#include <gtest/gtest.h>

#include "ArtTestImages.h"
#include "art/AppIconPainter.h"

namespace mr {
namespace {

using arttest::AlphaAt;

TEST(AppIcon, ThePlainIconHasRoundedCornersAndSomethingInTheMiddle) {
    ImagePtr icon = AppIconPainter::Paint(192);
    ASSERT_EQ(icon->width, 192);
    ASSERT_EQ(icon->height, 192);
    EXPECT_EQ(AlphaAt(*icon, 0, 0), 0);
    EXPECT_EQ(AlphaAt(*icon, 96, 96), 255);
}

TEST(AppIcon, TheMaskableIconFillsItsSquareAndKeepsTheBadgeInTheSafeZone) {
    ImagePtr icon = AppIconPainter::PaintMaskable(512);
    ASSERT_EQ(icon->width, 512);
    ASSERT_EQ(icon->height, 512);
    const uint8_t* fill = icon->At(0, 0);
    int opaque = 0, outsideDiffering = 0, insideDiffering = 0;
    const int margin = 512 / 10;   // the tenth on each side outside the safe zone
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const uint8_t* p = icon->At(x, y);
            opaque += p[3] == 255;
            const bool differs = p[0] != fill[0] || p[1] != fill[1] || p[2] != fill[2];
            const bool outside = x < margin - 1 || y < margin - 1 || x > 512 - margin || y > 512 - margin;
            (outside ? outsideDiffering : insideDiffering) += differs;
        }
    EXPECT_EQ(opaque, 512 * 512) << "a launcher's shape would show through";
    EXPECT_EQ(outsideDiffering, 0) << "the badge reaches past the safe zone";
    EXPECT_GT(insideDiffering, 512 * 512 / 2) << "the badge is missing";
}

}  // namespace
}  // namespace mr
