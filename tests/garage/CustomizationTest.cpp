// Customization: the running total, switching fittings, closing without buying, buying and its records.
#include <functional>

#include "GarageFixture.h"
#include "engine/data/Json.h"
#include "save/SaveFile.h"

namespace mr::test {
namespace {

// Steps through the choices of the customization window on a small garage and reads the outcome
// from the shown models, the records, the wallet and the saved files. Opening starts from a total
// of 0, each choice changes the models and the total, and the session ends either by closing,
// which puts everything back, or by buying, which charges the total and records the choices.
// `told` carries the balance and total as last reported. Animations and slides need Step before
// their result can be read.
class CustomizationTest : public GarageFixture {
protected:
    // Index of the only shown colour variant of car object `index` (-1 when not exactly one).
    int ShownVariant(int index) const {
        // Here -1 means none found yet and -2 more than one, and -2 stays once reached. With
        // variants 1 and 3 shown the value goes -1, 1, -2, and the return turns it into -1.
        int shown = -1;
        for (int c = 0; c < cars[index]->childCount(); ++c)
            if (cars[index]->GetChild(c)->activeSelf()) shown = shown == -1 ? c : -2;
        return shown < 0 ? -1 : shown;
    }

    // Car 0 as a player may have left it: colour 2 with spoiler and darkened windows, plate 1, horn 1.
    void DressCarZero() {
        // The car's record, its model, the garage's records and the manager's indexes are each set
        // by hand and must agree. If one were left out, opening would start from a mixed state,
        // and a later check could not tell a failed restore from a bad start.
        Car(0).Colors[2] = true;
        Car(0).currentColor = 2;
        Car(0).Spoiler = Car(0).darkenedWindow = true;
        cars[0]->GetComponent<CarModelParts>()->Dress(2, true, true);
        records->LicensePlate = {true, true, false};
        records->currentLicensePlate = 1;
        records->currentHorn = 1;
        custom->currentIndexLicensePlate = custom->currentIndexHorn = 1;
        for (size_t p = 0; p < plates.size(); ++p) plates[p]->SetActive(p == 1);
        custom->currentIndexColor = 2;   // as the centre marker reads it when the car arrives
    }

    // Which plate objects are shown.
    std::vector<bool> ShownPlates() const {
        std::vector<bool> shown;
        for (GameObject* plate : plates) shown.push_back(plate->activeSelf());
        return shown;
    }

