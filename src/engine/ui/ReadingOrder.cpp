/*
 * Groups places into rows by height and orders each row by x, giving key movement a grid to step
 * through. Find locates a control in that grid, and NearestAcross picks the landing place in
 * another row.
 */
#include "engine/ui/ReadingOrder.h"

#include <algorithm>
#include <cmath>

namespace mr {

ReadingOrder::Rows ReadingOrder::Of(std::vector<Place> places) {
    // Screen y grows upward: the top is the largest centre.
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.rect.centre().y > b.rect.centre().y; });
    Rows rows;
    for (const Place& p : places) {
        if (!rows.empty()) {
            const Rect& first = rows.back().front().rect;
            // Measured against the row's first, topmost control, so a staircase of controls can't
            // stretch one row downward. With that centre at 300 and height 40, a centre at 285
            // joins, while 280 starts a new row.
            if (std::fabs(p.rect.centre().y - first.centre().y) < first.height / 2) {
                rows.back().push_back(p);
                continue;
            }
        }
        rows.push_back({p});
    }
    for (auto& row : rows)
        std::stable_sort(row.begin(), row.end(),
                         [](const Place& a, const Place& b) { return a.rect.centre().x < b.rect.centre().x; });
    return rows;
}

bool ReadingOrder::Find(const Rows& rows, const GameObject* object, int& row, int& column) {
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c].object == object) {
                row = int(r);
                column = int(c);
                return true;
            }
    return false;
}

const ReadingOrder::Place& ReadingOrder::NearestAcross(const std::vector<Place>& row, float x) {
    auto distance = [x](const Place& p) { return std::fabs(p.rect.centre().x - x); };
    // The row must not be empty, as the result is dereferenced; on a tie the earlier place wins.
    return *std::min_element(row.begin(), row.end(),
                             [&](const Place& a, const Place& b) { return distance(a) < distance(b); });
}

}  // namespace mr
