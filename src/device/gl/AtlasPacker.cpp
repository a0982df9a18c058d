#include "device/gl/AtlasPacker.h"

namespace mr {

std::optional<AtlasPacker::Spot> AtlasPacker::Place(int w, int h) {
    if (w <= 0 || h <= 0 || w > size || h > size) return std::nullopt;
    if (auto it = freed.find({w, h}); it != freed.end() && !it->second.empty()) {
        Spot spot = it->second.back();
        it->second.pop_back();
        return spot;
    }
    // A shelf may be up to a quarter higher than the block; higher ones would waste their rows.
    for (Shelf& shelf : shelves)
        if (shelf.height >= h && shelf.height * 4 <= h * 5 && shelf.used + w <= size) {
            Spot spot{shelf.used, shelf.y};
            shelf.used += w;
            return spot;
        }
    if (bottom + h > size) return std::nullopt;
    shelves.push_back({bottom, h, w});
    bottom += h;
    return Spot{0, shelves.back().y};
}

void AtlasPacker::Free(Spot at, int w, int h) { freed[{w, h}].push_back(at); }

}  // namespace mr
