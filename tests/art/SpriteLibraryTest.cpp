/*
 * Judges drawn sprites by measuring their pixels: names, sizes, outlines, brightness, transparency
 * and seams are checked against numeric limits, with no stored reference pictures. The fixture
 * keeps one library for its whole suite, and its tests read that library through const accessors,
 * so no test can disturb the next. The two name lists say what must exist and feed the size
 * checks. The seam helpers serve both the library's ground tiles and pictures painted afresh at
 * other sizes. Tests of drawing in parts fill libraries of their own and compare them with the
 * shared one.
 */
#include "art/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>

#include "ArtTestImages.h"
#include "art/CarPalette.h"
#include "engine/math/Math.h"

namespace mr {
namespace {

using namespace arttest;

// The library is drawn once for all tests.
class SpriteLibraryTest : public ::testing::Test {
protected:
    // GoogleTest calls this before the first test of the fixture and the tear-down after the last.
    // The plain TEST cases below run outside that span and must not use library_.
    static void SetUpTestSuite() { library_ = new SpriteLibrary(SpriteLibrary::Build()); }
    static void TearDownTestSuite() { delete library_; }
    static const SpriteLibrary& Lib() { return *library_; }
    // The sprite of a name; fails the test when it is missing.
    static const Image& Sprite(const std::string& name) {
        // The reference returned below outlives this local pointer, so it relies on the library
        // itself keeping the picture alive.
        ImagePtr img = Lib().Get(name);
        // An ASSERT macro needs a function returning void, so a missing sprite is reported by
        // throwing. GoogleTest catches the exception, fails the running test and goes on with the
        // next one.
        if (!img) throw std::runtime_error("no sprite " + name);
        return *img;
    }
    static SpriteLibrary* library_;
};
SpriteLibrary* SpriteLibraryTest::library_ = nullptr;

// A chapter added here at once demands its own road, block, four walls, four decos and two
// roadprops, because the name lists and several tests loop over this array.
const char* const kChapters[] = {"town", "desert", "snow"};

// Every world sprite name (128 pixels per unit).
std::vector<std::string> WorldNames() {
    // The order of the names is free, since the exact comparison sorts them first. The list comes
    // to 14 fixed names, 100 car layers, 4 enemies and 12 names for each of the three chapters,
    // 154 in all.
    std::vector<std::string> names{"item_flag", "item_clock", "item_fuel", "item_rudder", "item_mirror", "item_carburetor",
                                   "parking", "barrier", "gate", "item_gate_flag", "one_way",
                                   "smoke_can", "smoke_cloud", "bridge"};
    for (int i = 0; i < 20; ++i)
        for (const char* layer : {"_body", "_trim", "_windows", "_windows_dark", "_spoiler"}) names.push_back("car" + std::to_string(i) + layer);
    for (int k = 0; k < 4; ++k) names.push_back("enemy" + std::to_string(k));
    for (std::string ch : kChapters) {
        names.push_back("road_" + ch);
        names.push_back("block_" + ch);
        // The comma operator joins both pushes into one statement, so the loop without braces runs
        // the two of them for each n.
        for (int n = 0; n < 4; ++n) names.push_back("wall_" + ch + "_" + std::to_string(n)), names.push_back("deco_" + ch + "_" + std::to_string(n));
        for (int n = 0; n < 2; ++n) names.push_back("roadprop_" + ch + "_" + std::to_string(n));
    }
    return names;
}

// Every interface sprite name (screen pixels, 1 pixel per unit).
std::vector<std::string> UiNames() {
    std::vector<std::string> names{"ui_panel", "ui_button", "ui_button_round", "ui_joystick_bg", "ui_joystick_handle",
                                   "ui_heart_full", "ui_heart_empty", "ui_token", "ui_lock", "ui_pause", "ui_play", "ui_gear",
                                   "ui_arrow_left", "ui_arrow_right", "ui_arrow_up", "ui_arrow_down", "ui_clock", "ui_fuel",
                                   "ui_flag", "ui_star", "ui_garage", "ui_home", "ui_restart", "ui_video", "ui_fuel_gauge",
                                   "ui_fuel_needle", "ui_white", "ui_bar", "ui_logo"};
    for (int n = 0; n < 5; ++n) names.push_back("hint_" + std::to_string(n));
    return names;
}

TEST_F(SpriteLibraryTest, HoldsExactlyTheNamedSpritesSorted) {
    std::vector<std::string> expected = WorldNames(), ui = UiNames();
    expected.insert(expected.end(), ui.begin(), ui.end());
    std::sort(expected.begin(), expected.end());
    // Equality of the whole lists catches a missing, an extra and a doubled sprite alike. Only the
    // expected side is sorted here, so Names() must return its names in ascending order by itself.
    EXPECT_EQ(Lib().Names(), expected);
    // Cars are numbered 0 to 19, so this name is one past the last; an unknown or empty name must
    // give null instead of a picture.
    EXPECT_EQ(Lib().Get("car20_body"), nullptr);
    EXPECT_EQ(Lib().Get(""), nullptr);
}

TEST_F(SpriteLibraryTest, EverySpriteIsAWellFormedVisiblePicture) {
    for (const std::string& name : Lib().Names()) {
        const Image& img = Sprite(name);
        ASSERT_GT(img.width, 0) << name;
        ASSERT_GT(img.height, 0) << name;
        // Four bytes per pixel, with no padding between rows: 128 x 128 needs 65536 bytes. The
        // cast comes first so that the product is computed in size_t. These are ASSERTs because
        // the pixel reads below depend on them.
        ASSERT_EQ(img.rgba.size(), size_t(img.width) * img.height * 4) << name;
        EXPECT_GT(CountOpaque(img, 8), 0) << name << " is blank";
    }
}

TEST_F(SpriteLibraryTest, WorldSpritesAreOneTileAt128PixelsPerUnit) {
    for (const std::string& name : WorldNames()) {
        const Image& img = Sprite(name);
        EXPECT_EQ(img.width, 128) << name;
        EXPECT_EQ(img.height, 128) << name;
        // 128 pixels at 128 pixels per unit make a tile exactly one world unit wide; changing the
        // size without the scale would leave gaps or overlaps between neighbours.
        EXPECT_FLOAT_EQ(img.pixelsPerUnit, 128) << name;
    }
    for (const std::string& name : UiNames()) EXPECT_FLOAT_EQ(Sprite(name).pixelsPerUnit, 1) << name;
}

// Only pictures that stand on a tile need this clear margin. Roads and walls are left out because
// they must be opaque right up to their edges.
TEST_F(SpriteLibraryTest, CarsEnemiesItemsAndPropsFitInsideTheTileWithMargin) {
    std::vector<std::string> names{"item_flag", "item_clock", "item_fuel", "item_rudder", "item_mirror", "item_carburetor"};
    for (int i = 0; i < 20; ++i)
        for (const char* layer : {"_body", "_trim", "_windows", "_windows_dark", "_spoiler"}) names.push_back("car" + std::to_string(i) + layer);
    for (int k = 0; k < 4; ++k) names.push_back("enemy" + std::to_string(k));
    for (std::string ch : kChapters)
        for (int n = 0; n < 2; ++n) names.push_back("roadprop_" + ch + "_" + std::to_string(n));
    for (const std::string& name : names) EXPECT_EQ(MaxAlphaNearBorder(Sprite(name), 3), 0) << name << " touches the tile's edge";
}

TEST_F(SpriteLibraryTest, CarsPointUpLongerThanWide) {
    for (int i = 0; i < 20; ++i) {
        const Image& body = Sprite("car" + std::to_string(i) + "_body");
        // The bounds start inverted, top and left at the far end and bottom and right at zero, so
        // the first solid pixel sets all four.
        int top = body.height, bottom = 0, left = body.width, right = 0;
        for (int y = 0; y < body.height; ++y)
            for (int x = 0; x < body.width; ++x)
                if (AlphaAt(body, x, y) > 200) top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
        // A car spanning 100 rows passes with 83 columns (83 * 1.2 = 99.6) and fails with 84
        // (100.8).
        EXPECT_GT(bottom - top, (right - left) * 1.2) << "car " << i;
    }
}

TEST_F(SpriteLibraryTest, CarBodiesAreLightSoTintingShowsTheColour) {
    for (int i = 0; i < 20; ++i) {
        const Image& body = Sprite("car" + std::to_string(i) + "_body");
        int solid = 0, light = 0;
        for (int y = 0; y < body.height; ++y)
            for (int x = 0; x < body.width; ++x)
                if (AlphaAt(body, x, y) > 240) ++solid, light += LumaAt(body, x, y) > 0.6f;
        // Stopping here on too few solid pixels also keeps the division below away from zero.
        ASSERT_GT(solid, 1500) << "car " << i;
        EXPECT_GT(float(light) / solid, 0.8f) << "car " << i;
    }
}

// The car's outline: pixels where the body or the trim (tyres, bumpers, racks) is opaque.
std::set<int> Silhouette(const Image& body, const Image& trim) {
    // A pixel is stored as one number, y * width + x: (3, 2) in a picture 128 wide becomes 259.
    // Body and trim are read at the same coordinates, so both layers must have the same size.
    std::set<int> s;
    for (int y = 0; y < body.height; ++y)
        for (int x = 0; x < body.width; ++x)
            if (AlphaAt(body, x, y) > 128 || AlphaAt(trim, x, y) > 128) s.insert(y * body.width + x);
    return s;
}

TEST_F(SpriteLibraryTest, TwentyClearlyDifferentCarSilhouettes) {
    std::vector<std::set<int>> shapes;
    for (int i = 0; i < 20; ++i) {
        std::string car = "car" + std::to_string(i);
        shapes.push_back(Silhouette(Sprite(car + "_body"), Sprite(car + "_trim")));
    }
    // Starting b at a + 1 compares each pair once and no car with itself, 190 pairs for 20 cars.
    for (int a = 0; a < 20; ++a)
        for (int b = a + 1; b < 20; ++b) {
            int common = 0;
            for (int p : shapes[a]) common += int(shapes[b].count(p));
            // The shared pixels are in both sizes, so they are subtracted once to get the union.
            // Two outlines of 4000 pixels sharing 3800 give 3800 / 4200 = 0.905 and pass; sharing
            // 3850 gives 3850 / 4150 = 0.928 and fails. Outlines are compared where they lie in
            // the tile, without aligning them.
            int together = int(shapes[a].size() + shapes[b].size()) - common;
            EXPECT_LT(float(common) / together, 0.92f) << "cars " << a << " and " << b << " look alike";
        }
}

TEST_F(SpriteLibraryTest, WindowsAreLightGlassAndDarkGlass) {
    for (int i = 0; i < 20; ++i) {
        for (const char* layer : {"_windows", "_windows_dark"}) {
            const Image& img = Sprite("car" + std::to_string(i) + layer);
            // The blue sum adds blue minus red in byte steps, and may go negative for warm
            // colours, so its limit of 25 is on the 0 to 255 scale while the brightness limits are
            // fractions.
            double sum = 0, blue = 0;
            int n = 0;
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x)
                    if (AlphaAt(img, x, y) > 200) sum += LumaAt(img, x, y), blue += img.At(x, y)[2] - img.At(x, y)[0], ++n;
            // More than 20 glass pixels are required before the means are taken, so n cannot be
            // zero in the divisions.
            ASSERT_GT(n, 20) << i << layer;
            bool dark = std::string(layer) == "_windows_dark";
            if (dark) {
                EXPECT_LT(sum / n, 0.2) << i << layer;
            } else {
                EXPECT_GT(sum / n, 0.5) << i << layer;
                EXPECT_GT(blue / n, 25) << i << layer;
            }
        }
    }
}

TEST_F(SpriteLibraryTest, EnemiesAreDarkWithRedAndBlueLights) {
    for (int k = 0; k < 4; ++k) {
        const Image& img = Sprite("enemy" + std::to_string(k));
        int solid = 0, dark = 0, red = 0, blue = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                if (AlphaAt(img, x, y) < 240) continue;
                const uint8_t* p = img.At(x, y);
                ++solid, dark += LumaAt(img, x, y) < 0.3f;
                // Red needs both other channels low, while the blue test leaves green free, so
                // (40, 120, 230) still counts as blue. No pixel can count as both, as red needs
                // blue below 90 and blue needs it above 180.
                red += p[0] > 180 && p[2] < 90 && p[1] < 90;
                blue += p[2] > 180 && p[0] < 110;
            }
        // Without a solid pixel this is 0 / 0, a NaN, and the comparison fails as it should.
        EXPECT_GT(float(dark) / solid, 0.6f) << "enemy " << k;
        EXPECT_GT(red, 15) << "enemy " << k;
        EXPECT_GT(blue, 15) << "enemy " << k;
    }
}

