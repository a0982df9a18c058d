#pragma once
// Finds where trigger shapes begin and stop overlapping and tells the
// behaviours of both objects. Switched-off objects take part in none.
#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Collider2D.h"

namespace mr {

class ContactSystem {
public:
    // One contact step over the scene's shapes.
    void Step(const std::vector<Collider2D*>& colliders);

private:
    // A pair of shapes: the earlier-added shape's scene order and activation epoch, the later
    // one's, then the two shapes. The numbers alone tell pairs apart and fix their order.
    using Pair = std::tuple<unsigned long, unsigned long, unsigned long, unsigned long, Collider2D*, Collider2D*>;
    static void Notify(Collider2D& a, Collider2D& b, bool begin);
    // Fills `overlapping` with the overlapping pairs of `live`, as index pairs in list order.
    void FindOverlaps();

    std::vector<Pair> current;                              // overlaps of the last step, in scene order
    // Scratch lists of one step, kept to avoid allocating every frame.
    std::vector<Collider2D*> live;                          // shapes taking part
    std::vector<Collider2D::WorldShape> shapes;             // their world shapes
    std::vector<size_t> byLeftEdge;                         // indices into live, by left edge
    std::vector<std::pair<size_t, size_t>> overlapping;     // index pairs that overlap
    std::vector<Pair> now, begun;
    std::vector<std::pair<Collider2D*, Collider2D*>> ended;
};

}  // namespace mr
