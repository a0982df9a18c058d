#pragma once
// Places blocks in a square page on shelves from the top: a block goes on the
// lowest shelf it fits without wasting much height, else on a new shelf below;
// a place given back is taken again by the next block of the same size.
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace mr {

class AtlasPacker {
public:
    // A block's top-left corner in the page, in pixels.
    struct Spot {
        int x = 0, y = 0;
        bool operator==(const Spot&) const = default;
    };

    explicit AtlasPacker(int size) : size(size) {}
    // A free place for a block of w x h pixels, or nothing when the page has no room for it.
    std::optional<Spot> Place(int w, int h);
    // Gives back the place of a block of w x h pixels.
    void Free(Spot at, int w, int h);

private:
    // A row of blocks at most `height` high, filled from the left.
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    int size;                                                  // the page's side
    std::vector<Shelf> shelves;                                // from the top
    int bottom = 0;                                            // the first row below the last shelf
    std::map<std::pair<int, int>, std::vector<Spot>> freed;   // places given back, by block size
};

}  // namespace mr