TEST(CarPalette, EveryModelHasDistinctColoursNoneAsDarkAsAnEnemy) {
    for (int model = 0; model < 20; ++model) {
        std::vector<Color> colours = CarPalette::CarColors(model);
        EXPECT_GE(colours.size(), 4u) << model;
        EXPECT_LE(colours.size(), 7u) << model;
        for (size_t a = 0; a < colours.size(); ++a) {
            // The limit is the same 0.3 below which the enemy test counts a pixel as dark. The
            // weights favour green: pure blue reaches 0.114 and pure red 0.299, so both would be
            // refused.
            EXPECT_GT(0.299f * colours[a].r + 0.587f * colours[a].g + 0.114f * colours[a].b, 0.3f) << model;
            for (size_t b = a + 1; b < colours.size(); ++b) EXPECT_FALSE(colours[a] == colours[b]) << model;
        }
    }
    std::set<uint32_t> defaults;
    for (int model = 0; model < 20; ++model) {
        Color c = CarPalette::CarColors(model)[0];
        // Each colour is packed into one number so that the set can count distinct ones: (1, 0.5,
        // 0) becomes 0xFF7F00. Channels must lie between 0 and 1, or they would spill into the
        // neighbouring bits.
        defaults.insert(uint32_t(c.r * 255) << 16 | uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255));
    }
    EXPECT_GE(defaults.size(), 8u) << "the default colours should vary between models";
}

