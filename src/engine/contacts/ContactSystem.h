#pragma once
// Finds where trigger shapes begin and stop overlapping and tells the
// behaviours of both objects. Switched-off objects take part in none.
#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/contacts/Collider2D.h"
#include "engine/contacts/ShapeGrid.h"

namespace mr {

class ContactSystem {
public:
    // One contact step over the scene's shapes.
    void Step(const std::vector<Collider2D*>& colliders);
    // Pairs of shapes in contact after the last step.
    size_t touching() const { return current.size(); }

private:
    // A pair of shapes: the earlier-added shape's scene order and activation epoch, the later
    // one's, then the two shapes. The numbers alone tell pairs apart and fix their order.
    using Pair = std::tuple<unsigned long, unsigned long, unsigned long, unsigned long, Collider2D*, Collider2D*>;
    static void Notify(Collider2D& a, Collider2D& b, bool begin);
    // Takes the shapes taking part, in the order they joined the scene.
    void TakeLive(const std::vector<Collider2D*>& colliders);
    // Fills `now` with the overlapping pairs of `live`, in scene order.
    void FindOverlaps();
    // Compares `now` with `current` (both in order): the pairs begun and those ended.
    void Compare();

    std::vector<Pair> current;                              // overlaps of the last step, in scene order
    ShapeGrid grid;                                         // finds the candidate pairs
    // Scratch lists of one step, kept to avoid allocating every frame.
    std::vector<Collider2D*> live;                          // shapes taking part
    std::vector<Collider2D::WorldShape> shapes;             // their world shapes
    std::vector<std::pair<size_t, size_t>> overlapping;     // index pairs that overlap
    std::vector<Pair> now, begun, cancelled;
    std::vector<std::pair<Collider2D*, Collider2D*>> ended;
};

}  // namespace mr
