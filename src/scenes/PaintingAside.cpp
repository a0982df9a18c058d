#include "scenes/PaintingAside.h"

#include "art/ArtTables.h"
#include "art/HintPainter.h"

namespace mr {

PaintingAside::PaintingAside() : hints(HintPainter::kCount) { ArtTables::Build(); }

// The futures of work running beside the game wait for it as they go (deferred work is dropped unrun).
PaintingAside::~PaintingAside() { stop = true; }

void PaintingAside::Stop() {
    stop = true;
    if (painting.valid()) painting.get();
    stop = false;
}

}  // namespace mr
