#pragma once
// The game clock: scaled frame time, real frame time and the time scale.

namespace mr {

struct Time {
    static inline float deltaTime = 0;             // seconds of scaled time of this frame
    static inline float unscaledDeltaTime = 0;     // seconds of real time of this frame
    static inline float timeScale = 1;             // 0 holds scaled time still
    static inline double time = 0;                 // scaled seconds since the game started
    static inline double realtimeSinceStartup = 0; // real seconds since the game started
    static inline long frameCount = 0;             // frames stepped so far

    // Starts a new frame of `realDt` real seconds.
    static void Advance(float realDt) {
        unscaledDeltaTime = realDt;
        deltaTime = realDt * timeScale;
        time += deltaTime;
        realtimeSinceStartup += realDt;
        ++frameCount;
    }
    // Back to the state of a fresh start (tests, new game).
    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        timeScale = 1;
        time = realtimeSinceStartup = 0;
        frameCount = 0;
    }
};

}  // namespace mr
