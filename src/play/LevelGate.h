#pragma once
// A gate that closes part of a level's road until the car takes the gate's own flag. The behaviour
// sits on the flag's object; the gate's cell is closed with the parking's closing tile.
#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/draw/Tile.h"

namespace mr {

class AudioSource;
class LevelManager;
class LevelRecords;
class Tilemap;
class Tutorial;

class LevelGate : public Cloneable<LevelGate, Behaviour> {
public:
    static constexpr const char* hintName = "gate";   // the first-time hint's name in the records
    static constexpr const char* hintText = "The blue flag opened its gate: the road behind it is free now";

    Vec3 cell;                            // the gate's cell
    GameObject* bars = nullptr;           // the closed gate's picture
    GameObject* flag = nullptr;           // the flag's picture, shown while the gate is closed
    AudioSource* openSound = nullptr;     // plays as the gate opens
    LevelRecords* records = nullptr;      // remembers that the hint was shown
    Tutorial* tutorial = nullptr;         // the hint panel
    const LevelManager* levelManager = nullptr;   // the run: the gate opens only while it is in play

    // Frees the gate's cell without a sound, before a level start reads the walls.
    void Clear(Tilemap* walls);
    // Shuts the gate with `closing` in its cell and puts the flag out (every level start).
    void Close(Tilemap* walls, const TilePtr& closing);
    // Opens the gate and takes the flag away; the first time ever, the hint tells what happened.
    void Open();
    // Whether the car may drive through.
    bool IsOpen() const { return open; }

protected:
    // The car on the flag opens the gate while the level is in play.
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    // The first-time hint, once per player.
    void FirstTimeHint();

    Tilemap* wallMap = nullptr;           // the level's walls, as the last start handed them
    bool open = true;                     // no level start has shut the gate yet
};

}  // namespace mr
