// Every text the screens, panels, questions and overlays show, in the real main scene, stands
// out from what is drawn behind it by a contrast of at least 4.5:1. What lies behind a text is
// taken from the colours drawn: the pictures of the objects that hold it, from the nearest
// opaque one up, each sprite by the mean of its middle, over the screen's background.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/draw/Image.h"
#include "engine/platform/Time.h"
#include "engine/scene/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "level/ItemCollect.h"
#include "level/LevelHelper.h"
#include "play/EnemyMotion.h"
#include "save/CarRecords.h"
#include "save/LevelProgress.h"
#include "save/PlayerWallet.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

double Linear(float c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }
double Contrast(Color a, Color b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
Color Over(Color top, Color below) {
    const float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

// The colour an image draws in the middle of its rectangle: its tint times the mean of the sprite's middle.
Color Drawn(const UIImage& image) {
    Color c = image.color;
    const Image* sprite = image.sprite.get();
    if (!sprite || sprite->width == 0) return c;
    double r = 0, g = 0, b = 0, a = 0;
    int n = 0;
    for (int y = sprite->height / 4; y < sprite->height * 3 / 4; ++y)
        for (int x = sprite->width / 4; x < sprite->width * 3 / 4; ++x) {
            const uint8_t* p = sprite->At(x, y);
            r += p[0], g += p[1], b += p[2], a += p[3], ++n;
        }
    if (n == 0) return c;
    return {float(c.r * r / n / 255), float(c.g * g / n / 255), float(c.b * b / n / 255), float(c.a * a / n / 255)};
}

void Collect(GameObject& o, std::vector<GameObject*>& all) {
    all.push_back(&o);
    for (const auto& child : o.Children()) Collect(*child, all);
}

class TextContrastTest : public test::MainSceneWorld {
protected:
    // The colour behind `text`: the images of its holders composed from the nearest opaque one down.
    Color Behind(GameObject& text) {
        std::vector<Color> layers;
        for (GameObject* o = &text; o; o = o->parent) {
            if (GameObject* back = o->Find("Background"); back && back->parent == o && back->activeInHierarchy())
                if (const UIImage* image = back->GetComponent<UIImage>()) layers.push_back(Drawn(*image));
            if (const UIImage* image = o->GetComponent<UIImage>(); image) {
                Color c = Drawn(*image);
                if (const CanvasGroup* group = o->GetComponentInParent<CanvasGroup>()) c.a *= group->alpha;
                layers.push_back(c);
            }
            if (!layers.empty() && layers.back().a >= 0.999f) break;
        }
        Color shown = scene.Find("Main Camera")->GetComponent<Camera>()->background;
        for (auto it = layers.rbegin(); it != layers.rend(); ++it) shown = Over(*it, shown);
        return shown;
    }
    // Every shown text that says something, with its contrast against what is behind it.
    void ExpectReadable(const std::string& where) {
        std::vector<GameObject*> all;
        for (const auto& root : scene.Roots()) Collect(*root, all);
        for (GameObject* o : all) {
            const UIText* text = o->GetComponent<UIText>();
            if (!text || text->text.empty() || !o->activeInHierarchy() || text->color.a < 0.5f) continue;
            if (const CanvasGroup* group = o->GetComponentInParent<CanvasGroup>(); group && group->alpha < 0.99f) continue;
            const double contrast = Contrast(text->color, Behind(*o));
            EXPECT_GE(contrast, 4.5) << where << ": \"" << text->text << "\" (" << o->name << ")";
        }
    }
};

TEST_F(TextContrastTest, EveryTextOnTheMenuScreensTheCountersAndThePauseStandsOut) {
    session().progress->statusLevelComply[0] = true;   // a done level, an open one and locked ones
    session().wallet->tokensCount = 300;
    struct Step { const char* tap; const char* where; };
    const Step steps[] = {
        {nullptr, "main menu"},        {"HowToPlayButton", "how to play"}, {"HowToPlayBackButton", "main menu"},
        {"SettingsButton", "settings"}, {"SettingsBackButton", "main menu"}, {"PlayButton", "level list"},
        {"LevelSelectBackButton", "main menu"}, {"GarageButton", "garage"}, {"GarageRight", "a car for sale"},
        {"GarageLeft", "garage"},      {"PlayCarButton", "fuel panel"},     {"FuelPanelCloseButton", "garage"},
        {"CustomizeButton", "customization"}, {"CustomizeCloseButton", "garage"}, {"GarageBackButton", "main menu"},
    };
    for (const Step& s : steps) {
        if (s.tap) {
            ASSERT_TRUE(Tap(s.tap)) << s.tap;
        }
        Seconds(1.5f);
        ExpectReadable(s.where);
    }
    ASSERT_TRUE(Tap("PlayButton"));
    Seconds(1.5f);
    CarRecords& cars = *session().cars;
    const float tank = cars.cars[0].fuelCount;
    cars.cars[0].fuelCount = 0;
    ASSERT_TRUE(Tap("Level1"));
    Seconds(1);
    ExpectReadable("the empty tank's question");
    cars.cars[0].fuelCount = tank;
    ASSERT_TRUE(Tap("EmptyTankBackButton"));
    Seconds(1);
    ASSERT_TRUE(Tap("Level1"));
    Seconds(2);
    ExpectReadable("level");
    ASSERT_TRUE(Tap("PauseButton"));
    Seconds(1);
    ExpectReadable("pause");
}

// The garage's question before a purchase, for a car and for a customization, paid or refused.
TEST_F(TextContrastTest, EveryTextOfTheGaragesBuyQuestionStandsOut) {
    struct Step { int tokens; const char* taps[3]; const char* where; };
    const Step steps[] = {
        {5000, {"GarageButton", "GarageRight", "BuyCarButton"}, "buying a car"},
        {0, {"BuyPanelCloseButton", "BuyCarButton", nullptr}, "a car too dear"},
        {5000, {"BuyPanelCloseButton", "GarageLeft", "CustomizeButton"}, "customization"},
        {5000, {"ColorRight", "CustomizeBuyButton", nullptr}, "buying a colour"},
        {0, {"BuyPanelCloseButton", "CustomizeBuyButton", nullptr}, "a colour too dear"},
    };
    for (const Step& s : steps) {
        session().wallet->tokensCount = s.tokens;
        for (const char* tap : s.taps)
            if (tap) {
                ASSERT_TRUE(Tap(tap)) << s.where << ": " << tap;
                Seconds(1.5f);
            }
        ExpectReadable(s.where);
    }
}

// The level list's answers to refused taps; in a level: a hint counting down and waiting, a won level's
// panel, the panels of a lost run, an advertisement's overlay and a crash.
TEST_F(TextContrastTest, EveryTextOfTheRefusalsHintsPanelsAndTheAdvertisementStandsOut) {
    PlayerWallet& wallet = *session().wallet;
    const float tank = session().cars->cars[0].fuelCount;
    ASSERT_TRUE(Tap("PlayButton"));
    Seconds(1.5f);
    wallet.livesCount = 0;
    ASSERT_TRUE(Tap("Level1"));
    Seconds(0.5f);
    ExpectReadable("no lives left to start");
    wallet.livesCount = 5;
    ASSERT_TRUE(Tap("Level3"));
    Seconds(0.5f);
    ExpectReadable("a locked level");
    ASSERT_TRUE(Tap("Level1"));
    Seconds(2);
    LevelManager& run = *session().level;
    for (ItemCollect* item : run.itemInScene)
        if (item && item->gameObject->tag == "Flag" && item->gameObject->activeInHierarchy()) {
            item->gameObject->transform.SetPosition(run.levelHelper->carPlayer->transform.position());
            break;
        }
    Seconds(1.5f);
    ASSERT_EQ(Time::timeScale, 0.f) << "the flag's hint holds the game";
    ExpectReadable("a hint counting down");
    Seconds(5);
    ExpectReadable("a hint waiting");
    ASSERT_TRUE(Tap("TutorialContinueButton"));
    Seconds(1);
    run.countPoints = 450;
    run.ChangeStatus(StatusCurrentLevel::win);
    Seconds(5);
    ExpectReadable("the win panel");
    ASSERT_TRUE(Tap("NextLevelButton"));
    Seconds(3);
    ASSERT_EQ(run.statusCurrentLevel, StatusCurrentLevel::process);
    run.timeCount = 0.01f;
    Seconds(1.5f);
    ExpectReadable("time is up");
    wallet.tokensCount = 5000;
    Seconds(0.5f);
    ExpectReadable("time is up, a continue paid");
    ASSERT_TRUE(Tap("MoreTimeAdButton"));
    Seconds(1);
    ExpectReadable("an advertisement");
    Seconds(1.5f);
    ExpectReadable("an advertisement that may be closed");
    Seconds(5);
    ASSERT_EQ(run.statusCurrentLevel, StatusCurrentLevel::process);
    run.fuelCount = 0.01f;
    Seconds(1.5f);
    ExpectReadable("out of fuel");
    ASSERT_TRUE(Tap("GameOverMenuButton"));
    Seconds(2);
    session().cars->cars[0].fuelCount = tank;   // no question before the start
    ASSERT_TRUE(Tap("Level1"));
    Seconds(3);
    ASSERT_EQ(run.statusCurrentLevel, StatusCurrentLevel::process);
    wallet.livesCount = 1;
    LevelHelper& level = *run.levelHelper;
    ASSERT_FALSE(level.enemyMotions.empty());
    level.enemyMotions[0]->gameObject->transform.SetPosition(level.carPlayer->transform.position());
    Frames(2);
    ExpectReadable("a crash");
    Seconds(1.5f);
    ExpectReadable("no lives left");
}

}  // namespace
}  // namespace mr
