// The garage's buy panel in the real main scene: a purchase the player cannot pay
// says "Not enough tokens" with one button that closes it; one the player can pay
// asks "Are you sure?" with Yes and No. Under the question: what is bought for how
// much, then the balance or what is missing.
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/ui/UIText.h"
#include "engine/ui/RectTransform.h"
#include "garage/BuyPanelChoice.h"
#include "garage/CustomizationManager.h"
#include "garage/GarageManager.h"
#include "save/PlayerWallet.h"
#include "scenes/GameSession.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

class BuyPanelChoiceTest : public test::MainSceneWorld {
protected:
    bool Shown(const std::string& name) {
        GameObject* o = scene.Find(name);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& name) {
        GameObject* o = scene.Find(name);
        UIText* t = o ? o->GetComponentInChildren<UIText>(true) : nullptr;
        return t ? t->text : "(none)";
    }
};

TEST_F(BuyPanelChoiceTest, OneButtonClosesWhatCannotBePaidTwoAskAboutWhatCan) {
    struct Case { int tokens; const char* says; bool confirm; const char* close; float closeX; const char* under; };
    ASSERT_TRUE(Tap("GarageButton"));
    Seconds(1.5f);
    ASSERT_TRUE(Tap("GarageRight"));   // a car for sale
    Seconds(1);
    for (Case c : {Case{250, "Not enough tokens", false, "OK", 0, "950 more tokens needed"},
                   Case{1300, "Are you sure?", true, "No", BuyPanelChoice::kCloseX, "You have 1300 tokens"}}) {
        session().wallet->tokensCount = c.tokens;
        ASSERT_TRUE(Tap("BuyCarButton")) << c.tokens;
        Seconds(0.6f);
        EXPECT_EQ(TextOf("Description"), c.says);
        EXPECT_EQ(TextOf("BuyPanelPrice"), "Sedan for 1200 tokens") << c.says;
        EXPECT_EQ(TextOf("Shortfall"), c.under) << c.says;
        const BuyPanelChoice& choice = *scene.Find("BuyPanel")->GetComponent<BuyPanelChoice>();
        EXPECT_EQ(scene.Find("Shortfall")->GetComponent<UIText>()->color,
                  c.confirm ? choice.balanceColor : choice.missingColor) << c.says << ": what is missing stands out";
        EXPECT_EQ(Shown("BuyConfirmButton"), c.confirm) << c.says;
        EXPECT_EQ(TextOf("BuyPanelCloseButton"), c.close) << c.says;
        EXPECT_FLOAT_EQ(scene.Find("BuyPanelCloseButton")->GetComponent<RectTransform>()->anchoredPosition.x, c.closeX)
            << c.says << ": alone it stands in the middle";
        ASSERT_TRUE(Tap("BuyPanelCloseButton")) << c.says;
        Seconds(0.6f);
        EXPECT_FALSE(session().garage->buyPanel->IsInState("Open")) << c.says << ": the panel closes";
        ASSERT_TRUE(Tap("GarageRight"));
        Seconds(1);
        ASSERT_TRUE(Tap("GarageLeft"));   // the car's buy button back in view
        Seconds(1);
    }
}

// The customization's question names what its total pays for.
TEST_F(BuyPanelChoiceTest, TheCustomizationsQuestionNamesWhatTheTotalBuys) {
    session().wallet->tokensCount = 5000;
    ASSERT_TRUE(Tap("GarageButton"));
    Seconds(1.5f);
    ASSERT_TRUE(Tap("CustomizeButton"));
    Seconds(1.5f);
    CustomizationManager& custom = *session().customization;
    struct Step { std::function<void()> choose; const char* price; };
    const Step steps[] = {
        {[&] { custom.RightColor(); }, "Colour for 1000 tokens"},
        {[&] { custom.RightHorn(); }, "Colour and horn for 1220 tokens"},
        {[&] { custom.ChooseSelectionSpoiler(); }, "3 changes for 1670 tokens"},
        {[&] { custom.RemoveSelectionSpoiler(); custom.LeftColor(); custom.ChooseDarkenedWindow(); },
         "Horn and dark windows for 500 tokens"},
        {[&] { custom.RemoveDarkenedWindow(); custom.RightLicensePlate(); }, "Plate and horn for 997 tokens"},
    };
    for (const Step& s : steps) {
        s.choose();
        ASSERT_TRUE(Tap("CustomizeBuyButton")) << s.price;
        Seconds(1);
        EXPECT_EQ(TextOf("BuyPanelPrice"), s.price);
        EXPECT_EQ(TextOf("Shortfall"), "You have 5000 tokens") << s.price;
        ASSERT_TRUE(Tap("BuyPanelCloseButton")) << s.price;
        Seconds(1);
    }
}

}  // namespace
}  // namespace mr
