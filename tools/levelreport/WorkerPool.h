#pragma once
// Runs trials side by side, each in a worker process of its own, so that a
// game that crashes or hangs costs only its trial, and no state carries over.
#include <functional>
#include <string>
#include <vector>

#include "TrialResult.h"

namespace mr {

class WorkerPool {
public:
    int workers = 4;                 // processes at a time
    std::string workDir = "/tmp";    // where the workers leave their results
    int timeoutSeconds = 3600;       // a worker still running after this is stopped

    // Runs every job; the results in the jobs' order. A worker that dies or gives nothing back
    // yields a result with `error` set.
    std::vector<TrialResult> Run(const std::vector<std::function<TrialResult()>>& jobs) const;
};

}  // namespace mr
