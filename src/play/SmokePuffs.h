#pragma once
// The smoke cans of a level: the car drives over one and it bursts into a cloud on its cell, behind the car
// as it drives on. An enemy that drives into the cloud stands there a moment before it goes on. The burst
// sounds, and the first time ever the hint panel says what smoke does. Every level start puts the cans back.
#include <vector>

#include "core/StatusCurrentLevel.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace mr {

class AudioSource;
class EnemyMotion;
class EventManager;
class LevelRecords;
class SpriteRenderer;
class Tutorial;

class SmokePuffs : public Cloneable<SmokePuffs, Behaviour> {
public:
    static constexpr const char* hintName = "smoke";   // the first-time hint's name in the records
    static constexpr const char* hintText = "Smoke! An enemy that drives into the cloud stops there for a moment";
    static constexpr float kCloudSeconds = 6;   // how long a cloud hangs over its cell
    static constexpr float kHoldSeconds = 3;    // how long an enemy that drives into it stands
    static constexpr float kFadeSeconds = 1.5f; // a cloud thins out over its last seconds
    static constexpr float kReach = 0.5f;       // the player's car this near a can's middle drives over it
    static constexpr float kHoldReach = 0.25f;  // an enemy this near a cloud's middle is caught, well inside it

    // One can and the cloud it leaves.
    struct Can {
        Vec2 cell;                              // where it lies
        GameObject* picture = nullptr;          // the can, shown until it bursts
        GameObject* cloud = nullptr;            // the cloud, shown while it hangs
        SpriteRenderer* cloudSprite = nullptr;  // fades as the cloud thins
        bool taken = false;                     // burst in this run
        float cloudLeft = 0;                    // seconds the cloud still hangs
        std::vector<char> held;                 // by enemy: 1 once this cloud has stopped it
    };

    std::vector<Can> cans;                  // the level's cans
    std::vector<EnemyMotion*> enemies;      // the level's enemy cars
    GameObject* car = nullptr;              // the player car
    AudioSource* puffSound = nullptr;       // plays as a can bursts
    EventManager* eventManager = nullptr;   // the bus, whose level status it follows
    LevelRecords* records = nullptr;        // remembers that the hint was shown
    Tutorial* tutorial = nullptr;           // the hint panel

    // Puts every can back and clears the clouds (a level start).
    void Reset();
    // Bursts can `i` into its cloud (the car drove over it).
    void Puff(size_t i);
    // The status handler: the cans work only while the level is in play.
    void ChangeLevelStatus(StatusCurrentLevel status);

protected:
    void Start() override;    // subscribes ChangeLevelStatus to the status event
    void Update() override;   // the car over a can; clouds thinning and holding enemies

private:
    // Cloud `can` catches every enemy that reaches its cell for the first time.
    void Hold(Can& can);

    bool inPlay = false;      // true while the level is in play
};

}  // namespace mr
