// The garage's buy panel in the real main scene: a purchase the player cannot pay
// says "Not enough tokens" with one button that closes it; one the player can pay
// asks "Are you sure?" with Yes and No.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/ui/UIText.h"
#include "engine/ui/RectTransform.h"
#include "garage/BuyPanelChoice.h"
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
    struct Case { int tokens; const char* says; bool confirm; const char* close; float closeX; };
    ASSERT_TRUE(Tap("GarageButton"));
    Seconds(1.5f);
    ASSERT_TRUE(Tap("GarageRight"));   // a car for sale
    Seconds(1);
    for (Case c : {Case{0, "Not enough tokens", false, "OK", 0},
                   Case{1000000, "Are you sure?", true, "No", BuyPanelChoice::kCloseX}}) {
        session().wallet->tokensCount = c.tokens;
        ASSERT_TRUE(Tap("BuyCarButton")) << c.tokens;
        Seconds(0.6f);
        EXPECT_EQ(TextOf("Description"), c.says);
        EXPECT_EQ(Shown("BuyConfirmButton"), c.confirm) << c.says;
        EXPECT_EQ(TextOf("BuyPanelCloseButton"), c.close) << c.says;
        EXPECT_FLOAT_EQ(scene.Find("BuyPanelCloseButton")->GetComponent<RectTransform>()->anchoredPosition.x, c.closeX)
            << c.says << ": alone it stands in the middle";
        const int lacking = session().garage->BuyPanelShortfall();
        EXPECT_EQ(lacking > 0, !c.confirm) << c.says;
        EXPECT_EQ(TextOf("Shortfall"), c.confirm ? "" : std::to_string(lacking) + " more tokens needed") << c.says;
        ASSERT_TRUE(Tap("BuyPanelCloseButton")) << c.says;
        Seconds(0.6f);
        EXPECT_FALSE(session().garage->buyPanel->IsInState("Open")) << c.says << ": the panel closes";
        ASSERT_TRUE(Tap("GarageRight"));
        ASSERT_TRUE(Tap("GarageLeft"));   // the car's buy button back in view
        Seconds(1);
    }
}

}  // namespace
}  // namespace mr
