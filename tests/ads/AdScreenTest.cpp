// The built-in advertising service as its callers meet it: a placement is ready a moment after it
// is loaded and never while a show is on, the game holds still under a show and gets its own time
// scale back, and the service slot is cleared with the screen that holds it.
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdScreen.h"
#include "engine/scene/Scene.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mr {
namespace {

// Steps an AdScreen through time by hand and checks what it reports, shows and leaves behind. The
// fixture wires the overlay, close button, countdown and bar into the component, begins the scene
// and initializes the service, after which both placements are loading. The tests then move time
// on with Seconds, call Show or Click, and read the widgets, the time scale or the lines a Journal
// has gathered. The clock and the current service are static and outlive a test, so SetUp resets
// both and TearDown empties the slot again.
class AdScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        AdService::SetCurrent(nullptr);
        GameObject& ads = scene.CreateObject("Ads");
        service = &ads.AddComponent<AdScreen>();
        service->overlay = &scene.CreateObject("Overlay");
        service->closeButton = &service->overlay->AddChild("Close").AddComponent<UIButton>();
        service->countdownText = &service->overlay->AddChild("Countdown").AddComponent<UIText>();
        service->progressBar = &service->overlay->AddChild("Progress").AddComponent<UIImage>();
        // The widgets are assigned before the scene begins, so the component already has them when
        // it starts.
        scene.Begin();
        service->Initialize("game", true);
    }
    // GoogleTest calls TearDown before it destroys the fixture's members, so the slot is emptied
    // while the screen still exists.
    void TearDown() override { AdService::SetCurrent(nullptr); }

    // Steps whole frames of 1/60 s for about `seconds`.
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.1 s gives 6 frames, and 1.f / 60 gives
        // one even if the product falls just short of 1.
        for (int f = 0; f < int(seconds * 60 + 0.5f); ++f) {
            Time::Advance(1.f / 60);
            scene.Frame();
        }
    }

    Scene scene{"ads"};
    // Points at a component that the scene owns, so nothing here deletes it.
    AdScreen* service = nullptr;
};

// Writes down what the service tells, one line per call.
struct Journal : AdListener {
    std::vector<std::string> lines;
    void OnAdReady(const std::string& p) override { lines.push_back("ready " + p); }
    void OnAdError(const std::string&) override { lines.push_back("error"); }
    void OnAdStart(const std::string& p) override { lines.push_back("start " + p); }
    void OnAdFinish(const std::string& p, ShowResult r) override {
        // A result other than Finished or Skipped is written down as failed.
        lines.push_back("finish " + p + (r == ShowResult::Finished ? " finished" : r == ShowResult::Skipped ? " skipped" : " failed"));
    }
};

TEST_F(AdScreenTest, APlacementIsReadyAMomentAfterItsLoadAndNeverDuringAShow) {
    EXPECT_FALSE(service->IsReady(AdScreen::kInterstitial)) << "just loaded";
    EXPECT_FALSE(service->IsReady(AdScreen::kRewarded)) << "just loaded";
    // The extra 0.1 s is six frames of margin, so rounding to whole frames cannot leave the wait
    // just short.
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
    // Both ways of ending run on one service, so the second pass also needs the placement to have
    // loaded again after the first show.
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed after the skip time" : "played to the end");
        Seconds(service->readyDelay + 0.1f);
        // A scale other than 1 tells a restored value apart from one simply set to 1.
        Time::timeScale = 0.5f;
        service->Show(AdScreen::kInterstitial);
        ASSERT_TRUE(service->showing());
        EXPECT_EQ(Time::timeScale, 0);
        if (closed) {
            Seconds(service->skipAfterSeconds + 0.1f);
            service->closeButton->Click();
        } else {
            // The show reaches its end although the time scale is 0, so its own clock cannot
            // depend on scaled time.
            Seconds(service->interstitialSeconds + 0.1f);
        }
        EXPECT_FALSE(service->showing());
        EXPECT_EQ(Time::timeScale, 0.5f);
    }
}

