#include "scenes/VisualTestScene.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/data/DebugLog.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Tilemap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

#if __has_include("art/SpriteLibrary.h")
#include "art/SpriteLibrary.h"
// Defined only when the header is found, so that Sprite compiles with or without the art library.
#define MAZERALLY_HAS_SPRITE_LIBRARY 1
#endif

namespace mr {

namespace {
// A picture drawn by a colour function of the pixel (straight alpha).
ImagePtr Picture(int w, int h, const std::function<Color(float x, float y)>& colourAt) {
    // Colours are asked at pixel centres, so a shape centred at w / 2 comes out symmetric: in a
    // picture 96 wide the first and last pixels, at 0.5 and 95.5, are both 47.5 from the middle.
    auto img = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color c = colourAt(x + 0.5f, y + 0.5f);
            uint8_t* p = img->At(x, y);
            // Clamped before scaling, since a value outside 0 to 255 does not fit the byte.
            // Rounding makes 0.5 come out as 128, not 127.
            p[0] = uint8_t(std::lround(std::clamp(c.r, 0.f, 1.f) * 255));
            p[1] = uint8_t(std::lround(std::clamp(c.g, 0.f, 1.f) * 255));
            p[2] = uint8_t(std::lround(std::clamp(c.b, 0.f, 1.f) * 255));
            p[3] = uint8_t(std::lround(std::clamp(c.a, 0.f, 1.f) * 255));
        }
    return img;
}

// Coverage of a rounded rectangle inset by `inset` pixels, with a one-pixel soft edge.
float RoundedCoverage(float x, float y, float w, float h, float radius, float inset) {
    // qx and qy measure how far the point lies beyond the inner rectangle that is left when the
    // radius is taken off each side; both are negative inside it.
    float qx = std::abs(x - w / 2) - (w / 2 - inset - radius);
    float qy = std::abs(y - h / 2) - (h / 2 - inset - radius);
    // A signed distance to the edge, negative inside. For a 96 x 96 shape with radius 22 and no
    // inset, the point (0.5, 48) has qx 21.5 and qy -26, so the distance is -0.5 and the coverage
    // 1. The corner pixel (0.5, 0.5) is about 8.4 outside and gets 0.
    float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
    return std::clamp(0.5f - outside, 0.f, 1.f);
}

// Gives `a` at 0 and `b` at 1, alpha included; t is not clamped.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A rounded panel with a lighter rim; nine-slice borders keep the corners crisp.
ImagePtr PanelPicture(Color fill, Color rim) {
    auto img = Picture(96, 96, [&](float x, float y) {
        // The inner shape is inset by 6 and its radius is 6 smaller than the outer one, so the rim
        // keeps the same width round the corners. `inner` is 0 on the rim and 1 in the body.
        float outer = RoundedCoverage(x, y, 96, 96, 22, 0), inner = RoundedCoverage(x, y, 96, 96, 16, 6);
        Color c = Mix(rim, fill, inner);
        // Only alpha carries the outer shape; the colour stays unmultiplied, as Picture expects.
        c.a *= outer;
        return c;
    });
    // The border of 32 is wider than the corner radius of 22, so the curves lie wholly in the
    // unstretched corners. The middle 32 pixels do the stretching.
    img->sliceLeft = img->sliceRight = img->sliceTop = img->sliceBottom = 32;
    return img;
}

// Simple pictures for when the art library is not there.
ImagePtr FallbackSprite(const std::string& name) {
    // rfind at position 0 tests for a prefix, so "road_town" and other road names share this
    // picture.
    if (name.rfind("road", 0) == 0)
        return Picture(128, 128, [](float x, float y) {
            // Dashes of 16 pixels alternate with gaps of 16. Four such pairs fill the 128 pixels,
            // so the line runs on evenly from one tile to the tile above or below.
            bool dash = std::abs(x - 64) < 3 && int(y / 16) % 2 == 0;
            return dash ? Color::Hex(0xf2f2e6) : Color::Hex(0x4a4f57);
        });
    if (name.rfind("wall", 0) == 0)
        return Picture(128, 128, [](float x, float y) {
            // Rows are 32 high and bricks 64 wide. Odd rows shift by half a brick: the upright
            // joints start at x 0 and 64 in row 0, and at 32 and 96 in row 1.
            bool mortar = int(y) % 32 < 3 || (int(x + (int(y / 32) % 2) * 32) % 64) < 3;
            return mortar ? Color::Hex(0x8a6b52) : Color::Hex(0xb5503c);
        });
    if (name.rfind("car", 0) == 0 || name.rfind("enemy", 0) == 0) {
        // Only names beginning with "car" or "enemy" get here, so the first letter is enough to
        // tell them apart.
        Color body = name[0] == 'c' ? Color::Hex(0x2f7de1) : Color::Hex(0xd23b3b);
        return Picture(64, 112, [=](float x, float y) {
            float a = RoundedCoverage(x, y, 64, 112, 16, 2);
            bool glass = y > 24 && y < 44 && std::abs(x - 32) < 20;
            Color c = glass ? Color::Hex(0x1b2430) : body;
            c.a = a;
            return c;
        });
    }
    // Any name not matched above ends here as a disc, so a picture is returned for unknown names
    // too.
    Color tint = name == "item_flag" ? Color::Hex(0xf5c518) : name == "item_fuel" ? Color::Hex(0x3cb371)
                                                                                  : Color::Hex(0x9b59b6);
    return Picture(96, 96, [=](float x, float y) {
        float d = std::hypot(x - 48, y - 48);
        Color c = d < 34 ? tint : Color::White();
        // The tinted disc has a white ring from 34 to 44, and the last pixel of it fades: at a
        // distance of 43.5 alpha is 0.5.
        c.a = std::clamp(44 - d, 0.f, 1.f);
        return c;
    });
}

ImagePtr Sprite(const std::string& name) {
#ifdef MAZERALLY_HAS_SPRITE_LIBRARY
    // Built on the first call and kept, so later sprites do not pay for it again.
    static const SpriteLibrary library = SpriteLibrary::Build();
    if (ImagePtr art = library.Get(name)) return art;
#endif
    static std::map<std::string, ImagePtr> made;
    // A new name inserts a null pointer, which the next line fills. Later calls for that name
    // share the same picture.
    ImagePtr& p = made[name];
    if (!p) p = FallbackSprite(name);
    return p;
}

// A short two-tone beep for the button.
AudioClipPtr Beep() {
    static AudioClipPtr clip = [] {
        auto c = std::make_shared<AudioClip>();
        c->name = "visual_test_beep";
        // A quarter of a second of samples, whatever the clip's sample rate is.
        c->samples.resize(size_t(c->sampleRate * 0.25f));
        for (size_t i = 0; i < c->samples.size(); ++i) {
            float t = float(i) / c->sampleRate, f = t < 0.12f ? 660.f : 880.f;
            // Full volume until 0.2 s, then a straight fall to 0 at 0.25 s, so the tone does not
            // break off with a click. At 0.225 s the factor is 0.5.
            float envelope = std::min(1.f, (0.25f - t) * 20);
            // The peak of 12000 stays well within the 16-bit limit of 32767.
            c->samples[i] = int16_t(std::sin(2 * kPi * f * t) * envelope * 12000);
        }
        return c;
    }();
    return clip;
}

// `order` sorts sprites within one layer, and `degrees` turns the sprite about the z axis, in the
// plane of the picture.
GameObject& AddSprite(Scene& scene, const std::string& objectName, const std::string& sprite, Vec3 at,
                      SortingLayer layer, float degrees = 0, float scale = 1, int order = 0) {
    GameObject& o = scene.CreateObject(objectName);
    o.transform.localPosition = at;
    o.transform.localEulerAngles = {0, 0, degrees};
    o.transform.localScale = {scale, scale, 1};
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = Sprite(sprite);
    r.sortingLayer = layer;
    r.sortingOrder = order;
    return o;
}

UIText& AddText(GameObject& parent, const std::string& objectName, const std::string& text, float size,
                UIText::Align align, bool bold, Vec2 anchor, Vec2 position, Vec2 box) {
    GameObject& o = parent.AddChild(objectName);
    o.AddComponent<RectTransform>().Set(anchor, position, box);
    auto& t = o.AddComponent<UIText>();
    t.text = text;
    t.fontSize = size;
    t.alignment = align;
    t.bold = bold;
    return t;
}

void BuildWorld(Scene& scene) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<Camera>();
    camera.transform.localPosition = {0.5f, 0.25f, 0};

