// A frame is painted again only when its drawing list shows something new.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/draw/RepaintCheck.h"
#include "engine/draw/Tilemap.h"
#include "engine/ui/UIText.h"
#include "support/CaseNames.h"

namespace mr {
namespace {

// A small frame: a tilemap, a sprite with a picture, and a text.
struct Frame {
    // The list's commands hold plain pointers to `map` and `label` of this very object. A copied
    // Frame would still draw the first one's members, so tests build it in place and pass it by
    // reference.
    Tilemap map, otherMap;
    UIText label;
    // Shared with the sprite's command, so raising its version through `picture` also changes what
    // the list shows.
    ImagePtr picture = std::make_shared<Image>(4, 4);
    DrawList list;

    Frame() {
        list.width = 1280;
        list.height = 640;
        list.hasCamera = true;
        label.text = "PLAY";
        DrawCommand tiles;
        tiles.kind = DrawCommand::Kind::Tilemap;
        tiles.tilemap = &map;
        DrawCommand sprite;
        sprite.image = picture;
        sprite.corners = {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
        DrawCommand text;
        text.kind = DrawCommand::Kind::Text;
        text.text = &label;
        text.box = {10, 10, 200, 60};
        text.pixelSize = 40;
        // The change cases below address these by position: 0 is the tilemap, 1 the sprite, 2 the
        // text. A new piece put in front would make them alter the wrong command.
        list.commands = {tiles, sprite, text};
    }
};

// One change to a painted frame that must cause a new paint. It works on the Frame and not just
// its list, because some changes happen behind the list's pointers.
struct ChangeCase {
    const char* name;
    std::function<void(Frame&)> change;
};
// Prints the name alone, as the function has nothing readable to show.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class RepaintAfter : public ::testing::TestWithParam<ChangeCase> {};

// NeedsPaint does more than answer: it also remembers the list it was given. A fresh check says
// true, the same frame again false, the changed frame true once and then false.
TEST_P(RepaintAfter, AChangeThatShows) {
    Frame frame;
    RepaintCheck check;
    // These two are ASSERTs because the change proves nothing unless the frame was first painted
    // and at rest.
    ASSERT_TRUE(check.NeedsPaint(frame.list));
    ASSERT_FALSE(check.NeedsPaint(frame.list));
    // Alters the same Frame in place. The check can therefore not rely on pointers it kept from
    // the last call, which would show the new content on both sides; it needs its own record of
    // the text, versions and values.
    GetParam().change(frame);
    EXPECT_TRUE(check.NeedsPaint(frame.list));
    EXPECT_FALSE(check.NeedsPaint(frame.list)) << "the changed frame, shown once, is at rest again";
}

// Several cases rule out a cheaper comparison. "STOP" is as long as "PLAY", the other picture has
// the same 4 x 4 size, the set tile leaves the map's pointer as it was, and reordering keeps the
// number of pieces. A new field that affects the picture needs a case here.
INSTANTIATE_TEST_SUITE_P(
    Table, RepaintAfter,
    ::testing::Values(
        ChangeCase{"NewSize", [](Frame& f) { f.list.height = 720; }},
        ChangeCase{"NewWidth", [](Frame& f) { f.list.width = 1920; }},
        ChangeCase{"OtherTilemap", [](Frame& f) { f.list.commands[0].tilemap = &f.otherMap; }},
        ChangeCase{"TilemapMoved", [](Frame& f) { f.list.commands[0].origin.x += 1; }},
        ChangeCase{"SpriteDrawnAsQuad", [](Frame& f) { f.list.commands[1].kind = DrawCommand::Kind::Quad; }},
        ChangeCase{"TextReworded", [](Frame& f) { f.label.text = "STOP"; }},
        ChangeCase{"TextResized", [](Frame& f) { f.label.fontSize = 50; }},
        ChangeCase{"TextNudged", [](Frame& f) { f.list.commands[2].placeOffset.x = 2; }},
        ChangeCase{"Background", [](Frame& f) { f.list.background = Color::White(); }},
        ChangeCase{"CameraMoved", [](Frame& f) { f.list.view.centre.x += 0.01f; }},
        ChangeCase{"CameraZoomed", [](Frame& f) { f.list.view.unitsAcross = 16; }},
        ChangeCase{"TileSet", [](Frame& f) { f.map.SetTile({0, 0, 0}, std::make_shared<Tile>()); }},
        ChangeCase{"SpriteMoved", [](Frame& f) { f.list.commands[1].corners[2].x += 0.5f; }},
        ChangeCase{"SpriteFaded", [](Frame& f) { f.list.commands[1].color.a = 0.5f; }},
        ChangeCase{"SpriteDissolving", [](Frame& f) { f.list.commands[1].dissolveAmount = 0.3f; }},
        ChangeCase{"PictureRedrawn", [](Frame& f) { ++f.picture->version; }},
        ChangeCase{"OtherPicture", [](Frame& f) { f.list.commands[1].image = std::make_shared<Image>(4, 4); }},
        ChangeCase{"OtherTextureCorner", [](Frame& f) { f.list.commands[1].u1 = 0.5f; }},
        ChangeCase{"TextWritten", [](Frame& f) { f.label.text = "PLAY!"; }},
        ChangeCase{"TextBold", [](Frame& f) { f.label.bold = true; }},
        ChangeCase{"TextAligned", [](Frame& f) { f.label.alignment = UIText::Align::Left; }},
        ChangeCase{"TextPressed", [](Frame& f) { f.list.commands[2].placeScale = 0.94f; }},
        ChangeCase{"TextMoved", [](Frame& f) { f.list.commands[2].box.x = 11; }},
        ChangeCase{"PieceAdded", [](Frame& f) { f.list.commands.push_back(f.list.commands[1]); }},
        ChangeCase{"PieceGone", [](Frame& f) { f.list.commands.pop_back(); }},
        ChangeCase{"PiecesReordered", [](Frame& f) { std::swap(f.list.commands[1], f.list.commands[2]); }}),
    ::mr::test::ReadableCaseName());

TEST(RepaintCheck, AListBuiltAgainTheSameWayNeedsNoPaint) {
    Frame frame;
    RepaintCheck check;
    ASSERT_TRUE(check.NeedsPaint(frame.list));
    // The copy has its own command storage but points to the same map, label and picture, so the
    // answer must come from the content and not from the list's address.
    DrawList again = frame.list;   // a new list (as each frame builds one) with the same content
    EXPECT_FALSE(check.NeedsPaint(again));
}

TEST(RepaintCheck, AFrameAtRestStaysAtRest) {
    Frame frame;
    RepaintCheck check;
    ASSERT_TRUE(check.NeedsPaint(frame.list));
    frame.label.text = "PLAY!";
    ASSERT_TRUE(check.NeedsPaint(frame.list));
    // Asks several times, since each call also updates the record: repeated calls with unchanged
    // content must not drift back to a repaint.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(check.NeedsPaint(frame.list)) << "frame " << i;
}

TEST(RepaintCheck, AForgottenPictureIsPaintedAgain) {
    Frame frame;
    RepaintCheck check;
    ASSERT_TRUE(check.NeedsPaint(frame.list));
    // Drops the record of what was last shown, so the next call answers true although nothing in
    // the frame has changed. That call records it anew, and the one after is false again.
    check.Forget();
    EXPECT_TRUE(check.NeedsPaint(frame.list));
    EXPECT_FALSE(check.NeedsPaint(frame.list));
}

}  // namespace
}  // namespace mr
