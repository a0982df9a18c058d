#pragma once
// The browser's touches turned into the game's pointers: each finger gets a
// pointer id of its own for as long as it touches (the mouse keeps id 0).
#include <map>

#include "engine/math/Math.h"

namespace mr {

class TouchInput {
public:
    static constexpr int kFirstFingerPointer = 1;   // the pointer id of the first finger down

    // A finger touched down at a screen point (pixels, origin bottom-left).
    void Begin(long finger, Vec2 screen);
    // A finger that is down moved.
    void Move(long finger, Vec2 screen);
    // A finger lifted (or the browser took the touch away).
    void End(long finger, Vec2 screen);
    // The pointer id a finger has now; -1 when it is not down.
    int PointerOf(long finger) const;

private:
    // The lowest pointer id that no finger holds.
    int FreePointer() const;

    std::map<long, int> fingers;   // browser touch identifier -> pointer id
};

}  // namespace mr
