#pragma once
// Controls on a screen in the order a player reads them: rows from the top,
// each row from the left. A control joins a row when its centre lies within
// the height of the row's first control.
#include <vector>

#include "engine/ui/RectTransform.h"

namespace mr {

class GameObject;

class ReadingOrder {
public:
    // A control and where it stands in screen pixels.
    struct Place {
        GameObject* object = nullptr;
        Rect rect;
    };
    using Rows = std::vector<std::vector<Place>>;

    // The places sorted into rows, top row first, each row left to right.
    static Rows Of(std::vector<Place> places);
    // Row and column of `object` in `rows`; false when it is in none.
    static bool Find(const Rows& rows, const GameObject* object, int& row, int& column);
    // The place of `rows[row]` whose centre is nearest to `x` across.
    static const Place& NearestAcross(const std::vector<Place>& row, float x);
};

}  // namespace mr
