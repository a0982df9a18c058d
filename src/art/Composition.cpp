/*
 * Advances one shared counter through the stages, so repeated calls run none twice.
 */
#include "art/Composition.h"

#include <utility>

namespace mr {

void Composition::RunThrough(int stage) {
    for (; next <= stage && next < StageCount(); ++next) Run(next);
}

Signal Composition::Take() {
    RunThrough(StageCount() - 1);
    return std::move(signal);
}

}  // namespace mr