    // Whether every variant of car object `index` shows the spoiler and the darkened windows as given.
    bool EveryVariant(int index, bool spoiler, bool darkened) const {
        // Hidden variants are checked as well, because a colour step only changes which variant is
        // shown: the fittings must already be right on the next one.
        for (int c = 0; c < cars[index]->childCount(); ++c) {
            GameObject* variant = cars[index]->GetChild(c);
            // Child 0 of a variant holds the windows, normal ones first and darkened ones second,
            // and child 1 is the spoiler. Exactly one kind of window may be shown, so both on or
            // both off counts as a mismatch.
            GameObject* windows = variant->GetChild(0);
            if (variant->GetChild(1)->activeSelf() != spoiler || windows->GetChild(0)->activeSelf() == darkened ||
                windows->GetChild(1)->activeSelf() != darkened)
                return false;
        }
        return true;
    }
};

TEST_F(CustomizationTest, TheTotalCountsEachUnownedChoiceOnce) {
    wallet->tokensCount = 5000;
    // Horn 0 and colour 1 are owned before opening, so stepping onto them must add nothing.
    Car(0).horns[0] = true;
    Car(0).Colors[1] = true;
    custom->OpenCustomization();
    EXPECT_EQ(told, std::make_pair(5000, 0));
    struct Choice {
        const char* what;
        std::function<void()> op;
        int total;
    };
    // Every step starts from the state the steps before it left, so the order cannot be changed. A
    // second unowned colour or plate replaces the price of the first, as in 777 and again 777,
    // while different kinds add up: the highest total is 777 + 220 + 280 + 450 = 1727. The steps
    // at the ends of a list must leave the total alone.
    const std::vector<Choice> steps = {
        {"an owned colour", [&] { custom->RightColor(); }, 0},
        {"an unowned colour", [&] { custom->RightColor(); }, 1000},
        {"a second unowned colour in a row", [&] { custom->RightColor(); }, 1000},
        {"back to an unowned colour", [&] { custom->LeftColor(); }, 1000},
        {"back to an owned colour", [&] { custom->LeftColor(); }, 0},
        {"the first colour", [&] { custom->LeftColor(); }, 0},
        {"past the first colour", [&] { custom->LeftColor(); }, 0},
        {"past the first plate", [&] { custom->LeftLicensePlate(); }, 0},
        {"an unowned plate", [&] { custom->RightLicensePlate(); }, 777},
        {"another unowned plate", [&] { custom->RightLicensePlate(); }, 777},
        {"past the last plate", [&] { custom->RightLicensePlate(); }, 777},
        {"past the first horn", [&] { custom->LeftHorn(); }, 777},
        {"an unowned horn", [&] { custom->RightHorn(); }, 777 + 220},
        {"darkened windows", [&] { custom->ChooseDarkenedWindow(); }, 777 + 220 + 280},
        {"darkened windows again", [&] { custom->ChooseDarkenedWindow(); }, 777 + 220 + 280},
        {"a spoiler", [&] { custom->ChooseSelectionSpoiler(); }, 777 + 220 + 280 + 450},
        {"no spoiler", [&] { custom->RemoveSelectionSpoiler(); }, 777 + 220 + 280},
        {"normal windows", [&] { custom->RemoveDarkenedWindow(); }, 777 + 220},
        {"the owned horn", [&] { custom->LeftHorn(); }, 777},
        {"the owned plate", [&] { custom->LeftLicensePlate(); custom->LeftLicensePlate(); }, 0},
    };
    for (const Choice& s : steps) {
        SCOPED_TRACE(s.what);
        s.op();
        EXPECT_EQ(custom->countBuyItems, s.total);
        // The total is stored apart from its parts, so both are compared after each step. Windows
        // and spoiler have no stored price of their own here, only a flag that stands for 280 or
        // 450.
        EXPECT_EQ(custom->countPriceColor + custom->countPriceLicensePlate + custom->countPriceHorn +
                      (custom->darkenedWindowSelected ? 280 : 0) + (custom->spoilerSelected ? 450 : 0),
                  s.total);
        EXPECT_EQ(told, std::make_pair(5000, s.total));
    }
    EXPECT_EQ(ShownVariant(0), 0) << "the colour steps ended on the first colour";
    custom->CheckCountTokensBuy();   // nothing to pay: the buy panel stays shut
    Step(1);
    EXPECT_FALSE(garage->buyPanel->IsInState("Open"));
}

TEST_F(CustomizationTest, StepsShowTheChoiceOnTheCar) {
    custom->OpenCustomization();
    custom->RightColor();
    custom->RightColor();
    EXPECT_EQ(ShownVariant(0), 2);
    custom->ChooseSelectionSpoiler();
    custom->ChooseDarkenedWindow();
    // The fittings are set on all the variants, not just on the shown colour 2.
    EXPECT_TRUE(EveryVariant(0, true, true));
    custom->RemoveSelectionSpoiler();
    EXPECT_TRUE(EveryVariant(0, false, true));
    custom->RemoveDarkenedWindow();
    EXPECT_TRUE(EveryVariant(0, false, false));
    custom->RightLicensePlate();
    EXPECT_FALSE(plates[0]->activeSelf());
    EXPECT_TRUE(plates[1]->activeSelf());
    cars[0]->GetChild(2)->SetActive(false);   // a variant that is not shown takes no step
    custom->RightColor();
    EXPECT_EQ(custom->currentIndexColor, 2);
}

TEST_F(CustomizationTest, AFittedSpoilerRemovedAndChosenAgainCostsNothing) {
    Car(0).Spoiler = true;
    wallet->tokensCount = 900;
    custom->OpenCustomization();
    custom->RemoveSelectionSpoiler();
    EXPECT_EQ(custom->countBuyItems, 0);
    // The price depends on the car's record, not on the previous choice. The record still has the
    // spoiler until something is bought, so taking it off and putting it on again stays at 0.
    custom->ChooseSelectionSpoiler();
    EXPECT_EQ(custom->countBuyItems, 0);
    custom->RemoveSelectionSpoiler();
    // A purchase with a total of 0 still goes through and writes the removal to the record and the
    // file. From then on the spoiler is unowned, which is why choosing it below costs 450.
    custom->BuyItemsForCurrentCar();   // giving it up costs nothing and refunds nothing
    EXPECT_FALSE(Car(0).Spoiler);
    EXPECT_EQ(wallet->tokensCount, 900);
    EXPECT_EQ(Saved("Data.json")["cars"][0]["Spoiler"], false);
    custom->OpenCustomization();
    custom->ChooseSelectionSpoiler();
    EXPECT_EQ(custom->countBuyItems, 450);
}

TEST_F(CustomizationTest, ClosingPutsEverythingBackAsItWasAtOpening) {
    DressCarZero();
    custom->backToMenu->Play("Open");   // as the garage shows them
    custom->LeftAndRightButtons->Play("Open");
    custom->OpenCustomization();
    Step(1);
    for (Animator* hidden : {garage->playThisCar, custom->customButton, custom->backToMenu, custom->LeftAndRightButtons})
        EXPECT_FALSE(hidden->IsInState("Open")) << hidden->gameObject->name << " makes way for the window";
    custom->ChooseDarkenedWindow();   // already chosen: nothing
    custom->RightColor();
    custom->RemoveSelectionSpoiler();
    custom->RemoveDarkenedWindow();
    custom->RightLicensePlate();
    custom->RightHorn();
    custom->RightHorn();
    Step(1);
    EXPECT_TRUE(custom->Customize_window->IsInState("Open"));
    // The two images take turns at catching pointers: the customization's does so while the window
    // is open, the garage's at other times. Closing must switch both, or the garage would stay
    // deaf to taps.
    EXPECT_FALSE(garage->gameObject->GetComponent<UIImage>()->raycastTarget);
    EXPECT_TRUE(custom->gameObject->GetComponent<UIImage>()->raycastTarget);
    // By now the colour has gone from 2 to 3, the plate from 1 to 2 and the horn from 1 to 3, with
    // both fittings off. Closing has to bring back 2, 1 and 1 with both fittings on.
    custom->CloseCustomization();
    Step(1);
    EXPECT_EQ(ShownVariant(0), 2);
    EXPECT_EQ(custom->currentIndexColor, 2);
    EXPECT_TRUE(EveryVariant(0, true, true));
    EXPECT_EQ(ShownPlates(), std::vector<bool>({false, true, false}));
    EXPECT_EQ(custom->currentIndexLicensePlate, 1);
    EXPECT_EQ(custom->currentIndexHorn, 1);
    EXPECT_EQ(custom->countBuyItems + custom->countPriceColor + custom->countPriceLicensePlate + custom->countPriceHorn, 0);
    EXPECT_EQ(told.second, 0);
    EXPECT_FALSE(custom->Customize_window->IsInState("Open"));
    for (Animator* back : {garage->playThisCar, custom->customButton, custom->backToMenu, custom->LeftAndRightButtons})
        EXPECT_TRUE(back->IsInState("Open")) << back->gameObject->name;
    EXPECT_TRUE(garage->gameObject->GetComponent<UIImage>()->raycastTarget);
    EXPECT_FALSE(custom->gameObject->GetComponent<UIImage>()->raycastTarget);
    // Trying out choices leaves the car's record alone, so it still holds what DressCarZero put
    // there.
    EXPECT_TRUE(Car(0).Spoiler);
    EXPECT_EQ(Car(0).currentColor, 2);

    CentreCar(2);   // another owned car opens from a total of 0
    custom->OpenCustomization();
    EXPECT_EQ(custom->countBuyItems, 0);
    EXPECT_EQ(told.second, 0);
}

TEST_F(CustomizationTest, BuyingAColourKeepsTheFittingsAndPlateOfTheCarAndBringsTheGarageBack) {
    DressCarZero();
    wallet->tokensCount = 5000;
    custom->OpenCustomization();
    custom->RightColor();
    // Only the new colour is charged. The spoiler, the windows and plate 1 are chosen too, but
    // they are already owned.
    ASSERT_EQ(custom->countBuyItems, 1000);
    Step(1);
    custom->BuyItemsForCurrentCar();
    Step(1);
    // Buying records the whole set of choices, not just the one that cost something, so the values
    // read at opening must come through unchanged: a default in their place would strip the car
    // while charging 1000.
    EXPECT_TRUE(Car(0).Spoiler);
    EXPECT_TRUE(Car(0).darkenedWindow);
    EXPECT_EQ(Car(0).currentColor, 3);
    EXPECT_EQ(records->currentLicensePlate, 1);
    EXPECT_EQ(ShownPlates(), std::vector<bool>({false, true, false}));
    EXPECT_EQ(Saved("DataTokens.json")["tokensCount"], 4000);
    EXPECT_EQ(Saved("Data.json")["cars"][0]["Spoiler"], true);
    for (Animator* back : {garage->playThisCar, custom->customButton, custom->backToMenu, custom->LeftAndRightButtons})
        EXPECT_TRUE(back->IsInState("Open")) << back->gameObject->name;
}

TEST_F(CustomizationTest, BuyingColourThreeAndPlateTwoForExactly1777LeavesNothing) {
    wallet->tokensCount = 1777;
    custom->OpenCustomization();
    for (int i = 0; i < 3; ++i) custom->RightColor();
    custom->RightLicensePlate();
    custom->RightLicensePlate();
    // Only the choices stepped to last are charged, 1000 for colour 3 and 777 for plate 2; colours
    // 1 and 2 and plate 1 were merely passed. The total equals the balance exactly, which must be
    // enough to buy.
    ASSERT_EQ(custom->countBuyItems, 1777);
    // CheckCountTokensBuy opens the garage's buy panel if there is something to pay, and
    // ChangeBuyButtonItems sets its text and ties its button to this purchase. Both have to come
    // before the click.
    custom->CheckCountTokensBuy();
    custom->ChangeBuyButtonItems();
    Step(1);
    EXPECT_TRUE(garage->buyPanel->IsInState("Open"));
    EXPECT_EQ(custom->BuyPanelDescriptionText->text, "Are you sure?");
    garage->buyPanelBuyButton->Click();
    Step(1);
    EXPECT_EQ(wallet->tokensCount, 0);
    EXPECT_EQ(told, std::make_pair(0, 0));
    EXPECT_EQ(custom->countBuyItems, 0);
    EXPECT_FALSE(garage->buyPanel->IsInState("Open"));
    EXPECT_FALSE(custom->Customize_window->IsInState("Open"));
    const Json data = Saved("Data.json");
    // Colours 1 and 2 stay false because passing a choice does not buy it; the same holds for
    // plate 1 below.
    EXPECT_EQ(data["cars"][0]["Colors"], Json::parse("[true,false,false,true,false,false,false]"));
    EXPECT_EQ(data["cars"][0]["currentColor"], 3);
    EXPECT_EQ(data["cars"][0]["horns"][0], true);   // the horn chosen at opening is now the car's
    EXPECT_EQ(data["LicensePlate"], Json::parse("[true,false,true]"));
    EXPECT_EQ(data["currentLicensePlate"], 2);
    EXPECT_EQ(Saved("DataTokens.json")["tokensCount"], 0);

    CentreCar(2);   // the plate belongs to the garage, not to the car
    EXPECT_EQ(custom->currentIndexLicensePlate, 2);
    EXPECT_TRUE(plates[2]->activeSelf());
    custom->OpenCustomization();
    // Plate 1, in between, is unowned and would cost 777. Coming back to the bought plate 2 must
    // take that off again, even with another car in the centre.
    custom->LeftLicensePlate();
    custom->RightLicensePlate();
    EXPECT_EQ(custom->countBuyItems, 0);
}

TEST_F(CustomizationTest, BoughtWindowsAndHornAreRecordedAndTheGarageTakesInputAgain) {
    wallet->tokensCount = 5000;
    custom->OpenCustomization();
    ASSERT_FALSE(garage->gameObject->GetComponent<UIImage>()->raycastTarget) << "the window holds the input";
    custom->ChooseDarkenedWindow();
    custom->RightHorn();
    ASSERT_EQ(custom->countBuyItems, 280 + 220);
    custom->CheckCountTokensBuy();
    custom->ChangeBuyButtonItems();
    garage->buyPanelBuyButton->Click();
    Step(1);
    EXPECT_EQ(wallet->tokensCount, 5000 - 500);
    EXPECT_TRUE(garage->gameObject->GetComponent<UIImage>()->raycastTarget);
    EXPECT_FALSE(custom->gameObject->GetComponent<UIImage>()->raycastTarget);
    const Json data = Saved("Data.json");
    EXPECT_EQ(data["cars"][0]["darkenedWindow"], true);
    // The horn is recorded in three places: among the horns this car owns, as the car's current
    // horn, and as the garage's current horn. All three must be written together.
    EXPECT_EQ(data["cars"][0]["horns"][1], true);
    EXPECT_EQ(data["cars"][0]["currentHorn"], 1);
    EXPECT_EQ(data["currentHorn"], 1);
}

TEST_F(CustomizationTest, ATotalAboveTheBalanceBuysNothing) {
    // One token short of the 1000 a colour costs.
    wallet->tokensCount = 999;
    custom->OpenCustomization();
    custom->RightColor();
    custom->ChangeBuyButtonItems();
    EXPECT_EQ(custom->BuyPanelDescriptionText->text, GarageManager::notEnoughTokensText);
    // The click is made although the panel has refused, so the purchase itself must check the
    // balance. The wallet and the record stay as they are, and the choice remains open with its
    // total of 1000.
    garage->buyPanelBuyButton->Click();
    EXPECT_EQ(wallet->tokensCount, 999);
    EXPECT_EQ(Car(0).currentColor, 0);
    EXPECT_EQ(custom->countBuyItems, 1000);
}

TEST_F(CustomizationTest, ACarNotOwnedCannotBeCustomized) {
    CentreCar(1);
    custom->OpenCustomization();
    Step(1);
    EXPECT_FALSE(custom->Customize_window->IsInState("Open"));
    EXPECT_TRUE(garage->gameObject->GetComponent<UIImage>()->raycastTarget);
    // A pair of -1 is no real balance and total: it shows that opening stopped before reporting
    // any.
    EXPECT_EQ(told, std::make_pair(-1, -1));
}

TEST_F(CustomizationTest, StepsPlayEachHornOnceAndStopAtTheEnds) {
    struct Case {
        int from;
        bool right;
        const char* played;   // nullptr: none
        int after;
    };
    // The horns run from 0 to 5. A step inside that range plays the horn it arrives at, 4 to 5
    // giving "Horn5", and a step past either end plays nothing and keeps the index.
    const Case cases[] = {{4, true, "Horn5", 5}, {5, true, nullptr, 5}, {1, false, "Horn0", 0}, {0, false, nullptr, 0}};
    custom->OpenCustomization();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.right ? " right" : " left"));
        // Draining empties the list of sounds played so far, so that the second drain below
        // returns this step's sounds alone.
        AudioSource::DrainOneShots();
        custom->currentIndexHorn = c.from;
        c.right ? custom->RightHorn() : custom->LeftHorn();
        auto played = AudioSource::DrainOneShots();
        // This has to stop the test on a wrong count, because played[0] below would read past the
        // end of an empty list.
        ASSERT_EQ(played.size(), c.played ? 1u : 0u);
        if (c.played) {
            EXPECT_EQ(played[0].clip->name, c.played);
            EXPECT_FLOAT_EQ(played[0].volume, 0.6f);
        }
        EXPECT_EQ(custom->currentIndexHorn, c.after);
    }
}

