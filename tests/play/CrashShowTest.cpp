// A crash shown on the car: it shakes and flashes for a moment with the notice
// up, and is left exactly as it was, also when the screen is left mid-show.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Time.h"
#include "play/CrashShow.h"
#include "support/RuntimeReset.h"
#include "support/TempDir.h"

namespace mr {
namespace {

// Runs crash shows on a small car in a scene of its own and checks what they change and what they
// put back. SetUp builds the car with one shown and one hidden picture, plus a notice that starts
// switched off, and Step moves the clock and the scene together, a sixtieth of a second per frame.
// The tests let a show run out, cut it short by leaving the screen or by a second crash, and
// repaint the car between two shows.
class CrashShowTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(test::ResetRuntime(data.path));
        GameObject& screen = scene.CreateObject("Screen");
        show = &screen.AddComponent<CrashShow>();
        notice = &screen.AddChild("Notice");
        notice->SetActive(false);
        show->notice = notice;
        car = &scene.CreateObject("Car");
        car->transform.SetPosition(start);
        body = &car->AddChild("Body").AddComponent<SpriteRenderer>();
        body->color = blue;
        GameObject& hidden = car->AddChild("OtherModel");
        hiddenPicture = &hidden.AddComponent<SpriteRenderer>();
        hidden.SetActive(false);
        scene.Begin();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Time::Advance(1.f / 60);
            scene.Frame();
        }
    }

    test::TempDir data;
    Scene scene{"crash"};
    CrashShow* show = nullptr;
    GameObject* notice = nullptr;
    GameObject* car = nullptr;
    SpriteRenderer* body = nullptr;
    SpriteRenderer* hiddenPicture = nullptr;
    const Vec3 start{4, 7, 0};
    const Color blue = Color::Hex(0x3050c0);
};

TEST_F(CrashShowTest, ShakesAndFlashesTheShownCarForItsTimeThenLeavesItAsItWas) {
    int followed = 0;
    show->Show(*car, [&followed] { ++followed; });
    EXPECT_TRUE(notice->activeSelf());
    float farthest = 0;
    int flashed = 0, frames = 0;
    // The limit of 600 frames, ten seconds, turns a show that never ends into a failed check
    // instead of a hang.
    while (show->showing() && frames < 600) {
        Step();
        ++frames;
        farthest = std::max(farthest, (car->transform.position() - start).xy().Magnitude());
        flashed += !(body->color == blue);
        EXPECT_EQ(hiddenPicture->color, Color::White()) << "a hidden model is not touched";
    }
    // Frames are turned into seconds; two frames of slack cover where the first and last ones
    // fall.
    EXPECT_NEAR(frames / 60.f, CrashShow::kSeconds, 2 / 60.f);
    EXPECT_GT(farthest, 0.02f) << "the car shakes";
    EXPECT_LT(farthest, 0.2f) << "and stays on its cell";
    EXPECT_GT(flashed, 10) << "the car flashes";
    EXPECT_LT(flashed, frames) << "on and off";
    EXPECT_EQ(car->transform.position(), start);
    EXPECT_EQ(body->color, blue);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(followed, 1) << "what follows the show runs once, at its end";
}

TEST_F(CrashShowTest, LeavingTheScreenMidShowOrCrashingAgainLeavesTheCarAsItWas) {
    struct Case { const char* name; void (*interrupt)(CrashShowTest&); };
    const Case cases[] = {
        {"screen left", [](CrashShowTest& t) { t.show->gameObject->SetActive(false); }},
        {"crash again", [](CrashShowTest& t) { t.show->Show(*t.car); }},
    };
    for (const Case& c : cases) {
        // The first case leaves the screen switched off, and the second needs it running.
        show->gameObject->SetActive(true);
        bool followed = false;
        show->Show(*car, [&followed] { followed = true; });
        Step(9);
        ASSERT_TRUE(show->showing()) << c.name;
        c.interrupt(*this);
        // Longer than a whole show: the second crash's show has time to end, and the one cut off
        // by leaving the screen would give itself away if it went on.
        Step(int(CrashShow::kSeconds * 60) + 2);
        EXPECT_FALSE(show->showing()) << c.name;
        EXPECT_EQ(car->transform.position(), start) << c.name;
        EXPECT_EQ(body->color, blue) << c.name;
        EXPECT_FALSE(notice->activeSelf()) << c.name;
        // The second crash passes no callback, so only the interrupted show could set this flag.
        EXPECT_FALSE(followed) << c.name << ": a show cut short is not followed";
    }
}

TEST_F(CrashShowTest, EveryShownPictureFlashesAndComesBackMidFlashAndAfterARepaint) {
    SpriteRenderer& wheels = car->AddChild("Wheels").AddComponent<SpriteRenderer>();
    const Color grey = Color::Hex(0x404040);
    wheels.color = grey;
    show->Show(*car);
    // The show may begin with the car's own colour, so frames are stepped until the first change,
    // for one second at most.
    for (int frames = 0; body->color == blue && frames < 60; ++frames) Step();
    ASSERT_FALSE(body->color == blue) << "a red frame comes";
    EXPECT_EQ(wheels.color, body->color) << "every shown picture flashes together";
    show->gameObject->SetActive(false);   // the screen is left on a red frame
    // Checked with no frame in between: switching the object off must itself restore the colours.
    EXPECT_EQ(body->color, blue);
    EXPECT_EQ(wheels.color, grey);

    show->gameObject->SetActive(true);
    const Color green = Color::Hex(0x30c050);
    body->color = green;   // the car repainted in the garage before its next crash
    show->Show(*car);
    Step(int(CrashShow::kSeconds * 60) + 2);
    EXPECT_FALSE(show->showing());
    // Green, not the blue of the first show, must return, so the colours to restore have to be
    // taken afresh at each new show.
    EXPECT_EQ(body->color, green) << "the last crash's colours are not put back";
    EXPECT_EQ(wheels.color, grey);
}

}  // namespace
}  // namespace mr
