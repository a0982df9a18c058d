/*
 * Touches the shared tables once so that their first use happens here, ignoring the results.
 */
#include "art/ArtTables.h"

#include "art/CarCatalog.h"
#include "art/Chapter.h"
#include "art/StrokeFont.h"

namespace mr {

void ArtTables::Build() {
    CarCatalog::All();
    for (int c = 0; c < Chapter::kCount; ++c) Chapter::Get(c);
    StrokeFont::Find(' ');
}

}  // namespace mr
