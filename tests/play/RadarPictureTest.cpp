// The radar's picture: the roads on a dark ground with a frame around them, and
// over them a square mark of its own colour and size for each flag, enemy, the
// open parking and the car, redrawn where the marks move.
#include <gtest/gtest.h>

#include "engine/ui/UIImage.h"
#include "play/Radar.h"
#include "support/LevelWorld.h"

namespace mr {
namespace {

const std::vector<std::string> kMaze = {
    "###########",
    "#S.......E#",
    "#.#######.#",
    "#.........B",
    "###########",
};

struct Look {
    uint32_t rgb;
    uint8_t alpha;
};
constexpr Look kRoad{0x9aa7b0, 217}, kGround{0x0b1216, 158};
constexpr Look kFlag{0xff5a3c, 255}, kEnemy{0x59a8ff, 255}, kParking{0x5fe07f, 255}, kCar{0xffd23f, 255};
bool operator==(const Look& a, const Look& b) { return a.rgb == b.rgb && a.alpha == b.alpha; }
void PrintTo(const Look& l, std::ostream* os) { *os << std::hex << l.rgb << std::dec << "/" << int(l.alpha); }

class RadarPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        enemy = &world.AddEnemy({{9, 1}, {5, 1}}, 2);
        GameObject& holder = world.scene.CreateObject("Radar");
        radar = &holder.AddComponent<Radar>();
        radar->map = &holder.AddChild("Map").AddComponent<UIImage>();
        radar->levelManager = world.level;
        radar->playerSettings = world.settings;
        world.Begin();
        world.StartRun();
        world.mover->enabled = false;   // the car stands where the test puts it
        flag = &world.AddItem("Flag", {5, 3});
        world.level->itemInScene.push_back(flag->GetComponent<ItemCollect>());
        world.Step();
        ASSERT_NE(radar->picture(), nullptr);
    }

    // The look of the picture's pixel `offset` pixels from the one that shows `world`.
    Look At(Vec2 at, Radar::Pixel offset = {}) const {
        Radar::Pixel p = radar->PixelOf(at);
        const Image& image = *radar->picture();
        p.x += offset.x;
        p.y += offset.y;
        if (p.x < 0 || p.y < 0 || p.x >= image.width || p.y >= image.height) return {0, 0};
        const uint8_t* px = image.At(p.x, p.y);
        return {uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2], px[3]};
    }

    // The square of `size` pixels around `at` has the mark's look, the pixels just outside it do not.
    void ExpectMark(Vec2 at, int size, Look look, const char* what) const {
        const int low = -(size / 2), high = low + size - 1;
        for (Radar::Pixel corner : {Radar::Pixel{low, low}, Radar::Pixel{high, high}, Radar::Pixel{low, high},
                                    Radar::Pixel{high, low}, Radar::Pixel{0, 0}})
            EXPECT_EQ(At(at, corner), look) << what << " at offset " << corner.x << "," << corner.y;
        for (Radar::Pixel outside : {Radar::Pixel{low - 1, 0}, Radar::Pixel{high + 1, 0}, Radar::Pixel{0, low - 1},
                                     Radar::Pixel{0, high + 1}})
            EXPECT_NE(At(at, outside), look) << what << " reaches offset " << outside.x << "," << outside.y;
    }

    test::LevelWorld world{kMaze};
    Radar* radar = nullptr;
    EnemyMotion* enemy = nullptr;
    GameObject* flag = nullptr;
};

TEST_F(RadarPictureTest, RoadsShowOnTheGroundWithAFrameOfOneCellAround) {
    EXPECT_EQ(radar->map->sprite, radar->picture());
    const Image& image = *radar->picture();
    // The road map spans 9 x 3 cells (x 1-9, y 1-3); a cell is six pixels, with a cell of frame on each side.
    EXPECT_EQ(image.width, (9 + 2) * Radar::kPixelsPerCell);
    EXPECT_EQ(image.height, (3 + 2) * Radar::kPixelsPerCell);
    for (Vec2 road : {Vec2{3, 3}, Vec2{1, 2}, Vec2{9, 2}, Vec2{3, 1}})
        EXPECT_EQ(At(road), kRoad) << road.x << "," << road.y;
    for (Vec2 wall : {Vec2{3, 2}, Vec2{7, 2}, Vec2{0, 2}, Vec2{10, 3}})
        EXPECT_EQ(At(wall), kGround) << wall.x << "," << wall.y;
    EXPECT_EQ(At({3, 3}, {-3, -2}), kRoad) << "a road cell is filled to its corners";
    EXPECT_EQ(At({3, 3}, {2, 3}), kRoad);
    const uint8_t* corner = image.At(0, 0);
    EXPECT_EQ((Look{uint32_t(corner[0]) << 16 | uint32_t(corner[1]) << 8 | corner[2], corner[3]}), kGround);
    corner = image.At(image.width - 1, image.height - 1);
    EXPECT_EQ((Look{uint32_t(corner[0]) << 16 | uint32_t(corner[1]) << 8 | corner[2], corner[3]}), kGround);
}

TEST_F(RadarPictureTest, ANewRoadCellIsDrawnAtTheNextFrame) {
    EXPECT_EQ(At({3, 2}), kGround);
    world.roadMap->SetTile({3, 2, 0}, world.roadTile);
    world.Step();
    EXPECT_EQ(At({3, 2}), kRoad);
}

TEST_F(RadarPictureTest, EachMarkIsASquareOfItsOwnColourAndSize) {
    ExpectMark(world.CarAt(), 6, kCar, "the car");
    ExpectMark(enemy->gameObject->transform.position().xy(), 5, kEnemy, "the enemy");
    ExpectMark({5, 3}, 4, kFlag, "the flag");
    EXPECT_NE(At({9, 3}), kParking) << "the parking is marked only once open";
    world.helper->barrier->SetActive(false);
    world.Step();
    ExpectMark({9, 3}, 6, kParking, "the open parking");
}

TEST_F(RadarPictureTest, AMovedMarkLeavesTheRoadBehindIt) {
    world.enemies[0]->enabled = false;   // only the car moves
    world.Step();
    const unsigned long still = radar->picture()->version;
    world.Step();
    EXPECT_EQ(radar->picture()->version, still) << "nothing moved: the picture is not sent again";
    const Vec2 from = world.CarAt();
    world.car->transform.SetPosition(Vec3{3, 1, 0});
    world.Step();
    ExpectMark({3, 1}, 6, kCar, "the moved car");
    EXPECT_EQ(At(from), kRoad) << "the car's old place";
    EXPECT_GT(radar->picture()->version, still) << "a moved mark sends the picture again";
    flag->SetActive(false);
    world.Step();
    EXPECT_EQ(At({5, 3}), kRoad) << "a taken flag";
}

}  // namespace
}  // namespace mr
