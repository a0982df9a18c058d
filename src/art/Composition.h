#pragma once
// A piece of music composed a stage at a time by one object that keeps the signal
// between stages, so that a long piece can be made in short steps; the stages
// run in order, and running them all gives the same signal as composing at once.
#include "art/Signal.h"

namespace mr {

class Composition {
public:
    virtual ~Composition() = default;

    // Number of stages.
    virtual int StageCount() const = 0;
    // Runs every stage up to and including `stage` that has not run yet.
    void RunThrough(int stage);
    // Whether every stage has run.
    bool Done() const { return next >= StageCount(); }
    // The piece, its remaining stages run first (the composition is spent).
    Signal Take();

protected:
    explicit Composition(size_t samples) : signal(samples) {}
    // Runs stage `stage` on the signal.
    virtual void Run(int stage) = 0;

    Signal signal;

private:
    int next = 0;   // the next stage to run
};

}  // namespace mr