// The largest difference between neighbouring columns (or rows) inside a tile.
float RoughestInside(const Image& img, bool columns) {
    float worst = 0;
    // Stopping one short of the end keeps i + 1 inside the picture; a picture with a single column
    // or row has no neighbours and gives 0.
    for (int i = 0; i + 1 < (columns ? img.width : img.height); ++i) worst = std::max(worst, EdgeDifference(img, i, img, i + 1, columns));
    return worst;
}

// A seam is invisible when it is no rougher than what lies inside the tiles.
void ExpectSeamless(const Image& a, const Image& b, bool columns, const std::string& what) {
    // The last column of a meets the first column of b, so a lies left of b; with columns false, a
    // lies above b.
    float seam = EdgeDifference(a, (columns ? a.width : a.height) - 1, b, 0, columns);
    // The limit scales with the rougher tile, plus 1 so that flat tiles keep some leeway. A
    // roughest inner step of 10 allows a seam of 11.5, and two perfectly flat tiles allow 1.
    EXPECT_LE(seam, std::max(RoughestInside(a, columns), RoughestInside(b, columns)) * 1.05f + 1) << what;
}

TEST_F(SpriteLibraryTest, GroundTilesAreOpaqueAndTileSeamlessly) {
    std::vector<std::string> names;
    for (std::string ch : kChapters) {
        names.push_back("road_" + ch);
        for (int n = 0; n < 4; ++n) names.push_back("wall_" + ch + "_" + std::to_string(n));
    }
    for (const std::string& name : names) {
        const Image& img = Sprite(name);
        EXPECT_EQ(CountOpaque(img, 254), img.width * img.height) << name;
        // Passing one picture twice lays the tile beside itself, as when the same ground repeats.
        ExpectSeamless(img, img, true, name + " left-right");
        ExpectSeamless(img, img, false, name + " top-bottom");
    }
}

