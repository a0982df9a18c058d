#pragma once
// The radar: a small map of the level in a corner of the level screen. The
// roads are drawn once per level start into the radar's own picture; every
// frame the flags still to collect, the parking (once open), the enemy cars
// and the player's car are stamped over them, and the picture is sent again
// only when a mark moved; then only the squares of the marks are painted
// again. One picture, so one draw.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/draw/Image.h"
#include "engine/math/Math.h"

namespace mr {

class LevelManager;
class PlayerSettings;
class Tilemap;
class UIImage;

class Radar : public Cloneable<Radar, Behaviour> {
public:
    // What a mark stands for.
    enum class Mark { Flag, Parking, Enemy, Car };
    // A mark: what it stands for and its place in the world.
    struct Dot {
        Mark mark;
        Vec2 world;
    };
    // A pixel of the picture: x right, y down from the top-left.
    struct Pixel {
        int x = 0, y = 0;
        bool operator==(const Pixel&) const = default;
    };
    static constexpr int kPixelsPerCell = 6;   // radar pixels per maze cell

    UIImage* map = nullptr;   // shows the picture; switched off with the radar
    LevelManager* levelManager = nullptr;       // the run whose maze and marks are shown
    PlayerSettings* playerSettings = nullptr;   // whether the player wants the radar

    // The marks drawn last, in drawing order (flags, parking, enemies, the car last).
    const std::vector<Dot>& dots() const { return drawn; }
    // The radar's picture (nullptr before the first level).
    const ImagePtr& picture() const { return image; }
    // The picture's pixel that shows world point `world`.
    Pixel PixelOf(Vec2 world) const;

protected:
    void LateUpdate() override;   // follows the setting, the level start and the marks

private:
    // Draws the roads of `roads` into a fresh picture.
    void BakeRoads(const Tilemap& roads);
    // The marks of the level as it stands now, into `dots`.
    void Gather(std::vector<Dot>& dots) const;
    // Wipes the marks drawn last back to the roads and stamps the new marks (`marks` at `pixels`).
    void Paint();
    // Puts back the roads under the square of `size` pixels centred on `centre`.
    void Restore(Pixel centre, int size);
    // Fills the square of `size` pixels whose top-left pixel is (x0, y0), within the picture.
    void Square(int x0, int y0, int size, Color color);

    ImagePtr image;                      // the radar's picture
    std::vector<uint8_t> roads;          // the pixels of the roads alone
    const Tilemap* bakedFrom = nullptr;  // the road map drawn
    unsigned long bakedVersion = 0;      // its version when drawn
    Vec3Int origin;                      // the lowest cell of the road map
    Vec2 originWorld;                    // that cell's centre in the world
    Vec3Int cells;                       // the road map's size in cells
    std::vector<Dot> drawn;              // the marks drawn last
    std::vector<Pixel> drawnPixels;    // where they were drawn
    std::vector<Dot> marks;            // the marks of this frame
    std::vector<Pixel> pixels;         // where they go
};

}  // namespace mr
