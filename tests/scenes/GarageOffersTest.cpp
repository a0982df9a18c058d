// The garage's offers that cost tokens, in the real main scene: each shows at a glance
// whether the balance covers it, and a tap it cannot pay says how many tokens are missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cmath>

#include "engine/ui/UIImage.h"
#include "garage/GarageManager.h"
#include "engine/ui/UIText.h"
#include "save/CarRecords.h"
#include "save/PlayerWallet.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

// One row of the parameterized test. The price must equal what the game charges, because the test
// sets the balance to price - 50 and then to exactly price, and expects the offer to change its
// look between the two.
struct Offer {
    const char* name;
    std::vector<const char*> steps;   // taps in the garage that bring the offer up
    int price;                        // what it costs
    const char* button;               // the offer's button (its picture greys)
    const char* toldIn;               // where a refused tap is answered
};

class GarageOffersTest : public test::MainSceneWorld, public ::testing::WithParamInterface<Offer> {
protected:
    // Opens the garage with `tokens` and takes the steps to the offer.
    void OpenOffer(int tokens) {
        // Balance and tank are set before the garage opens, so its first display already reflects
        // them. The waits after each tap give the screen changes time to finish before the next
        // control is looked up.
        session().wallet->tokensCount = tokens;
        CarRecords& cars = *session().cars;
        cars.cars[0].fuelCount = cars.cars[0].maxCountFuel / 2;   // room for fuel
        ASSERT_TRUE(Tap("GarageButton"));
        Seconds(1.5f);
        for (const char* step : GetParam().steps) {
            ASSERT_TRUE(Tap(step)) << step;
            Seconds(1);
        }
    }
    // The shown object at `path` ("Name/child/…").
    GameObject* At(const std::string& path) {
        // Only the first name is searched for in the whole scene; the rest is followed as a path
        // from there. "BuyPanel/Body/Window/Shortfall" looks up BuyPanel, then
        // Body/Window/Shortfall beneath it. Several objects may share the first name, so inactive
        // matches are passed over and the last active one wins. The result is null when none is
        // shown.
        const size_t slash = path.find('/');
        GameObject* found = nullptr;
        for (GameObject* o : scene.FindAll(path.substr(0, slash))) {
            GameObject* at = slash == std::string::npos ? o : o->FindPath(path.substr(slash + 1));
            if (at && at->activeInHierarchy()) found = at;
        }
        return found;
    }
    Color Picture() {
        GameObject* button = At(GetParam().button);
        return button ? button->GetComponent<UIImage>()->color : Color::Clear();
    }
    // The placeholder matches no expected answer, so a hidden line fails the comparison with a
    // readable message instead of a null access.
    std::string Told() {
        GameObject* line = At(GetParam().toldIn);
        return line ? line->GetComponent<UIText>()->text : "(not shown)";
    }
};

// Being 50 short gives the same expected answer for every offer: the car is tried with 1150
// tokens, the fuel with 200 and the colour with 950.
TEST_P(GarageOffersTest, AnOfferTheBalanceCannotCoverLooksUnavailableAndATapSaysWhatIsMissing) {
    OpenOffer(GetParam().price - 50);
    const Color unavailable = Picture();
    GameObject* button = At(GetParam().button);
    ASSERT_NE(button, nullptr);
    // The press goes to the object found by path, which can be a child such as BuyCarButton/Body.
    // Press and release use the same pointer and point, so together they make one tap.
    Vec2 centre = button->GetComponent<RectTransform>()->ScreenCentre();
    scene.pointers().Press(0, centre);
    scene.pointers().Release(0, centre);
    Seconds(0.5f);
    EXPECT_EQ(Told(), "50 more tokens needed");
    EXPECT_EQ(session().wallet->tokensCount, GetParam().price - 50) << "nothing is taken";

    // The balance changes while the offer stays open, so its look has to follow the wallet without
    // the garage being reopened.
    session().wallet->tokensCount = GetParam().price;
    Seconds(3);
    EXPECT_NE(Picture(), unavailable) << "once the balance covers it, it looks like any other button";
}

// Car and colour refusals are read from the same BuyPanel line, the fuel's from its own panel. The
// last argument turns each offer's name into the test's suffix, so names may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Garage, GarageOffersTest,
    ::testing::Values(Offer{"Car", {"GarageRight"}, 1200, "BuyCarButton/Body", "BuyPanel/Body/Window/Shortfall"},
                      Offer{"Fuel", {"PlayCarButton"}, 250, "BuyFuelButton", "FuelPanel/Body/Window/FuelBalance"},
                      Offer{"Colour", {"CustomizeButton", "ColorRight"}, 1000, "CustomizeBuyButton",
                            "BuyPanel/Body/Window/Shortfall"}),
    [](const auto& info) { return std::string(info.param.name); });

using GarageBalanceTest = test::MainSceneWorld;

TEST_F(GarageBalanceTest, FuelTheBalanceCoversExactlyIsBoughtByATap) {
    session().wallet->tokensCount = 250;   // the fuel's price
    CarRecords& cars = *session().cars;
    cars.cars[0].fuelCount = cars.cars[0].maxCountFuel / 2;
    ASSERT_TRUE(Tap("GarageButton"));
    Seconds(1.5f);
    ASSERT_TRUE(Tap("PlayCarButton"));
    Seconds(1);
    ASSERT_TRUE(Tap("BuyFuelButton"));
    EXPECT_EQ(session().wallet->tokensCount, 0);
    // One purchase adds a quarter of the tank: from 0.5 to 0.75 of the maximum.
    EXPECT_FLOAT_EQ(cars.cars[0].fuelCount, cars.cars[0].maxCountFuel * 0.75f);
}