TEST_F(SpriteLibraryTest, WallVariantsOfOneGroundJoinSeamlessly) {
    const std::pair<std::string, std::string> pairs[] = {
        {"wall_town_0", "wall_town_1"}, {"wall_town_2", "wall_town_3"}, {"wall_desert_0", "wall_desert_1"},
        {"wall_snow_0", "wall_snow_1"}, {"wall_snow_0", "wall_snow_2"}, {"wall_snow_1", "wall_snow_2"},
        {"wall_town_0", "block_town"}, {"wall_desert_0", "block_desert"}, {"wall_snow_0", "block_snow"}};
    for (const auto& [a, b] : pairs) {
        // The order is swapped between the two calls: a lies left of b here, and b lies above a in
        // the next.
        ExpectSeamless(Sprite(a), Sprite(b), true, a + "|" + b);
        ExpectSeamless(Sprite(b), Sprite(a), false, b + "/" + a);
    }
}

TEST_F(SpriteLibraryTest, OverlaysHaveTransparentBackgrounds) {
    std::vector<std::string> names{"parking", "barrier", "gate", "item_gate_flag", "one_way", "smoke_can", "smoke_cloud"};
    for (std::string ch : kChapters)
        for (int n = 0; n < 4; ++n) names.push_back("deco_" + ch + "_" + std::to_string(n));
    for (const std::string& name : names) {
        const Image& img = Sprite(name);
        // At 128 x 128 the limit is 12288 pixels, three quarters of the tile.
        EXPECT_LT(CountOpaque(img, 16), img.width * img.height * 3 / 4) << name;
        EXPECT_EQ(AlphaAt(img, 0, 0), 0) << name;
    }
}

