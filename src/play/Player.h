#pragma once
// The player's car contacts: items, enemies and the parking's goal.
#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "engine/scene/Behaviour.h"

namespace mr {

class BridgeDeck;
class Collider2D;
class EventManager;
class GameManager;
class ItemCollect;
class LevelEnd;
class LevelManager;
class PlayerSettings;
class PlayerWallet;

class Player : public Cloneable<Player, Behaviour> {
public:
    LevelManager* levelManager = nullptr;       // the run
    LevelEnd* levelEnd = nullptr;         // saves the run's fuel at a crash
    GameManager* gameManager = nullptr;         // the points still to count and the hint panel
    PlayerWallet* wallet = nullptr;                // the first-time flags
    PlayerSettings* playerSettings = nullptr;   // whether to vibrate
    SoundManager* soundManager = nullptr;       // plays the cues of pickups, flags and crashes (none: silent)
    BridgeDeck* bridges = nullptr;              // the level's bridges, where enemies pass beneath (none on most levels)

    // Counts waiting collected points into the level's score, 5 every 0.2 seconds.
    Routine NewPoints();

protected:
    void OnTriggerEnter2D(Collider2D& other) override;   // what the car touched
    void Update() override;                              // an enemy still touching the car as it leaves a bridge

private:
    void TouchGoal(GameObject& other);                    // the goal wins the level
    void TouchFlag(GameObject& other);                    // a flag: one more, 45 points
    void TouchCarPart(GameObject& other);                 // a car part: 45 points
    void TouchClockOrFuel(GameObject& other);             // more time or fuel, 45 points
    void TouchEnemy(Collider2D& other);                   // a crash in play, unless the car is up on a bridge
    void Crash();                                         // the crash: lives, sound, the status
    // The first-level hint of a wallet flag, shown once per installation.
    void FirstTimeHint(bool& walletFlag, const std::string& text);
    // Points, the counting routine and the item's fade.
    void CollectEffect(ItemCollect& item);
    static ItemCollect* Uncollected(GameObject& other);   // the item's behaviour unless collected
    void PlayCue(SoundManager::Cue cue);                  // plays a sound cue when there is a sound holder

    std::vector<Collider2D*> passingUnder;                // enemies that met the car up on a bridge, still touching
};

}  // namespace mr
