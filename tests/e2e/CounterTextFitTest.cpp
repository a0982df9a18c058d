// The level screen's counters in the real main scene: the widest value each one
// shows in play stays on one line of its rectangle with the game's own font.
#include <gtest/gtest.h>

#include "support/MainSceneWorld.h"
#include "device/gl/GlPainter.h"
#include "device/gl/GlyphAtlas.h"
#include "device/gl/TextLayout.h"
#include "engine/ui/UIText.h"

namespace mr {
namespace {

class CounterTextFitTest : public test::MainSceneWorld {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(regular.Load(GlPainter::FontPath(false)));
        ASSERT_TRUE(bold.Load(GlPainter::FontPath(true)));
    }
    static inline GlyphAtlas regular;   // the game's regular font
    static inline GlyphAtlas bold;      // the game's bold font
};

TEST_F(CounterTextFitTest, TheWidestValueOfEachCounterStaysOnOneLine) {
    struct Case { const char* object; const char* widest; };
    const Case cases[] = {
        {"LivesText", "6"},            // at most six hearts
        {"TimeText", "188"},           // 66 s and 5 s for each of up to 11 clocks
        {"FlagsCountText", "11/11"},   // 8 to 11 flags
        {"PointsCountText", "8888"},   // 45 points for each of up to 77 items
        {"FuelProcentText", "100%"},
    };
    for (const Case& c : cases) {
        std::vector<GameObject*> found = scene.FindAll(c.object);
        ASSERT_EQ(found.size(), 1u) << c.object;
        UIText* text = found[0]->GetComponent<UIText>();
        ASSERT_NE(text, nullptr) << c.object;
        float width = found[0]->GetComponent<RectTransform>()->rect().width;
        auto lines = TextLayout::Lines(text->bold ? bold : regular, c.widest, text->fontSize, width);
        EXPECT_EQ(lines.size(), 1u) << c.object << " \"" << c.widest << "\" in " << width << " units";
    }
}

}  // namespace
}  // namespace mr