TEST_F(SpriteLibraryTest, NineSliceBordersAreSetWhereStretched) {
    for (const char* name : {"ui_panel", "ui_button", "ui_bar"}) {
        const Image& img = Sprite(name);
        // Each border may take at most half the side, so two opposite borders can never overlap:
        // in a picture 64 wide, neither may exceed 32.
        for (int border : {img.sliceLeft, img.sliceRight}) EXPECT_TRUE(border > 0 && border * 2 <= img.width) << name;
        for (int border : {img.sliceTop, img.sliceBottom}) EXPECT_TRUE(border > 0 && border * 2 <= img.height) << name;
    }
    EXPECT_EQ(Sprite("ui_token").sliceLeft, 0);
}

struct SizeCase {
    const char* name;
    int width, height, tolerance;
};

TEST_F(SpriteLibraryTest, InterfaceSizesMatchTheLayout) {
    const SizeCase cases[] = {{"ui_joystick_bg", 360, 360, 20}, {"ui_joystick_handle", 150, 150, 10}, {"ui_white", 4, 4, 0},
                              {"hint_0", 400, 300, 40}, {"hint_4", 400, 300, 40}, {"ui_heart_full", 128, 128, 32}};
    for (const SizeCase& k : cases) {
        EXPECT_NEAR(Sprite(k.name).width, k.width, k.tolerance) << k.name;
        EXPECT_NEAR(Sprite(k.name).height, k.height, k.tolerance) << k.name;
    }
    const Image& white = Sprite("ui_white");
    // All 16 pixels of the 4 x 4 picture must be opaque; its size has no tolerance in the table
    // above for this reason to hold.
    EXPECT_EQ(CountOpaque(white, 254), 16);
    // A byte cannot exceed 255, so the sum reaches 765 only when all three channels are full.
    EXPECT_EQ(white.At(2, 2)[0] + white.At(2, 2)[1] + white.At(2, 2)[2], 3 * 255);
}

TEST_F(SpriteLibraryTest, FuelNeedlePointsUpFromItsBottomCentre) {
    const Image& needle = Sprite("ui_fuel_needle");
    EXPECT_GT(AlphaAt(needle, needle.width / 2, needle.height - 1), 200) << "pivot at the bottom centre";
    EXPECT_GT(AlphaAt(needle, needle.width / 2, needle.height / 8), 100) << "tip near the top";
    // The alpha-weighted mean column shows whether the needle leans to one side. Adding 0.5
    // measures from pixel centres, so a symmetric picture 4 wide has its mean at exactly 2.0, half
    // its width.
    double moment = 0, mass = 0;
    for (int y = 0; y < needle.height; ++y)
        for (int x = 0; x < needle.width; ++x) moment += AlphaAt(needle, x, y) * (x + 0.5), mass += AlphaAt(needle, x, y);
    EXPECT_NEAR(moment / mass, needle.width / 2.0, 0.75);
    const Image& gauge = Sprite("ui_fuel_gauge");
    EXPECT_EQ(gauge.width, gauge.height * 2) << "a half disc pivoting at its bottom centre";
}

