#pragma once
// One continue the autopilot took: which level, what kind, what it cost.
namespace mr {

struct ContinueUse {
    enum class Kind {
        TimeForTokens,   // "+7 s" bought with tokens after a time-out
        TimeVideo,       // "+13 s video" after a time-out
        RestartVideo,    // "Restart +1 life video" after a crash with no lives left
        FuelVideo,       // "+33% fuel video" after the tank ran empty
        LifeVideo,       // a life from the video on the level selection
    };
    int level = 0;                    // level index (0-based) played when it was taken
    Kind kind = Kind::TimeForTokens;
    int tokens = 0;                   // tokens it cost (0 for a video)
};

}  // namespace mr
