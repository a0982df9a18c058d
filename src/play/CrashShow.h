#pragma once
// The crash seen before the level goes on: the car shakes and flashes red and
// "-1 life" shows over the level, for a second, before the advertisement or the restart.
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"

namespace mr {

class SpriteRenderer;

class CrashShow : public Cloneable<CrashShow, Behaviour> {
public:
    static constexpr float kSeconds = 1.1f;   // how long a crash shows, in scaled time

    GameObject* notice = nullptr;             // the "-1 life" text, shown while the crash shows

    // Starts showing a crash of `car`; `afterwards` runs when the show has ended in full (not when a newer
    // crash or leaving the screen cut it short).
    void Show(GameObject& car, std::function<void()> afterwards = {});
    // Whether a crash is showing now.
    bool showing() const { return car != nullptr; }

protected:
    void OnDisable() override;                // a screen left mid-show leaves the car as it was

private:
    // Show number `show`, frame by frame, until a newer one starts; then what follows it.
    Routine ShakeAndFlash(int show, std::function<void()> afterwards);
    void Restore();                           // the car back in place and colour, the notice hidden

    GameObject* car = nullptr;                // the car being shown crashed
    Vec3 carPosition;                         // where it stood when it crashed
    std::vector<SpriteRenderer*> pictures;    // its shown pictures, flashed
    std::vector<Color> colours;               // their colours before the flash
    int shows = 0;                            // crashes shown so far: a newer one ends an older one
};

}  // namespace mr