// The hearts displays lay the empty heart over a full one: it must cover the red and read as grey.
TEST_F(SpriteLibraryTest, AnEmptyHeartLaidOverAFullOneShowsNoRed) {
    const Image& full = Sprite("ui_heart_full");
    const Image& empty = Sprite("ui_heart_empty");
    int covered = 0, red = 0;
    for (int y = 0; y < full.height; ++y)
        for (int x = 0; x < full.width; ++x) {
            // Only places where the full heart is solid matter. The empty heart is then read at
            // the same coordinates, so the two pictures must have the same size.
            if (AlphaAt(full, x, y) < 200) continue;
            ++covered;
            const uint8_t* p = empty.At(x, y);
            // A pixel fails if the empty heart is too thin to hide what lies below, or is itself
            // reddish. (160, 110, 110) counts as red because 160 is above 150; (120, 120, 125)
            // does not.
            red += p[3] < 200 || (p[0] > p[1] + 40 && p[0] > p[2] + 40);
        }
    // Without this check a blank full heart would give no pixels to examine, and the count of red
    // ones would be zero for nothing.
    EXPECT_GT(covered, full.width * full.height / 4) << "the full heart is solid";
    EXPECT_EQ(red, 0) << "pixels where the full heart's red would show through or the empty one is red";
}

// A sprite's pixels and settings are the same as another's.
void ExpectSameSprite(const std::string& name, const Image& a, const Image& b) {
    EXPECT_EQ(a.width, b.width) << name;
    EXPECT_EQ(a.height, b.height) << name;
    // Comparing inside EXPECT_TRUE keeps the pixel bytes out of the failure message.
    EXPECT_TRUE(a.rgba == b.rgba) << name << ": pixels differ";
    EXPECT_EQ(a.pixelsPerUnit, b.pixelsPerUnit) << name;
    EXPECT_EQ(std::tie(a.sliceLeft, a.sliceRight, a.sliceTop, a.sliceBottom),
              std::tie(b.sliceLeft, b.sliceRight, b.sliceTop, b.sliceBottom)) << name;
}

TEST_F(SpriteLibraryTest, DrawnPartByPartInAnyOrderEqualsDrawnAtOnce) {
    SpriteLibrary parts;
    // Going from the last part to the first shows that no part needs a lower-numbered one drawn
    // before it. The check before each draw also shows that no other part has already marked this
    // one as drawn.
    for (int n = SpriteLibrary::PartCount() - 1; n >= 0; --n) {
        EXPECT_FALSE(parts.HasPart(n));
        parts.DrawPart(n);
        EXPECT_TRUE(parts.HasPart(n));
    }
    parts.DrawPart(3);   // drawn already: nothing changes
    parts.DrawPart(SpriteLibrary::PartCount());   // out of range: ignored
    // This must stop the test on a mismatch, because the next line dereferences what Get returns
    // for each name.
    ASSERT_EQ(parts.Names(), Lib().Names());
    for (const std::string& name : Lib().Names()) ExpectSameSprite(name, *parts.Get(name), Sprite(name));
}

