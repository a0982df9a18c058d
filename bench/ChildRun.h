#pragma once
// Runs the game as a child process and reports how long it took and how much
// resident memory it held at most.
#include <string>
#include <vector>

namespace bench {

class ChildRun {
public:
    // Runs `program` with `args` and waits for it; false when it did not exit with 0 (or never
    // printed `mark`). Output goes to /dev/null; with a `mark`, standard output is read and the time
    // of its first line that holds `mark` is kept.
    bool Run(const std::string& program, const std::vector<std::string>& args, const std::string& mark = "");
    double seconds = 0;       // wall time from the start to the exit
    double markSeconds = 0;   // wall time from the start to the line with the mark
    double peakRssMb = 0;     // the child's peak resident memory
    double cpuSeconds = 0;    // processor time the child used (all its threads)
};

}  // namespace bench