TEST_F(GarageBalanceTest, TheGarageShowsTheBalanceBesideACarForSaleAndTheFuelOnOffer) {
    session().wallet->tokensCount = 321;
    ASSERT_TRUE(Tap("GarageButton"));
    Seconds(1.5f);
    ASSERT_TRUE(Tap("GarageRight"));
    Seconds(1);
    // The balance line is a child of the buy button, so it is reached through it. 321 tokens is
    // below the 1200 the car costs above, so the line must show even when the car is out of reach.
    GameObject* balance = scene.Find("BuyCarButton")->FindPath("Body/Balance");
    ASSERT_TRUE(balance && balance->activeInHierarchy());
    EXPECT_EQ(balance->GetComponent<UIText>()->text, "You have 321 tokens");
}

TEST_F(GarageBalanceTest, TheCostShowsOnlyWhileCustomizingAndTheGaugeGivesWayToTheWindow) {
    // Price is looked up beneath PriceOverlay, the other names directly in the scene. An object
    // that is not found counts as not shown.
    auto shown = [this](const char* name) {
        GameObject* o = std::string(name) == "Price" ? scene.Find("PriceOverlay")->FindPath("Price") : scene.Find(name);
        return o && o->activeInHierarchy();
    };
    ASSERT_TRUE(Tap("GarageButton"));
    Seconds(1.5f);
    EXPECT_FALSE(shown("Price")) << "no cost for the owned car";
    EXPECT_TRUE(shown("FuelGauge"));
    EXPECT_TRUE(shown("FuelText"));
    ASSERT_TRUE(Tap("CustomizeButton"));
    Seconds(1);
    EXPECT_TRUE(shown("Price"));
    EXPECT_FALSE(shown("FuelGauge")) << "the window stands where the gauge is";
    EXPECT_FALSE(shown("FuelText"));
    // Closing the window must undo both changes, so the three checks from before it opened are
    // repeated afterwards.
    ASSERT_TRUE(Tap("CustomizeCloseButton"));
    Seconds(1.5f);
    EXPECT_FALSE(shown("Price"));
    EXPECT_TRUE(shown("FuelGauge"));
    EXPECT_TRUE(shown("FuelText"));
}

TEST_F(GarageBalanceTest, TheNeedleFollowsTheTankAfterTheGarageWasLeftAndTheProgressReset) {
    CarRecords& cars = *session().cars;
    cars.cars[0].fuelCount = cars.cars[0].maxCountFuel / 2;
    GarageManager& garage = *session().garage;
    // std::remainder brings the angle into -180 to 180, so a reading of 280 becomes -80 and 200
    // becomes -160. Without it the same needle position could be reported as either number.
    auto needle = [&garage] { return std::remainder(garage.fuelArrow->transform.eulerAngles().z, 360.f); };
    ASSERT_TRUE(Tap("GarageButton"));
    Seconds(2);
    EXPECT_NEAR(needle(), -80, 1) << "half a tank";
    // The reset happens in the settings, with the garage left at half a tank. On the way back in,
    // the needle must move from -80 to -160 rather than keep its earlier angle.
    ASSERT_TRUE(Tap("GarageBackButton"));
    Seconds(1.5f);
    ASSERT_TRUE(Tap("SettingsButton"));
    Seconds(1.5f);
    ASSERT_TRUE(Tap("ResetProgressButton"));
    Seconds(0.5f);
    ASSERT_TRUE(Tap("ResetConfirmButton"));
    Seconds(0.5f);
    ASSERT_TRUE(Tap("SettingsBackButton"));
    Seconds(1.5f);
    ASSERT_TRUE(Tap("GarageButton"));
    Seconds(2);
    EXPECT_EQ(scene.Find("FuelText")->GetComponent<UIText>()->text, "100%");
    EXPECT_NEAR(needle(), -160, 1) << "the needle shows the full tank its text reads";
}

// With a full tank, fuel would add nothing: the offer looks unavailable however rich the player is, and a
// tap says why and takes nothing.
TEST_F(GarageBalanceTest, FuelForAFullTankLooksUnavailableAndATapSaysTheTankIsFull) {
    // 1000 tokens is four times the fuel's price, so only the full tank can be the reason for the
    // refusal.
    session().wallet->tokensCount = 1000;
    CarRecords& cars = *session().cars;
    cars.cars[0].fuelCount = cars.cars[0].maxCountFuel;
    ASSERT_TRUE(Tap("GarageButton"));
    Seconds(1.5f);
    ASSERT_TRUE(Tap("PlayCarButton"));
    Seconds(1);
    UIImage& offer = *scene.Find("BuyFuelButton")->GetComponent<UIImage>();
    // A copy of the colour is kept, while offer stays a reference to the live image, so the later
    // comparison sets the present look against this one.
    const Color full = offer.color;
    ASSERT_TRUE(Tap("BuyFuelButton"));
    Seconds(0.5f);
    EXPECT_EQ(scene.Find("FuelBalance")->GetComponent<UIText>()->text, "The tank is full");
    EXPECT_EQ(session().wallet->tokensCount, 1000) << "nothing is taken";
    // Making room directly in the record, with the panel still open, shows that the offer follows
    // the tank as well as the balance. The second tap then pays: 1000 - 250 leaves 750.
    cars.cars[0].fuelCount = cars.cars[0].maxCountFuel / 2;
    Seconds(0.5f);
    EXPECT_NE(offer.color, full) << "with room in the tank the offer looks like any other";
    ASSERT_TRUE(Tap("BuyFuelButton"));
    EXPECT_EQ(session().wallet->tokensCount, 750);
}

}  // namespace
}  // namespace mr
