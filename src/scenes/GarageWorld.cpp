/*
 * Builds the part of the garage that lives in world space: a backdrop, a row of cars, a centre
 * marker and a fuel gauge. Build hangs them all under one object of the screen and returns
 * pointers to the pieces that the screen connects to its behaviours; the object tree keeps owning
 * them. The cars are children of the carousel, so moving it moves the whole row, while marker and
 * gauge are its siblings and stay put. All sprites share one sorting layer, so the order numbers
 * decide what covers what.
 */
#include "scenes/GarageWorld.h"

#include <string>

#include "level/CarModelParts.h"
#include "art/SpriteLibrary.h"
#include "garage/CarGarageHelper.h"
#include "garage/CurrentCarIndexInMenu.h"
#include "engine/contacts/Collider2D.h"
#include "engine/draw/SpriteRenderer.h"
#include "save/CarRecords.h"
#include "scenes/GameContent.h"
#include "scenes/LevelLoader.h"

namespace mr {

namespace {

constexpr SortingLayer kLayer = SortingLayer::Overlay;   // above every layer a level draws
constexpr Vec3 kGaugeAt{-3.6f, -2.45f, 0};               // the gauge's pivot in the world
constexpr float kGaugeScale = 0.0075f;                   // gauge pixels to world units
constexpr float kEmptyAngle = 80;                        // the needle's angle on an empty tank, from straight up

// A sprite of the library on `o`.
SpriteRenderer& Sprite(GameObject& o, const SpriteLibrary& art, const std::string& name, int order,
                       Color color = Color::White()) {
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = art.Get(name);
    r.sortingLayer = kLayer;
    r.sortingOrder = order;
    r.color = color;
    return r;
}

// A plain rectangle of the world, `size` units, centred at `at`.
void Block(GameObject& parent, const SpriteLibrary& art, const std::string& name, Vec2 at, Vec2 size, Color color,
           int order) {
    GameObject& o = parent.AddChild(name);
    const ImagePtr white = art.Get("ui_white");
    Sprite(o, art, "ui_white", order, color);
    o.transform.localPosition = Vec3(at.x, at.y, 0);
    // Scale is the wanted size divided by the sprite's natural size. An image 8 pixels wide at 4
    // pixels per unit is 2 units wide, so a 40-unit floor needs a scale of 20. Without an image
    // the natural size counts as 1, which avoids reading through a null pointer.
    const float w = white ? float(white->width) / white->pixelsPerUnit : 1;
    const float h = white ? float(white->height) / white->pixelsPerUnit : 1;
    o.transform.localScale = Vec3(size.x / w, size.y / h, 1);
}

}  // namespace

GarageWorld::Parts GarageWorld::Build(const SpriteLibrary& art, const GameContent& content, GameObject& screen,
                                      int carCount) {
    Parts parts;
    GameObject& world = screen.AddChild("GarageWorld");
    BuildBackdrop(art, world);
    GameObject& carousel = world.AddChild("Carousel");
    carousel.transform.localPosition = Vec3(0, carouselY, 0);
    parts.carousel = &carousel;
    for (int i = 0; i < carCount; ++i) {
        CarModelParts& car = BuildCar(art, carousel, i);
        // The content may describe fewer cars than carCount; the remaining ones keep the look
        // BuildCarModel gave them.
        if (size_t(i) < content.cars.size()) {
            const GameContent::Car& look = content.cars[size_t(i)];
            car.Dress(look.currentColor, look.Spoiler, look.darkenedWindow);
        }
        // Both lists grow once per car in index order, so cars[i] and helpers[i] belong to the
        // same car. Callers rely on that.
        parts.cars.push_back(&car);
        parts.helpers.push_back(&car.gameObject->AddComponent<CarGarageHelper>());
    }
    GameObject& centre = world.AddChild("GarageCentre");
    // Placed at the carousel's height, so a car slid to x = 0 lies over the marker and their
    // collider boxes can meet. Moving one without the other would break this.
    centre.transform.localPosition = Vec3(0, carouselY, 0);
    centre.AddComponent<Collider2D>(Collider2D::Box({0.3f, 0.3f}));
    parts.centre = &centre.AddComponent<CurrentCarIndexInMenu>();
    BuildGauge(art, world, parts);
    return parts;
}

void GarageWorld::BuildBackdrop(const SpriteLibrary& art, GameObject& world) {
    Block(world, art, "Floor", {0, 0}, {40, 14}, Color::Hex(0x1f282e), -30);
    // The runway is 3.4 units high, so its edges lie 1.7 above and below its middle, exactly where
    // the two strips go. A new height means new strip offsets. The rising order numbers put the
    // runway over the floor and the strips over the runway.
    Block(world, art, "Runway", {0, carouselY}, {40, 3.4f}, Color::Hex(0x29343b), -29);
    Block(world, art, "RunwayTop", {0, carouselY + 1.7f}, {40, 0.06f}, Color::Hex(0xf4c542, 0.55f), -28);
    Block(world, art, "RunwayBottom", {0, carouselY - 1.7f}, {40, 0.06f}, Color::Hex(0xf4c542, 0.55f), -28);
}

CarModelParts& GarageWorld::BuildCar(const SpriteLibrary& art, GameObject& carousel, int index) {
    GameObject& car = carousel.AddChild("GarageCar" + std::to_string(index));
    // Positions are relative to the carousel: car 0 starts at the centre, and car i gets there
    // once the carousel has moved by -spacing * i.
    car.transform.localPosition = Vec3(spacing * float(index), 0, 0);
    car.transform.localScale = Vec3(carScale, carScale, 1);
    car.AddComponent<Collider2D>(Collider2D::Box({0.8f, 0.8f}));
    return LevelLoader::BuildCarModel(art, car, index, kLayer);
}

void GarageWorld::BuildGauge(const SpriteLibrary& art, GameObject& world, Parts& parts) {
    GameObject& gauge = world.AddChild("FuelGauge");
    gauge.transform.localPosition = kGaugeAt;
    gauge.transform.localScale = Vec3(kGaugeScale, kGaugeScale, 1);
    GameObject& face = gauge.AddChild("Face");
    SpriteRenderer& faceSprite = Sprite(face, art, "ui_fuel_gauge", 10);
    // A sprite is centred on its object, so raising it by half its height puts its lower edge on
    // the gauge's pivot. A face 200 pixels high moves up by 100, which is 0.75 world units at the
    // gauge's scale. A missing sprite stays at the pivot.
    if (faceSprite.sprite) face.transform.localPosition = Vec3(0, float(faceSprite.sprite->height) / 2, 0);
    GameObject& needle = gauge.AddChild("FuelNeedle");
    GameObject& turned = needle.AddChild("Empty");
    // The tilt sits on a child, so the needle's own angle of 0 already shows an empty tank and any
    // turn of the needle adds to it: at -80 the pointer stands straight up. Code that turns the
    // needle must not add the tilt itself.
    turned.transform.localEulerAngles = Vec3(0, 0, kEmptyAngle);
    GameObject& pointer = turned.AddChild("Pointer");
    SpriteRenderer& pointerSprite = Sprite(pointer, art, "ui_fuel_needle", 11);
    // The same half-height shift puts the pointer's lower end on the pivot, so it swings about its
    // foot and not about its middle.
    if (pointerSprite.sprite) pointer.transform.localPosition = Vec3(0, float(pointerSprite.sprite->height) / 2, 0);
    parts.gauge = &gauge;
    // Hands out the outer needle object, not the tilted child, so that whoever turns it leaves the
    // built-in tilt alone.
    parts.needle = &needle;
}

}  // namespace mr
