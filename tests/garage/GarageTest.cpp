// The garage: carousel steps and their guards, drags, the fuel gauge, hearts, buying cars and fuel.
#include <algorithm>
#include <cmath>

#include "GarageFixture.h"

namespace mr::test {
namespace {

// Each test starts from the fixture's opened garage: car 0 at the centre, cars 0 and 2 owned, full
// tanks, three lives of five. The tests call the managers directly, as buttons and drags would,
// and then read the result. Targets, texts and tokens are checked right after the call, while
// animator states, the carousel and the needle need frames, so Step has to come before those
// checks.
class GarageTest : public GarageFixture {};

TEST_F(GarageTest, MeasuresTheCarouselAndFindsTheCentredCar) {
    EXPECT_EQ(garage->maxCountSwipe, carObjects);
    EXPECT_EQ(garage->distanceXScroll, spacing);
    EXPECT_EQ(custom->currentCarIndex, 0);
    EXPECT_EQ(custom->countCustomizeColor, variants);
    EXPECT_TRUE(garage->playThisCar->IsInState("Open"));
    EXPECT_TRUE(custom->customButton->IsInState("Open"));
    EXPECT_FALSE(custom->buyCar->IsInState("Open"));
}

TEST_F(GarageTest, TheButtonsFollowTheCentredCar) {
    // The order makes ownership change at each stop (no, yes, no, yes), so the three buttons have
    // to switch every time. The last entry goes back from car 3 to car 0 and covers steps to the
    // left.
    for (int index : {1, 2, 3, 0}) {   // cars 0 and 2 are owned
        SCOPED_TRACE(index);
        CentreCar(index);
        Step(1);
        const bool owned = Car(index).statusCar;
        EXPECT_EQ(custom->customButton->IsInState("Open"), owned);
        EXPECT_EQ(garage->playThisCar->IsInState("Open"), owned);
        EXPECT_EQ(custom->buyCar->IsInState("Open"), !owned);
    }
}

TEST_F(GarageTest, ArrowStepsMoveOneCarAtATimeWithinTheGuards) {
    struct Case {
        const char* what;
        int from;                  // centred car before the step
        bool right;                // RightScroll or LeftScroll
        bool moving;               // the carousel is still moving
        bool buyPanelOpen;         // the car buy panel is open
        int expected;              // centred index after the step
    };
    const Case cases[] = {
        {"next car", 0, true, false, false, 1},
        {"previous car", 2, false, false, false, 1},
        {"before the first car", 0, false, false, false, 0},
        {"past the last car", carObjects - 1, true, false, false, carObjects - 1},
        {"while moving", 1, true, true, false, 1},
        {"while the buy panel is open", 1, true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CentreCar(c.from);
        // The guard is set by hand while the carousel really rests, so a refusal can only come
        // from the flag.
        garage->nextMove = !c.moving;
        garage->statusBuyButton = c.buyPanelOpen ? StatusBuyButton::buyTokensBuyCar : StatusBuyButton::none;
        const Vec3 targetBefore = garage->target;
        c.right ? garage->RightScroll() : garage->LeftScroll();
        EXPECT_EQ(garage->currentCountSwipe, c.expected);
        // A refused step must leave the old target untouched. An accepted one moves the carousel
        // against the car's position: car 1 stands at x 5, so the target becomes -5.
        const float expectedX = c.expected == c.from ? targetBefore.x : -spacing * float(c.expected);
        EXPECT_FLOAT_EQ(garage->target.x, expectedX);
        // Both guards are released before the next case, because CentreCar repeats its step until
        // the index matches and would loop for ever on steps that are refused.
        garage->nextMove = true;
        garage->statusBuyButton = StatusBuyButton::none;
        Step(40);
        EXPECT_EQ(custom->currentCarIndex, c.expected);   // the centre marker found the car that came to rest
    }
}

TEST_F(GarageTest, OnlyTheGaragesCarsCountAtTheCentre) {
    CentreCar(2);
    // The stray object is given no position, like the centre marker, so their colliders overlap
    // and the marker has to tell it from a garage car.
    GameObject& stray = scene.CreateObject("LevelItem");
    stray.AddComponent<Collider2D>(Collider2D::Box({1, 1}));
    Step(2);
    EXPECT_EQ(custom->currentCarIndex, 2);
    EXPECT_EQ(custom->currentCarIndexInMenu->currentCarObj, cars[2]);
    EXPECT_EQ(custom->countCustomizeColor, variants);
}

TEST_F(GarageTest, TheCentreReadsTheColourTheCarShows) {
    // Only the car object changes here, not its record, so the index 2 expected below can come
    // only from the variant that is shown.
    cars[2]->GetChild(0)->SetActive(false);
    cars[2]->GetChild(2)->SetActive(true);
    CentreCar(2);
    EXPECT_EQ(custom->currentIndexColor, 2);
    CentreCar(0);
    EXPECT_EQ(custom->currentIndexColor, 0);
}

TEST_F(GarageTest, TheFuelGaugeFollowsTheCarouselAndTheOpening) {
    Car(1).fuelCount = 50;
    garage->RightScroll();
    // No frame has passed since the step, so the gauge must take the new car's fuel when the step
    // is accepted and not when the car arrives.
    EXPECT_EQ(garage->fuelCountCurrentCar->text, "50%") << "a step right";
    // The carousel has to come to rest first, or the step back would be refused.
    Step(40);
    garage->LeftScroll();
    EXPECT_EQ(garage->fuelCountCurrentCar->text, "100%") << "a step left";
    Step(40);
    Car(0).fuelCount = 25;
    garage->OpenGarage();
    EXPECT_EQ(garage->fuelCountCurrentCar->text, "25%") << "opening";
}

TEST_F(GarageTest, TheCarouselTravelsAtItsSpeedAndRestsOneFrameAfterArriving) {
    garage->RightScroll();
    Step(1);
    EXPECT_FALSE(garage->nextMove);
    // The speed is 20 units a second, so one frame of 1/60 s covers a third of a unit.
    EXPECT_NEAR(carousel->transform.position().x, -20.f / 60, 1e-4f);
    garage->RightScroll();   // refused while moving
    EXPECT_EQ(garage->currentCountSwipe, 1);
    Step(14);   // 15 frames of 1/3 unit reach -5
    EXPECT_FLOAT_EQ(carousel->transform.position().x, -spacing);
    EXPECT_FALSE(garage->nextMove);
    // Arrival falls in frame 15 and nextMove returns in frame 16. The 40 frames that CentreCar
    // gives each step therefore leave ample room.
    Step(1);
    EXPECT_TRUE(garage->nextMove);
    EXPECT_FALSE(custom->scrollStatus);   // at rest the customized car may slide
}

TEST_F(GarageTest, OnlyMainlyHorizontalDragsStepTheCarousel) {
    struct Case {
        Vec2 delta;
        int expected;
    };
    // The horizontal part must be strictly larger than the vertical one: the even drags of 20 by
    // 20 do nothing. A positive x leads to the next car.
    const Case cases[] = {{{40, 3}, 2}, {{-40, 3}, 0}, {{3, 40}, 1}, {{-3, -40}, 1}, {{20, 20}, 1}, {{-20, 20}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.delta.x) + ", " + std::to_string(c.delta.y));
        // Car 1 has neighbours on both sides, so a drag without effect cannot be blamed on the end
        // of the carousel.
        CentreCar(1);
        PointerEventData drag;
        drag.delta = c.delta;
        garage->OnBeginDrag(drag);
        EXPECT_EQ(garage->currentCountSwipe, c.expected);
        Step(40);
    }
}

TEST_F(GarageTest, TheFuelGaugeShowsTheCentredCarsTank) {
    struct Case {
        float fuel;
        float angle;
        const char* text;
    };
    // The needle turns -1.6 degrees for each percent, so 62.5 gives -100. The text drops the
    // fraction and reads 62%.
    const Case cases[] = {{50, -80, "50%"}, {12.5f, -20, "12%"}, {0, 0, "0%"}, {100, -160, "100%"}, {62.5f, -100, "62%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Car(0).fuelCount = c.fuel;
        garage->AllStatusForCurrentCar();
        EXPECT_FLOAT_EQ(garage->targetRotateArrow, c.angle);
        EXPECT_EQ(garage->fuelCountCurrentCar->text, c.text);
        Step(60);   // the needle turns at 180 degrees a second
        const float at = garage->fuelArrow->transform.eulerAngles().z;
        // The remainder folds whole turns away, so a needle read as 280 degrees matches an
        // expected -80.
        EXPECT_NEAR(std::remainder(at - c.angle, 360.f), 0, 1e-3f);
    }
}

TEST_F(GarageTest, TheNeedleTurnsAtMostHalfATurnPerSecond) {
    Car(0).fuelCount = 0;
    garage->AllStatusForCurrentCar();
    // The tank was full at the opening, so this second brings the needle back to 0 before the
    // timed turn begins.
    Step(60);
    Car(0).fuelCount = 100;
    garage->AllStatusForCurrentCar();
    Step(30);
    // Half a second at 180 degrees a second is 90 degrees. The needle is at -90 on its way to
    // -160, and adding 90 must give zero.
    EXPECT_NEAR(std::remainder(garage->fuelArrow->transform.eulerAngles().z + 90, 360.f), 0, 1e-2f);
}

TEST_F(GarageTest, HeartsShowTheCapacityAndTheLivesLeft) {
    garage->OpenGarage();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // With room for five lives the sixth slot is hidden, and with three lives left the slots
        // from index 3 on show as empty.
        EXPECT_EQ(hearts[i].heart->activeSelf(), i < 5);
        EXPECT_EQ(hearts[i].empty->activeSelf(), i >= 3);
    }
    wallet->ChangeLives('-', 1);
    EXPECT_TRUE(hearts[2].empty->activeSelf());
    garage->OpenGarage();   // opening again subscribes once
    EXPECT_EQ(bus->CheckCountLivesEvent.size(), 1u);
    garage->ExitFromTheGarage();
    // This raises the lives from 2 to 4, which would fill slot 3 if the garage were still
    // subscribed.
    wallet->ChangeLives('+', 2);
    EXPECT_TRUE(hearts[3].empty->activeSelf());   // no longer redrawn
}

TEST_F(GarageTest, BuyingFuelTakes250TokensForAQuarterTank) {
    struct Case {
        const char* what;
        float fuel;
        int tokens;
        float fuelAfter;
        int tokensAfter;
        float tank = 100;
    };
    // A purchase adds 25 and stops at the tank's size: 80 becomes 100 for the full 250 tokens.
    const Case cases[] = {
        {"exactly 250 tokens at 80 %", 80, 250, 100, 0},
        {"a quarter from empty", 0, 600, 25, 350},
        {"249 tokens", 80, 249, 80, 249},
        {"a full tank", 100, 1000, 100, 1000},
        {"no tank and fuel below zero: nothing to buy", -10, 1000, -10, 1000, 0},
        {"fuel above the tank: buying would lower it", 120, 1000, 120, 1000, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Car(0).fuelCount = c.fuel;
        Car(0).maxCountFuel = c.tank;
        wallet->tokensCount = c.tokens;
        // Both files are written with the starting state first, so that after a refused purchase
        // the file checks compare against this case and not the one before.
        wallet->Saved();
        records->Saved();
        // The pair -1, -1 stands for no event, since no balance or price in these cases is
        // negative.
        told = {-1, -1};
        garage->fuelCountCurrentCar->text = "";
        garage->BuyMoreFuelForCurrentCar();
        const bool bought = c.tokensAfter != c.tokens;
        EXPECT_EQ(told, bought ? std::make_pair(c.tokensAfter, 0) : std::make_pair(-1, -1)) << "the balance redrawn";
        EXPECT_EQ(garage->fuelCountCurrentCar->text, bought ? std::to_string(int(c.fuelAfter)) + "%" : "") << "the gauge too";
        EXPECT_FLOAT_EQ(Car(0).fuelCount, c.fuelAfter);
        EXPECT_EQ(wallet->tokensCount, c.tokensAfter);
        EXPECT_FLOAT_EQ(Saved("Data.json")["cars"][0]["fuelCount"].get<float>(), std::max(c.fuelAfter, 0.f))
            << "saved as at least empty";
        EXPECT_EQ(Saved("DataTokens.json")["tokensCount"], c.tokensAfter);
    }
}

TEST_F(GarageTest, TheStartButtonWaitsForFuelInTheTank) {
    Car(0).fuelCount = 0;
    garage->CheckCarStatusAndLoadNextScreen();
    Step(1);
    EXPECT_TRUE(garage->BuyMoreFuel->IsInState("Open"));
    EXPECT_TRUE(garage->BuyMoreFuel->gameObject->GetComponent<UIImage>()->raycastTarget);
    EXPECT_FALSE(garage->startLevelButton->interactable);
    wallet->tokensCount = 250;
    // The purchase itself must unlock the start button, without the panel being opened again.
    garage->BuyMoreFuelForCurrentCar();
    EXPECT_TRUE(garage->startLevelButton->interactable);
    Car(0).fuelCount = 0.5f;   // a little fuel is enough
    garage->CheckCurrentCarFuelCount();
    EXPECT_TRUE(garage->startLevelButton->interactable);
}

TEST_F(GarageTest, StartingRecordsTheCarAfterASecondAndClosingLeavesItAlone) {
    // Closing goes first, while the recorded car is still 0. After a start it would be 2 already,
    // and a close that wrongly recorded the car would go unnoticed.
    for (bool start : {false, true}) {
        SCOPED_TRACE(start ? "start" : "close");
        CentreCar(2);
        garage->CheckCarStatusAndLoadNextScreen();
        start ? garage->StartGameLevel() : garage->ClosePanelStartGameLevel();
        Step(1);
        EXPECT_FALSE(garage->BuyMoreFuel->IsInState("Open"));   // hidden at once
        // That makes 56 frames, just short of a second, and the hidden panel still catches clicks.
        // Ten more frames pass the second, and it lets go.
        Step(55);
        EXPECT_TRUE(garage->BuyMoreFuel->gameObject->GetComponent<UIImage>()->raycastTarget);
        Step(10);
        EXPECT_FALSE(garage->BuyMoreFuel->gameObject->GetComponent<UIImage>()->raycastTarget);
        EXPECT_EQ(records->currentCar, start ? 2 : 0);
        EXPECT_EQ(Saved("Data.json")["currentCar"], start ? 2 : 0);
    }
}

TEST_F(GarageTest, APriceWithASpaceCostsItsWholeNumber) {
    CentreCar(3);
    CentreCar(1);   // reached stepping left
    EXPECT_EQ(garage->carPriceText->text, "1 500");
    EXPECT_TRUE(custom->buyCar->IsInState("Open"));
    // The arrows' animator begins in Closed, so it is opened by hand to make the later check for
    // closing mean something.
    custom->LeftAndRightButtons->Play("Open");
    wallet->tokensCount = 1500;
    garage->BuyCar();
    Step(1);
    EXPECT_FALSE(custom->buyCar->IsInState("Open")) << "the buy button makes way for the panel";
    EXPECT_EQ(garage->carPrice[1]->text, "1 500") << "the label only shows the price";
    EXPECT_EQ(garage->countPriceCar, 1500);
    EXPECT_TRUE(garage->buyPanel->IsInState("Open"));
    EXPECT_FALSE(custom->LeftAndRightButtons->IsInState("Open"));
    EXPECT_EQ(custom->BuyPanelDescriptionText->text, "Are you sure?");
    garage->RightScroll();   // the carousel holds while the panel is open
    EXPECT_EQ(garage->currentCountSwipe, 1);
    // BuyCar only prepared the panel. The tokens are taken by this click on the confirm button.
    garage->buyPanelBuyButton->Click();
    Step(1);
    EXPECT_EQ(wallet->tokensCount, 0);
    EXPECT_EQ(told, std::make_pair(0, 0)) << "the balance redrawn";
    EXPECT_TRUE(Car(1).statusCar);
    EXPECT_EQ(garage->statusBuyButton, StatusBuyButton::none);
    EXPECT_FALSE(garage->buyPanel->IsInState("Open"));
    EXPECT_TRUE(custom->customButton->IsInState("Open"));
    EXPECT_TRUE(garage->playThisCar->IsInState("Open"));
    EXPECT_FALSE(custom->buyCar->IsInState("Open"));
    EXPECT_TRUE(custom->LeftAndRightButtons->IsInState("Open"));
    EXPECT_EQ(Saved("DataTokens.json")["tokensCount"], 0);
    EXPECT_EQ(Saved("Data.json")["cars"][1]["statusCar"], true);
}

TEST_F(GarageTest, ACarTheBalanceDoesNotCoverIsNotSold) {
    CentreCar(1);
    // One token short of the price: BuyCar still sets the panel's text, but the confirm click must
    // change nothing.
    wallet->tokensCount = 1499;
    garage->BuyCar();
    Step(1);
    EXPECT_EQ(custom->BuyPanelDescriptionText->text, GarageManager::notEnoughTokensText);
    garage->buyPanelBuyButton->Click();
    EXPECT_EQ(wallet->tokensCount, 1499);
    EXPECT_FALSE(Car(1).statusCar);
    custom->ChangeStatusBuyPanel("Close");   // the panel's close brings the arrows and the buy button back
    Step(1);
    EXPECT_EQ(garage->statusBuyButton, StatusBuyButton::none);
    EXPECT_TRUE(custom->LeftAndRightButtons->IsInState("Open"));
    EXPECT_TRUE(custom->buyCar->IsInState("Open"));
}

TEST_F(GarageTest, APriceThatIsNoWholeNumberIsNotOffered) {
    CentreCar(3);
    // The balance is large, so a refusal cannot come from a lack of tokens.
    wallet->tokensCount = 100000;
    garage->BuyCar();
    Step(1);
    EXPECT_EQ(garage->statusBuyButton, StatusBuyButton::none);
    EXPECT_FALSE(garage->buyPanel->IsInState("Open"));
    garage->buyPanelBuyButton->Click();
    EXPECT_EQ(wallet->tokensCount, 100000);
    EXPECT_FALSE(Car(3).statusCar);
}

TEST_F(GarageTest, APriceThatOnlyBeginsWithANumberLeavesThePanelsPriceAlone) {
    CentreCar(3);
    wallet->tokensCount = 100000;
    // The texts cover trailing letters, trailing words, an empty text, a number too large for a
    // 32-bit int and a negative one.
    for (const char* price : {"15x", "1 500 tokens", "", "99999999999", "-5"}) {
        SCOPED_TRACE(price);
        garage->carPrices[3] = CarPrice::FromText(price);
        // The 7 is a marker: a price read only in part, such as 15 from "15x", would overwrite it.
        garage->countPriceCar = 7;
        garage->BuyCar();
        EXPECT_EQ(garage->countPriceCar, 7);
        EXPECT_EQ(garage->statusBuyButton, StatusBuyButton::none);
    }
}

}  // namespace
}  // namespace mr::test