    // One Tile object is shared by all the cells that show it.
    auto road = std::make_shared<Tile>(Tile{"road_town", Sprite("road_town"), Color::White(), 0});
    auto wall = std::make_shared<Tile>(Tile{"wall_town_0", Sprite("wall_town_0"), Color::White(), 0});
    GameObject& roads = scene.CreateObject("RoadMap");
    auto& roadMap = roads.AddComponent<Tilemap>();
    roadMap.sortingLayer = SortingLayer::Road;
    GameObject& walls = scene.CreateObject("Walls");
    auto& wallMap = walls.AddComponent<Tilemap>();
    wallMap.sortingLayer = SortingLayer::Walls;
    for (int y = -4; y <= 4; ++y)
        for (int x = -8; x <= 8; ++x) {
            // The grid is 17 x 9 cells. Walls fill its border and two blocks three cells high at x
            // -4 and 4. Each cell goes into one map only, so no road lies under a wall.
            bool border = std::abs(x) == 8 || std::abs(y) == 4;
            bool block = (x == -4 || x == 4) && std::abs(y) <= 1;
            if (border || block) wallMap.SetTile({x, y, 0}, wall);
            else roadMap.SetTile({x, y, 0}, road);
        }

    GameObject& car = AddSprite(scene, "Car", "car0_body", {-2.5f, -0.5f, 0}, SortingLayer::Car, 90);
    // Only the body is tinted; trim and windows have renderers of their own.
    car.GetComponent<SpriteRenderer>()->color = Color::Hex(0x2f7de1);
    // The parts are children of the car, so they take over its position and its turn of 90
    // degrees.
    for (const char* layer : {"car0_trim", "car0_windows"}) {
        GameObject& part = car.AddChild(layer);
        auto& r = part.AddComponent<SpriteRenderer>();
        r.sprite = Sprite(layer);
        r.sortingLayer = SortingLayer::Car;
        // The character at index 5 follows "car0_": 't' puts the trim at 1 and the windows get 2,
        // both above the body at 0.
        r.sortingOrder = layer[5] == 't' ? 1 : 2;
    }
    AddSprite(scene, "Enemy", "enemy0", {2.5f, 1.8f, 0}, SortingLayer::Enemies, -35);
    AddSprite(scene, "Flag", "item_flag", {0, 2, 0}, SortingLayer::Items);
    AddSprite(scene, "Clock", "item_clock", {6, -2, 0}, SortingLayer::Items, 0, 1.3f);
    GameObject& dissolving = AddSprite(scene, "DissolvingItem", "item_fuel", {-6, 2, 0}, SortingLayer::Items, 0, 1.6f);
    auto* r = dissolving.GetComponent<SpriteRenderer>();
    r->material.shader = "dissolve";
    r->material.SetFloat("_DissolveAmount", 0.5f);
    // The same sprite and shader as the item above, but with no dissolve amount set, so the two
    // can be compared.
    GameObject& whole = AddSprite(scene, "WholeItem", "item_fuel", {-6, -2, 0}, SortingLayer::Items, 0, 1.6f);
    whole.GetComponent<SpriteRenderer>()->material.shader = "dissolve";
}

