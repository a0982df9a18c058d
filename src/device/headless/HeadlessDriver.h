#pragma once
// Steps the game with a fixed frame time, as fast as possible, with no window
// and no sound device. Used by tests and by `--headless`.

namespace mr {

class HeadlessDriver {
public:
    struct Options {
        float dt = 1.f / 60.f;   // seconds per frame
        long frames = 600;       // frames to step
    };
    // Steps the active scene `frames` times; returns the process exit code.
    static int Run(const Options& options);
};

}  // namespace mr
