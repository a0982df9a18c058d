#pragma once
// The game's art being painted beside it: the title and the hint pictures, and the request to stop.
#include <atomic>
#include <future>
#include <vector>

#include "engine/draw/Image.h"

namespace mr {

// Made after the art's shared tables, so torn down before them: its end stops the painting after the picture
// at hand and waits for it, whatever the program remembers to do before it ends.
class PaintingAside {
public:
    PaintingAside();
    ~PaintingAside();
    PaintingAside(const PaintingAside&) = delete;
    PaintingAside& operator=(const PaintingAside&) = delete;

    std::future<ImagePtr> logo;                  // the title (taken into the art when needed)
    std::vector<std::future<ImagePtr>> hints;    // the hint pictures, by hint (likewise)
    std::future<void> painting;                  // the work painting the hint pictures in turn
    std::atomic<bool> stop{false};               // asks that work to stop after the picture at hand

    // Stops the hint painting after the picture at hand and waits for it; the title is waited for.
    void Stop();
};

}  // namespace mr
