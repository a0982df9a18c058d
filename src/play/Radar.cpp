/*
 * Keeps a small picture of the level in step with the run. LateUpdate bakes the road map into a
 * fresh picture when the map or its version changes, gathers the marks, converts them to pixels
 * and repaints when they differ from the last ones. A copy of the bare roads lets old marks be
 * wiped without going through the cells again. PixelOf relies on the origin and size that
 * BakeRoads stores, so the baking has to come first.
 */
#include "play/Radar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/draw/Tilemap.h"
#include "engine/ui/UIImage.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "play/EnemyMotion.h"
#include "save/PlayerSettings.h"

namespace mr {

namespace {
constexpr int kMargin = 1;   // cells of frame around the roads
constexpr Color kGround = Color::Hex(0x0b1216, 0.62f);
constexpr Color kRoad = Color::Hex(0x9aa7b0, 0.85f);
// The colour and size in pixels of each mark.
struct MarkLook {
    Color color;
    int size;
};
MarkLook LookOf(Radar::Mark mark) {
    switch (mark) {
        case Radar::Mark::Flag: return {Color::Hex(0xff5a3c), 4};
        case Radar::Mark::Parking: return {Color::Hex(0x5fe07f), 6};
        case Radar::Mark::Enemy: return {Color::Hex(0x59a8ff), 5};
        case Radar::Mark::Car: return {Color::Hex(0xffd23f), 6};
    }
    return {Color::White(), 1};
}
// Clamps before scaling, so a value outside 0 to 1 cannot wrap round in a byte: 0.62 becomes 158.
uint8_t Byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// The level's goal object when it is shown, or nullptr.
GameObject* Goal(const LevelManager& level) {
    GameObject* goal = level.activeLevel ? level.activeLevel->Find("EndLevel") : nullptr;
    if (!goal && level.gameObject->scene())
        for (GameObject* o : level.gameObject->scene()->FindAll("EndLevel"))
            if (o->activeInHierarchy()) goal = o;
    return goal;
}
}  // namespace

// Adds half a cell and the margin, then flips y because picture rows run downwards. With 10 cells
// of height the picture has 72 rows, and the centre of the lowest cell lands at x 9, y 71 - 9 =
// 62.
Radar::Pixel Radar::PixelOf(Vec2 world) const {
    int height = (cells.y + 2 * kMargin) * kPixelsPerCell;
    float x = (world.x - originWorld.x + 0.5f + kMargin) * kPixelsPerCell;
    float y = (world.y - originWorld.y + 0.5f + kMargin) * kPixelsPerCell;
    return {int(std::floor(x)), height - 1 - int(std::floor(y))};
}

void Radar::LateUpdate() {
    bool wanted = playerSettings->choices.radar;
    const Tilemap* road = levelManager->roadMap;
    if (map) map->gameObject->SetActive(wanted && road);
    if (!wanted || !road) return;
    if (road != bakedFrom || road->version() != bakedVersion) BakeRoads(*road);
    Gather(marks);
    pixels.clear();
    for (const Dot& d : marks) pixels.push_back(PixelOf(d.world));
    bool same = pixels == drawnPixels && marks.size() == drawn.size();
    if (!same) Paint();
    // Swapping keeps the storage of both lists for the next frame and makes this frame's marks the
    // ones to wipe.
    drawn.swap(marks);
    drawnPixels.swap(pixels);
}

void Radar::BakeRoads(const Tilemap& road) {
    BoundsInt bounds = road.cellBounds();
    origin = bounds.min();
    cells = bounds.size;
    int w = (cells.x + 2 * kMargin) * kPixelsPerCell, h = (cells.y + 2 * kMargin) * kPixelsPerCell;
    image = std::make_shared<Image>(std::max(1, w), std::max(1, h));
    originWorld = road.CellToWorld(origin).xy();
    // One square of the longer side covers the whole picture, since Square clips it to the edges.
    Square(0, 0, std::max(w, h), kGround);
    for (const auto& [cell, tile] : road.Cells()) {
        if (!tile) continue;
        Vec3 centre = road.CellToWorld(cell);
        Pixel p = PixelOf(centre.xy());
        // The extra 1 makes up for the flipped y: a cell centred on row 62 fills rows 60 to 65,
        // not 59 to 64.
        Square(p.x - kPixelsPerCell / 2, p.y - kPixelsPerCell / 2 + 1, kPixelsPerCell, kRoad);
    }
    // Copied before any mark is stamped, because Restore takes its clean pixels from here.
    roads = image->rgba;
    bakedFrom = &road;
    bakedVersion = road.version();
    // The old positions belong to the previous picture and must not be wiped in this one.
    drawnPixels.clear();
    if (map) map->sprite = image;
}

// The order decides what shows on top: later marks cover earlier ones, so the car stays visible.
void Radar::Gather(std::vector<Dot>& dots) const {
    dots.clear();
    const LevelManager& level = *levelManager;
    for (const ItemCollect* item : level.itemInScene)
        if (item && !item->collisionPlayerCar && item->gameObject->activeInHierarchy() &&
            item->gameObject->tag == "Flag")
            dots.push_back({Mark::Flag, item->gameObject->transform.position().xy()});
    const LevelHelper* helper = level.levelHelper;
    bool open = helper && helper->barrier && !helper->barrier->activeSelf();
    if (open)
        if (GameObject* goal = Goal(level)) dots.push_back({Mark::Parking, goal->transform.position().xy()});
    if (helper)
        for (const EnemyMotion* enemy : helper->enemyMotions)
            if (enemy && enemy->gameObject->activeInHierarchy())
                dots.push_back({Mark::Enemy, enemy->gameObject->transform.position().xy()});
    if (level.player) dots.push_back({Mark::Car, level.player->transform.position().xy()});
}

// The marks drawn last are wiped back to the roads under them, then the new ones stamped in order.
void Radar::Paint() {
    if (!image) return;
    // All wiping comes before all stamping, or clearing an old mark could erase a new one beside
    // it.
    for (size_t i = 0; i < drawnPixels.size(); ++i) Restore(drawnPixels[i], LookOf(drawn[i].mark).size);
    for (size_t i = 0; i < marks.size(); ++i) {
        MarkLook look = LookOf(marks[i].mark);
        Square(pixels[i].x - look.size / 2, pixels[i].y - look.size / 2, look.size, look.color);
    }
    ++image->version;
}

void Radar::Restore(Pixel centre, int size) {
    int x0 = std::max(0, centre.x - size / 2), x1 = std::min(image->width, centre.x - size / 2 + size);
    // A mark wholly beside the picture leaves no span, and a negative width would turn huge as
    // size_t.
    if (x1 <= x0) return;
    for (int y = std::max(0, centre.y - size / 2); y < std::min(image->height, centre.y - size / 2 + size); ++y) {
        size_t at = (size_t(y) * size_t(image->width) + size_t(x0)) * 4;
        std::copy(roads.begin() + std::ptrdiff_t(at), roads.begin() + std::ptrdiff_t(at + size_t(x1 - x0) * 4),
                  image->rgba.begin() + std::ptrdiff_t(at));
    }
}

// Overwrites the pixels, alpha included, instead of blending, so roads replace the ground colour.
void Radar::Square(int x0, int y0, int size, Color color) {
    const uint8_t rgba[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    for (int y = std::max(0, y0); y < std::min(image->height, y0 + size); ++y)
        for (int x = std::max(0, x0); x < std::min(image->width, x0 + size); ++x) std::copy(rgba, rgba + 4, image->At(x, y));
}

}  // namespace mr
