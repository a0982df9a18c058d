// The atlas's packer: blocks never overlap and stay inside the page, a place
// given back is taken by the next block of its size, short blocks do not
// waste a tall shelf, and a block that does not fit gets no place.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "device/gl/AtlasPacker.h"

namespace mr {
namespace {

// The packer hands back just a corner, so the size asked for is kept beside it.
struct Placed {
    AtlasPacker::Spot at;
    int w, h;
};
// The comparisons are strict, so blocks that share an edge do not overlap: one at x 0 with width
// 130 and one at x 130 fail 130 < 130.
bool Overlap(const Placed& a, const Placed& b) {
    return a.at.x < b.at.x + b.w && b.at.x < a.at.x + a.w && a.at.y < b.at.y + b.h && b.at.y < a.at.y + a.h;
}

TEST(AtlasPacker, FillsThePageWithoutOverlapsOrSpillingOver) {
    AtlasPacker packer(512);
    const int sizes[][2] = {{130, 130}, {66, 34}, {130, 130}, {152, 152}, {3, 3}, {98, 98}, {362, 40}, {130, 130}};
    std::vector<Placed> placed;
    // One round asks for about 100,000 of the page's 262,144 pixels, so 40 rounds go on well after
    // the page has run full.
    for (int round = 0; round < 40; ++round)
        for (auto& s : sizes)
            if (auto at = packer.Place(s[0], s[1])) placed.push_back({*at, s[0], s[1]});
    // Without a minimum count, a packer that refused everything would pass the loops below.
    ASSERT_GT(placed.size(), 12u);
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        EXPECT_TRUE(p.at.x >= 0 && p.at.y >= 0 && p.at.x + p.w <= 512 && p.at.y + p.h <= 512)
            << p.w << "x" << p.h << " at " << p.at.x << "," << p.at.y;
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(p, placed[j])) << "blocks " << j << " and " << i;
    }
    EXPECT_FALSE(packer.Place(130, 130)) << "the page is full";
}

TEST(AtlasPacker, GivesAFreedPlaceToTheNextBlockOfItsSize) {
    AtlasPacker packer(256);
    std::optional<AtlasPacker::Spot> first = packer.Place(128, 128), second = packer.Place(128, 128);
    ASSERT_TRUE(first && second);
    packer.Free(*first, 128, 128);
    // An empty optional also differs from `first`, so this holds whether the narrower block got
    // another place or none.
    EXPECT_NE(packer.Place(64, 128), first) << "a block of another size";
    EXPECT_EQ(packer.Place(128, 128), first);
    EXPECT_NE(packer.Place(128, 128), first) << "a place given back once is handed out once";
}

TEST(AtlasPacker, PutsShortBlocksOnShelvesOfTheirOwnBelowTallOnes) {
    AtlasPacker packer(2048);
    ASSERT_EQ(packer.Place(1024, 700), (AtlasPacker::Spot{0, 0}));
    EXPECT_EQ(packer.Place(1024, 690), (AtlasPacker::Spot{1024, 0})) << "nearly as tall: beside it";
    std::optional<AtlasPacker::Spot> icon = packer.Place(130, 130);
    ASSERT_TRUE(icon);
    // The shelf of the tall blocks ends at row 0 + 700, where the icon's own shelf starts.
    EXPECT_EQ(icon->y, 700) << "a short block on the tall shelf would waste its height";
    EXPECT_EQ(packer.Place(130, 110), (AtlasPacker::Spot{130, 700})) << "a little shorter: on the same shelf";
}

TEST(AtlasPacker, RefusesBlocksThatCannotFit) {
    AtlasPacker packer(256);
    EXPECT_FALSE(packer.Place(257, 10));
    EXPECT_FALSE(packer.Place(10, 257));
    EXPECT_FALSE(packer.Place(0, 10));
    // This leaves 256 - 200 = 56 rows, so a height of 57 is refused and 56 fits exactly. The
    // refusal in between must not use up those rows.
    ASSERT_TRUE(packer.Place(256, 200));
    EXPECT_FALSE(packer.Place(100, 57)) << "57 rows left are not enough";
    EXPECT_TRUE(packer.Place(100, 56));
    EXPECT_TRUE(AtlasPacker(256).Place(256, 256)) << "a block as large as the page";
    EXPECT_TRUE(AtlasPacker(256).Place(1, 1)) << "a single pixel";
}

}  // namespace
}  // namespace mr
