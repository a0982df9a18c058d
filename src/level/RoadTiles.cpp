#include "level/RoadTiles.h"

#include <algorithm>

namespace mr {

void RoadTiles::RemoveAt(std::size_t index) {
    if (index >= vector.size()) return;
    if (index < name.size()) {
        const std::string gone = name[index];
        auto first = std::find(name.begin(), name.end(), gone);
        // Taking out any entry of a run of equal names leaves the same list; the run's
        // last entry is the cheapest to take (most road cells share one tile name).
        auto last = first;
        while (last + 1 != name.end() && *(last + 1) == gone) ++last;
        name.erase(last);
    }
    vector.erase(vector.begin() + long(index));
}

}  // namespace mr
