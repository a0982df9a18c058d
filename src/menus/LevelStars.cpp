/*
 * Lights the first stars up to the best result: a best of 2 in a row of three gives lit, lit, dim.
 */
#include "menus/LevelStars.h"

#include "engine/ui/UIImage.h"
#include "save/LevelRecords.h"

namespace mr {

void LevelStars::LateUpdate() {
    const int best = records ? records->Of(level).stars : 0;
    if (row) row->SetActive(best > 0);
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->color = int(i) < best ? lit : dim;
}

}  // namespace mr
