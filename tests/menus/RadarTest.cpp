// The radar over a played level of the real main scene: its marks follow the
// level's flags, enemies and car, the parking is marked once the last flag is
// taken, the picture shows the marks, and the setting switches it off.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/MainSceneWorld.h"
#include "engine/contacts/Collider2D.h"
#include "engine/draw/Tilemap.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIImage.h"
#include "level/ItemCollect.h"
#include "play/LevelManager.h"
#include "play/JoystickHelper.h"
#include "play/MovementCar.h"
#include "play/Player.h"
#include "play/Radar.h"
#include "save/PlayerSettings.h"

namespace mr {
namespace {

using Mark = Radar::Mark;

class RadarTest : public test::MainSceneWorld {
protected:
    Radar& radar() { return *scene.Find("Screens/GameLevel/Radar")->GetComponent<Radar>(); }
    // The world places of the radar's marks of one kind, sorted.
    std::vector<std::pair<float, float>> Marked(Mark mark) {
        std::vector<std::pair<float, float>> out;
        for (const Radar::Dot& d : radar().dots())
            if (d.mark == mark) out.emplace_back(d.world.x, d.world.y);
        std::sort(out.begin(), out.end());
        return out;
    }
    // The world places of the shown objects tagged `tag` in the scene (flags: not yet collected), sorted.
    std::vector<std::pair<float, float>> InScene(const std::string& tag) {
        std::vector<std::pair<float, float>> out;
        std::function<void(GameObject&)> visit = [&](GameObject& o) {
            for (int i = 0; i < o.childCount(); ++i) visit(*o.GetChild(i));
            if (o.tag != tag || !o.activeInHierarchy()) return;
            if (auto* item = o.GetComponent<ItemCollect>(); item && item->collisionPlayerCar) return;
            Vec3 p = o.transform.position();
            out.emplace_back(p.x, p.y);
        };
        for (const auto& root : scene.Roots()) visit(*root);
        std::sort(out.begin(), out.end());
        return out;
    }
    // The colour of the radar picture's pixel that shows `world`.
    Color PixelAt(Vec2 world) {
        Radar::Pixel p = radar().PixelOf(world);
        const Image& image = *radar().picture();
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < image.width && p.y < image.height);
        const uint8_t* px = image.At(p.x, p.y);
        return Color::Hex(uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2], px[3] / 255.f);
    }
    // Steers the car `dir` for `seconds`.
    void Drive(Vec2 dir, float seconds) {
        session().joystick->movementStatus = true;
        session().joystick->movementCar->newDir = dir;
        Seconds(seconds);
    }
    // Every mark of the radar stands where the scene has its object.
    void ExpectMarksMatchTheScene(const std::string& when) {
        EXPECT_EQ(Marked(Mark::Flag), InScene("Flag")) << when;
        EXPECT_EQ(Marked(Mark::Enemy), InScene("Enemy")) << when;
        Vec3 car = session().level->player->transform.position();
        EXPECT_EQ(Marked(Mark::Car), (std::vector<std::pair<float, float>>{{car.x, car.y}})) << when;
        EXPECT_EQ(PixelAt(car.xy()), Color::Hex(0xffd23f)) << "the car drawn " << when;
    }
};

TEST_F(RadarTest, MarksFollowThePlayedLevelAndTheParkingOpensWithTheLastFlag) {
    StartLevelOne();
    Frames(1);
    ASSERT_NE(radar().picture(), nullptr);
    EXPECT_TRUE(radar().map->gameObject->activeInHierarchy());
    EXPECT_FALSE(InScene("Flag").empty());
    EXPECT_FALSE(InScene("Enemy").empty());
    ExpectMarksMatchTheScene("at the start");
    uint32_t version = radar().picture()->version;
    for (Vec2 dir : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) Drive(dir, 1.5f);
    ASSERT_EQ(session().level->statusCurrentLevel, StatusCurrentLevel::process);
    ExpectMarksMatchTheScene("after driving");
    EXPECT_GT(radar().picture()->version, version) << "the moving marks are drawn again";
    EXPECT_TRUE(Marked(Mark::Parking).empty()) << "closed while flags remain";

    // Every flag but the last, then the last one, taken by the car.
    Behaviour& car = *session().level->player->GetComponentInChildren<Player>();
    std::vector<ItemCollect*> flags;
    for (ItemCollect* item : session().level->itemInScene)
        if (item->gameObject->tag == "Flag" && item->gameObject->activeInHierarchy()) flags.push_back(item);
    ASSERT_GE(flags.size(), 2u);
    for (size_t i = 0; i + 1 < flags.size(); ++i)
        car.OnTriggerEnter2D(*flags[i]->gameObject->GetComponent<Collider2D>());
    Frames(1);
    EXPECT_EQ(Marked(Mark::Flag).size(), 1u);
    EXPECT_TRUE(Marked(Mark::Parking).empty());
    car.OnTriggerEnter2D(*flags.back()->gameObject->GetComponent<Collider2D>());
    Frames(1);
    EXPECT_TRUE(Marked(Mark::Flag).empty());
    ASSERT_EQ(Marked(Mark::Parking).size(), 1u) << "marked once open";
    Vec2 parking{Marked(Mark::Parking)[0].first, Marked(Mark::Parking)[0].second};
    EXPECT_EQ(PixelAt(parking), Color::Hex(0x5fe07f));
}

// The picture after many frames of moving marks, each frame painting only where marks were and are,
// is the one painted whole from the roads for the same marks.
TEST_F(RadarTest, MovedMarksLeaveThePictureAsAWholeRepaintWould) {
    StartLevelOne();
    for (Vec2 dir : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) Drive(dir, 1.5f);
    session().joystick->movementStatus = false;
    Time::timeScale = 0;   // every mark holds still from here
    Frames(2);
    const ImagePtr kept = radar().picture();
    Tilemap& roads = *session().level->roadMap;
    Vec3Int cell;
    TilePtr tile;
    for (const auto& [at, t] : roads.Cells())
        if (t && !tile) cell = at, tile = t;
    ASSERT_NE(tile, nullptr);
    roads.SetTile(cell, tile);   // the same roads, a new version: painted whole again
    Frames(1);
    Time::timeScale = 1;
    ASSERT_NE(radar().picture(), kept) << "painted again from the roads";
    EXPECT_TRUE(radar().picture()->rgba == kept->rgba) << "the marks' old squares were not all wiped, or new ones not drawn";
}

TEST_F(RadarTest, TheSettingSwitchesItOff) {
    session().settings->choices.radar = false;
    StartLevelOne();
    Frames(1);
    EXPECT_FALSE(radar().map->gameObject->activeInHierarchy());
    session().settings->choices.radar = true;
    Frames(1);
    EXPECT_TRUE(radar().map->gameObject->activeInHierarchy());
}

}  // namespace
}  // namespace mr