TEST_F(SpriteLibraryTest, FirstPartHoldsWhatTheLoadingSceneAlwaysShowsAndTheTitleAndEachHintPictureArePartsOfTheirOwn) {
    struct Case { int part; std::vector<std::string> names; };
    std::vector<Case> cases{{0, {"ui_bar", "ui_panel", "ui_white"}}, {SpriteLibrary::LogoPart(), {"ui_logo"}}};
    for (int n = 0; n < 5; ++n) cases.push_back({SpriteLibrary::HintPart(n), {SpriteLibrary::HintName(n)}});
    std::set<int> parts;
    for (const Case& c : cases) {
        // A new library for each case leaves only this part's sprites in Names(). The expected
        // names must be listed in sorted order to match.
        SpriteLibrary alone;
        alone.DrawPart(c.part);
        ASSERT_EQ(alone.Names(), c.names) << "part " << c.part;
        for (const std::string& name : c.names) ExpectSameSprite(name, *alone.Get(name), Sprite(name));
        parts.insert(c.part);
    }
    // A part number used by two cases enters the set once, so the sizes agree only if all seven
    // numbers differ.
    EXPECT_EQ(parts.size(), cases.size()) << "each of these is a part of its own";
    EXPECT_EQ(SpriteLibrary::HintName(3), "hint_3");
}


// A picture's mean premultiplied colour over each cell of an n x n grid laid over it, 0 to 1 per channel.
std::vector<std::array<float, 4>> CellMeans(const Image& img, int n) {
    std::vector<std::array<float, 4>> sum(size_t(n) * n, {0, 0, 0, 0});
    std::vector<int> count(sum.size(), 0);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Multiplying before dividing spreads any size evenly over the grid. With 85 pixels
            // and 8 cells, x = 10 falls in cell 0 (80 / 85), x = 11 in cell 1 (88 / 85) and x = 84
            // in cell 7, so the index stays in range.
            size_t cell = size_t((y * n) / img.height) * n + size_t((x * n) / img.width);
            const uint8_t* p = img.At(x, y);
            float a = p[3] / 255.f;
            // Weighting by alpha keeps the colour stored in fully transparent pixels from
            // affecting the mean.
            for (int k = 0; k < 3; ++k) sum[cell][size_t(k)] += p[k] / 255.f * a;
            sum[cell][3] += a;
            ++count[cell];
        }
    // A picture smaller than the grid leaves some cells without pixels; dividing those by 1 keeps
    // them at zero.
    for (size_t i = 0; i < sum.size(); ++i)
        for (float& v : sum[i]) v /= float(std::max(count[i], 1));
    return sum;
}

TEST(MazePictures, PaintedAtTheSizeTheyAreShownTheyKeepTheirPictureAndGroundTilesSeamlessly) {
    const int kCells = 8;
    for (const SpriteLibrary::MazePicture& tile : SpriteLibrary::MazePictures()) {
        ImagePtr laidOut = tile.paint(128);
        auto expected = CellMeans(*laidOut, kCells);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The underscore matters: "roadprop_" does not begin with "road_" and is not held to
        // the ground rules.
        bool opaque = tile.name.rfind("road_", 0) == 0 || tile.name.rfind("wall_", 0) == 0 || tile.name.rfind("block_", 0) == 0;
        // One size lies below the reference of 128 and one above, and 85 does not divide evenly
        // into the 8 cells. Means over the same grid make pictures of different sizes comparable.
        for (int size : {85, 144}) {
            std::string what = tile.name + " at " + std::to_string(size);
            ImagePtr shown = tile.paint(size);
            ASSERT_EQ(shown->width, size) << what;
            ASSERT_EQ(shown->height, size) << what;
            EXPECT_EQ(shown->pixelsPerUnit, float(size)) << what << ": one world unit wide";
            auto actual = CellMeans(*shown, kCells);
            float worst = 0;
            for (size_t i = 0; i < actual.size(); ++i)
                for (size_t k = 0; k < 4; ++k) worst = std::max(worst, std::fabs(actual[i][k] - expected[i][k]));
            // The worst single channel of any cell decides, so a local change cannot be averaged
            // away over the tile. A limit of 0.1 is about 25 steps of a byte.
            EXPECT_LE(worst, 0.1f) << what << ": an eighth of the tile differs from the picture at 128 px";
            if (!opaque) continue;
            EXPECT_EQ(CountOpaque(*shown, 254), size * size) << what;
            ExpectSeamless(*shown, *shown, true, what + " left-right");
            ExpectSeamless(*shown, *shown, false, what + " top-bottom");
        }
    }
}

}  // namespace
}  // namespace mr
