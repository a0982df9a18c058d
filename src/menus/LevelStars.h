#pragma once
// The stars on a level button: the best a player earned on that level, shown once it has a recorded win.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"

namespace mr {

class LevelRecords;
class UIImage;

class LevelStars : public Cloneable<LevelStars, Behaviour> {
public:
    const LevelRecords* records = nullptr;   // the best results
    int level = 0;                           // the button's level index
    GameObject* row = nullptr;               // the stars' row, hidden while the level has no recorded win
    std::vector<UIImage*> stars;             // the row's stars, lit up to the best
    Color lit = Color::White();              // an earned star
    Color dim = Color::Clear();              // a star still to earn

protected:
    void LateUpdate() override;              // redraws the row from the records
};

}  // namespace mr