TEST_F(CustomizationTest, APlateListShorterThanThePlatesGrowsWhenOneIsBought) {
    struct Case {
        int steps;                  // plates stepped right from the first
        std::vector<bool> owned;    // recorded after buying
    };
    // The list grows just as far as the bought plate, and skipped plates are filled in as not
    // owned: plate 1 gives two entries, plate 2 gives three with false in the middle.
    const Case cases[] = {{1, {true, true}}, {2, {true, false, true}}};
    wallet->tokensCount = 5000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        records->LicensePlate = {true};   // as an earlier, shorter file held it
        // The case before leaves its bought plate selected, so the start is put back to plate 0;
        // otherwise the steps would count from the wrong place.
        custom->currentIndexLicensePlate = 0;
        custom->OpenCustomization();
        // These steps go beyond the end of the one-entry list, where a plate has to count as not
        // owned instead of being read from the list.
        for (int i = 0; i < c.steps; ++i) custom->RightLicensePlate();
        custom->BuyItemsForCurrentCar();
        EXPECT_EQ(records->LicensePlate, c.owned);
        EXPECT_EQ(Saved("Data.json")["LicensePlate"], SaveFile::Bools(c.owned));
    }
}

TEST_F(CustomizationTest, TheCustomizedCarSlidesAsideAndBack) {
    Step(5);
    custom->OpenCustomization();
    // The car slides over several frames, so the position is read once the movement has had time
    // to end.
    Step(30);
    EXPECT_FLOAT_EQ(cars[0]->transform.localPosition.x, 1.5f);
    custom->CloseCustomization();
    Step(30);
    EXPECT_FLOAT_EQ(cars[0]->transform.localPosition.x, 0);
    custom->OpenCustomization();
    Step(30);
    // Buying ends the session by another path than closing, and the car must slide back on that
    // path too, even when nothing was charged.
    custom->BuyItemsForCurrentCar();   // nothing chosen: a purchase of 0
    Step(30);
    EXPECT_FLOAT_EQ(cars[0]->transform.localPosition.x, 0) << "back after buying too";
    CentreCar(2);   // slots hold wherever the carousel stands
    // World positions take in where the carousel stands, which local ones leave out: with car 2 in
    // the centre at 0, car 1 lies one spacing to its left.
    EXPECT_FLOAT_EQ(cars[2]->transform.position().x, 0);
    EXPECT_FLOAT_EQ(cars[1]->transform.position().x, -spacing);
}

}  // namespace
}  // namespace mr::test