void BuildInterface(Scene& scene) {
    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<RectTransform>();

    AddText(canvasObject, "Title", "Maze Rally — visual test ✓", 64, UIText::Align::Center, true, {0.5f, 1},
            {0, -70}, {1400, 90});

    GameObject& panel = canvasObject.AddChild("Panel");
    panel.AddComponent<RectTransform>().Set({1, 0.5f}, {-330, 40}, {560, 420});
    auto& panelImage = panel.AddComponent<UIImage>();
    panelImage.sprite = PanelPicture(Color::Hex(0xf4efe2), Color::Hex(0x2b3a55));
    panelImage.type = UIImage::Type::Sliced;
    AddText(panel, "PanelText", "Nine-slice panel: the corners stay crisp while the middle stretches.", 34,
            UIText::Align::Left, false, {0.5f, 0.5f}, {0, 70}, {480, 200})
        .color = Color::Hex(0x1d2327);

    GameObject& button = panel.AddChild("VisualButton");
    button.AddComponent<RectTransform>().Set({0.5f, 0}, {0, 80}, {320, 96});
    auto& buttonImage = button.AddComponent<UIImage>();
    buttonImage.sprite = PanelPicture(Color::Hex(0xf28c28), Color::Hex(0x9c4f0c));
    // The picture's borders count only for a sliced image. This one is set by hand because the
    // scene does not use UiFactory.
    buttonImage.type = UIImage::Type::Sliced;
    auto& source = button.AddComponent<AudioSource>();
    // The captured source sits on the same object as the button, so the two last equally long.
    button.AddComponent<UIButton>().AddSceneAction([&source] {
        DebugLog::Log(VisualTestScene::kClickedLine);
        source.PlayOneShot(Beep(), 1);
    });
    AddText(button, "Label", "Tap me", 40, UIText::Align::Center, true, {0.5f, 0.5f}, {0, 0}, {300, 80});

    GameObject& barBack = canvasObject.AddChild("FuelBarBack");
    // With anchor and pivot both at the lower left, the position is the distance of the bar's
    // corner from the canvas corner.
    barBack.AddComponent<RectTransform>().Set({0, 0}, {60, 60}, {640, 56}, {0, 0});
    barBack.AddComponent<UIImage>().color = Color::Hex(0x10151a, 0.85f);
    GameObject& bar = barBack.AddChild("FuelBar");
    // The inset of 6 leaves 628 x 44 for the fill inside the 640 x 56 back.
    bar.AddComponent<RectTransform>().Stretch(6, 6, 6, 6);
    auto& fill = bar.AddComponent<UIImage>();
    fill.color = Color::Hex(0x47c75a);
    fill.type = UIImage::Type::Filled;
    // The label below states this share as fixed text, so the two must be changed together.
    fill.fillAmount = 0.6f;
    fill.raycastTarget = false;
    AddText(barBack, "FuelLabel", "Fuel 60 %", 30, UIText::Align::Left, false, {0, 0.5f}, {330, 0}, {600, 40});

    GameObject& faded = canvasObject.AddChild("Faded");
    faded.AddComponent<RectTransform>().Set({0, 1}, {260, -170}, {420, 60});
    // The group's alpha fades the text under it; the text's own colour is left alone.
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    AddText(faded, "FadedText", "Half-faded group", 36, UIText::Align::Left, false, {0.5f, 0.5f}, {0, 0}, {420, 60});
}
}  // namespace

void VisualTestScene::Register() {
    SceneManager::RegisterBuilder(kName, [] { return std::vector<SceneBuild::Step>{&VisualTestScene::Build}; });
}

void VisualTestScene::Build(Scene& scene) {
    BuildWorld(scene);
    BuildInterface(scene);
}

}  // namespace mr
