#pragma once
// Steps the game with a fixed frame time, as fast as possible, with no window
// and no sound device. Used by tests and by `--headless`.
#include "device/headless/RunOptions.h"

namespace mr {

class HeadlessDriver {
public:
    static constexpr long kDefaultFrames = 600;   // frames stepped when no count is given

    // Steps the active scene until the frame count, a quit or a refused script; returns the exit code.
    static int Run(const RunOptions& options);
};

}  // namespace mr
