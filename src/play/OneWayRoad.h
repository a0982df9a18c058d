#pragma once
// The one-way cells of a level: the car passes an arrow's cell only in the arrow's way. The car's mover asks
// before every step; passing an arrow sounds, and the first time ever the hint panel says what arrows mean.
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace mr {

class AudioSource;
class LevelRecords;
class Tutorial;

class OneWayRoad : public Cloneable<OneWayRoad, Behaviour> {
public:
    static constexpr const char* hintName = "oneWay";   // the first-time hint's name in the records
    static constexpr const char* hintText = "Arrows on the road are one way: drive along them, never against them";

    // One arrow: its cell (whole numbers) and its way.
    struct Arrow {
        Vec2 cell;
        Vec2 way;   // an axis step: (1, 0) right, (0, 1) up, (-1, 0) left, (0, -1) down
    };

    std::vector<Arrow> arrows;            // the level's arrows
    AudioSource* passSound = nullptr;     // plays as the car drives onto an arrow
    LevelRecords* records = nullptr;      // remembers that the hint was shown
    Tutorial* tutorial = nullptr;         // the hint panel

    // The arrow's way at a grid point, (0, 0) where the road runs both ways.
    Vec2 WayAt(Vec2 point) const;
    // True when the car may drive from grid point `from` one `step` on: neither cell's arrow points back.
    bool Allows(Vec2 from, Vec2 step) const;
    // The car sets off toward grid point `to`: onto an arrow, the sound and (the first time ever) the hint.
    void Entering(Vec2 to);
    // An arrow held the car back at grid point `at` from going `step`: the first time ever, the hint.
    void Refused(Vec2 at, Vec2 step);

private:
    // The first-time hint, once per player.
    void ShowHint();

    Vec2 refusedAt, refusedStep;          // the last step held back (told once while it is asked for again)
};

}  // namespace mr