TEST_F(AdScreenTest, TheOverlayCountsDownFillsItsBarAndOffersACloseAfterTheSkipTime) {
    Seconds(service->readyDelay + 0.1f);
    service->Show(AdScreen::kRewarded);   // six seconds; the close after two
    ASSERT_TRUE(service->overlay->activeSelf());
    EXPECT_EQ(service->countdownText->text, "6 s left");
    EXPECT_FLOAT_EQ(service->progressBar->fillAmount, 0);
    EXPECT_FALSE(service->closeButton->gameObject->activeSelf());
    Seconds(1.5f);
    // The countdown rounds up: 6 - 1.5 leaves 4.5, shown as 5. The bar shows the part played, 1.5
    // / 6 = 0.25.
    EXPECT_EQ(service->countdownText->text, "5 s left");
    EXPECT_NEAR(service->progressBar->fillAmount, 0.25f, 0.01f);
    EXPECT_FALSE(service->closeButton->gameObject->activeSelf());
    // Click is called directly on a button that is still hidden, so the refusal has to come from
    // the service and not from the button being out of sight.
    service->closeButton->Click();
    EXPECT_TRUE(service->showing()) << "a close before the skip time is refused";
    Seconds(1);
    EXPECT_EQ(service->countdownText->text, "4 s left");
    EXPECT_NEAR(service->progressBar->fillAmount, 2.5f / 6, 0.01f);
    EXPECT_TRUE(service->closeButton->gameObject->activeSelf());
    // Now 1.5 + 1 + 3.4 = 5.9 s have played, and the last 0.1 s still reads as 1. The next 0.2 s
    // passes the end.
    Seconds(3.4f);
    EXPECT_EQ(service->countdownText->text, "1 s left");
    EXPECT_TRUE(service->showing());
    Seconds(0.2f);
    EXPECT_FALSE(service->showing()) << "over after its six seconds";
    EXPECT_FALSE(service->overlay->activeSelf());
}

TEST_F(AdScreenTest, ListenersHearReadinessOnceAShowsStartAndItsEndInTheNextFrame) {
    Journal journal;
    service->AddListener(&journal);
    service->AddListener(&journal);   // added twice, told once
    Seconds(service->readyDelay + 0.1f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"ready Interstitial_Android", "ready Rewarded_Android"}));
    Seconds(1);
    EXPECT_EQ(journal.lines.size(), 2u) << "ready is told once per load";
    journal.lines.clear();
    service->Show(AdScreen::kInterstitial);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"start Interstitial_Android"}));
    EXPECT_FALSE(service->IsReady(AdScreen::kInterstitial)) << "used up";
    Seconds(service->interstitialSeconds);
    // The end of a show is told one frame after the show is over, so the finish line needs this
    // extra frame.
    Seconds(1.f / 60);
    EXPECT_EQ(journal.lines.back(), "finish Interstitial_Android finished");
    Seconds(service->readyDelay + 0.1f);
    EXPECT_EQ(journal.lines.back(), "ready Interstitial_Android") << "loaded again after the show";
    journal.lines.clear();

    // A show that cannot start still gives a full answer: the error within the call, and a failed
    // finish one frame later.
    service->Show("Banner_Android");   // never loaded
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"error"}));
    EXPECT_FALSE(service->showing());
    Seconds(1.f / 60);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"error", "finish Banner_Android failed"}));
    service->RemoveListener(&journal);
    service->Show(AdScreen::kRewarded);
    // Long enough for the whole rewarded show, so both its start and its finish would have been
    // added to the two lines already there.
    Seconds(service->rewardedSeconds + 0.5f);
    EXPECT_EQ(journal.lines.size(), 2u) << "a removed listener hears nothing";
}

TEST_F(AdScreenTest, TheServiceSlotIsClearedWithTheScreenThatHoldsItOnly) {
    ASSERT_EQ(AdService::current(), service);
    {
        // The inner scope destroys the second scene, and its screen with it, while the fixture's
        // screen is still alive.
        Scene other{"other"};
        other.CreateObject("Ads").AddComponent<AdScreen>();
        other.Begin();
    }
    EXPECT_EQ(AdService::current(), service) << "a second screen, gone, leaves the first in its place";
    auto own = std::make_unique<Scene>("own");
    // The slot is emptied by hand because the fixture's screen holds it; the new screen then takes
    // it when its scene begins.
    AdService::SetCurrent(nullptr);
    AdScreen& held = own->CreateObject("Ads").AddComponent<AdScreen>();
    own->Begin();
    ASSERT_EQ(AdService::current(), &held);
    // From here on the reference to the held screen dangles, so the last check compares the slot
    // with nullptr alone.
    own.reset();
    EXPECT_EQ(AdService::current(), nullptr) << "no service left pointing at a screen that is gone";
}

}  // namespace
}  // namespace mr
