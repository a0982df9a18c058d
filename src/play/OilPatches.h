#pragma once
// The oil patches of a level. A car that drives onto a patch slides: it goes on straight across the patch and
// one cell beyond it whatever it is asked, so it cannot turn (nor turn back) at the cell after the patch; a
// wall ahead ends the slide and the car stops there. Enemies keep their grip. Driving onto a patch sounds,
// and the first time ever the hint panel says what oil does.
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace mr {

class AudioSource;
class LevelRecords;
class Tutorial;

class OilPatches : public Cloneable<OilPatches, Behaviour> {
public:
    static constexpr const char* hintName = "oil";   // the first-time hint's name in the records
    static constexpr const char* hintText = "Oil on the road: the car slides one cell on and cannot turn just after it";
    // Grid steps of a slide: off the patch, then one more past the cell after it.
    static constexpr int kSlideSteps = 2;

    std::vector<Vec2> cells;              // the patches' cells (whole numbers)
    AudioSource* slideSound = nullptr;    // plays as the car drives onto a patch
    LevelRecords* records = nullptr;      // remembers that the hint was shown
    Tutorial* tutorial = nullptr;         // the hint panel

    // True when a patch lies at the grid point.
    bool IsOil(Vec2 point) const;
    // The car sets off toward grid point `to`: true when a patch lies there (the sound, the trace and, the
    // first time ever, the hint).
    bool Entering(Vec2 to);
    // The slide took the car on from `at` although it was asked to go `asked`.
    void SlidPast(Vec2 at, Vec2 asked);
};

}  // namespace mr
