// The built-in advertising service as its callers meet it: a placement is ready a moment after it
// is loaded and never while a show is on, the game holds still under a show and gets its own time
// scale back, and the service slot is cleared with the screen that holds it.
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdScreen.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/UIButton.h"

namespace mr {
namespace {

class AdScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        AdService::SetCurrent(nullptr);
        GameObject& ads = scene.CreateObject("Ads");
        service = &ads.AddComponent<AdScreen>();
        service->overlay = &scene.CreateObject("Overlay");
        service->closeButton = &service->overlay->AddChild("Close").AddComponent<UIButton>();
        scene.Begin();
        service->Initialize("game", true);
    }
    void TearDown() override { AdService::SetCurrent(nullptr); }

    // Steps whole frames of 1/60 s for about `seconds`.
    void Seconds(float seconds) {
        for (int f = 0; f < int(seconds * 60 + 0.5f); ++f) {
            Time::Advance(1.f / 60);
            scene.Frame();
        }
    }

    Scene scene{"ads"};
    AdScreen* service = nullptr;
};

TEST_F(AdScreenTest, APlacementIsReadyAMomentAfterItsLoadAndNeverDuringAShow) {
    EXPECT_FALSE(service->IsReady(AdScreen::kInterstitial)) << "just loaded";
    EXPECT_FALSE(service->IsReady(AdScreen::kRewarded)) << "just loaded";
    Seconds(service->readyDelay + 0.1f);
    EXPECT_TRUE(service->IsReady(AdScreen::kInterstitial));
    EXPECT_TRUE(service->IsReady(AdScreen::kRewarded));
    EXPECT_FALSE(service->IsReady("Banner_Android")) << "never loaded";
    service->Show(AdScreen::kRewarded);
    ASSERT_TRUE(service->showing());
    EXPECT_FALSE(service->IsReady(AdScreen::kInterstitial)) << "another placement while one plays";
    EXPECT_FALSE(service->IsReady(AdScreen::kRewarded));
}

TEST_F(AdScreenTest, TheGameHoldsStillUnderAShowAndGetsItsTimeScaleBack) {
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed after the skip time" : "played to the end");
        Seconds(service->readyDelay + 0.1f);
        Time::timeScale = 0.5f;
        service->Show(AdScreen::kInterstitial);
        ASSERT_TRUE(service->showing());
        EXPECT_EQ(Time::timeScale, 0);
        if (closed) {
            Seconds(service->skipAfterSeconds + 0.1f);
            service->closeButton->Click();
        } else {
            Seconds(service->interstitialSeconds + 0.1f);
        }
        EXPECT_FALSE(service->showing());
        EXPECT_EQ(Time::timeScale, 0.5f);
    }
}

TEST_F(AdScreenTest, TheServiceSlotIsClearedWithTheScreenThatHoldsItOnly) {
    ASSERT_EQ(AdService::current(), service);
    {
        Scene other{"other"};
        other.CreateObject("Ads").AddComponent<AdScreen>();
        other.Begin();
    }
    EXPECT_EQ(AdService::current(), service) << "a second screen, gone, leaves the first in its place";
    auto own = std::make_unique<Scene>("own");
    AdService::SetCurrent(nullptr);
    AdScreen& held = own->CreateObject("Ads").AddComponent<AdScreen>();
    own->Begin();
    ASSERT_EQ(AdService::current(), &held);
    own.reset();
    EXPECT_EQ(AdService::current(), nullptr) << "no service left pointing at a screen that is gone";
}

}  // namespace
}  // namespace mr
