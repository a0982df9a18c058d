// Every text the real main scene holds, shown or waiting to be shown, is drawn
// with the game's own glyphs: no character falls back to the '?' of a glyph the
// fonts were not baked with.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "support/MainSceneWorld.h"
#include "device/gl/GlPainter.h"
#include "device/gl/GlyphAtlas.h"
#include "device/gl/TextLayout.h"
#include "engine/ui/UIText.h"

namespace mr {
namespace {

class SceneTextGlyphsTest : public test::MainSceneWorld {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(regular.Load(GlPainter::FontPath(false)));
        ASSERT_TRUE(bold.Load(GlPainter::FontPath(true)));
    }
    static inline GlyphAtlas regular;   // the game's regular font
    static inline GlyphAtlas bold;      // the game's bold font

    // The code points of `text` that `atlas` draws as its stand-in '?', in hex.
    static std::string Missing(const GlyphAtlas& atlas, const std::string& text) {
        const GlyphAtlas::Glyph* standIn = atlas.Find('?');
        std::ostringstream missing;
        for (const TextLayout::Line& line : TextLayout::Lines(atlas, text, 40, 0))
            for (uint32_t c : line.codePoints)
                if (c != '?' && atlas.Find(c) == standIn) missing << " U+" << std::hex << std::uppercase << c;
        return missing.str();
    }
};

TEST_F(SceneTextGlyphsTest, EveryTextOfTheSceneHasItsGlyphs) {
    int texts = 0;
    std::function<void(const GameObject&)> visit = [&](const GameObject& object) {
        for (UIText* text : object.GetComponents<UIText>()) {
            ++texts;
            EXPECT_EQ(Missing(text->bold ? bold : regular, text->text), "")
                << object.name << " \"" << text->text << "\"";
        }
        for (const auto& child : object.Children()) visit(*child);
    };
    for (const auto& root : scene.Roots()) visit(*root);
    EXPECT_GT(texts, 50) << "the scene's texts were not reached";
}

}  // namespace
}  // namespace mr
