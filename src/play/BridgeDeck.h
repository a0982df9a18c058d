#pragma once
// The bridges of a level: the enemy cars' rounds pass underneath, so while the car stands or drives on a
// bridge an enemy cannot hit it. Driving onto a bridge sounds, and the first time ever the hint panel says
// what bridges do.
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace mr {

class AudioSource;
class LevelRecords;
class Tutorial;

class BridgeDeck : public Cloneable<BridgeDeck, Behaviour> {
public:
    static constexpr const char* hintName = "bridge";   // the first-time hint's name in the records
    static constexpr const char* hintText = "On a bridge the enemy cars pass underneath: up there they cannot hit you";

    std::vector<Vec2> cells;              // the bridges' cells (whole numbers)
    GameObject* car = nullptr;            // the player's car
    AudioSource* driveSound = nullptr;    // plays as the car drives onto a bridge
    LevelRecords* records = nullptr;      // remembers that the hint was shown
    Tutorial* tutorial = nullptr;         // the hint panel

    // True when a car at `position` is up on a bridge: the cell nearest to it is a bridge's.
    bool Carries(Vec2 position) const;
    // True when the player's car is up on a bridge now.
    bool CarriesCar() const;

protected:
    void Update() override;               // the car driving onto a bridge: sound, trace and the hint

private:
    bool carWasOn = false;                // the car was on a bridge in the last frame
};

}  // namespace mr
