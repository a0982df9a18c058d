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
    // Number of overlaps being tracked.
    size_t ActiveContacts() const { return current.size(); }

private:
    // A pair of shapes, each with its activation epoch.
    using Pair = std::tuple<const Collider2D*, unsigned long, const Collider2D*, unsigned long>;
    // The pair as the sorted lists hold it: the smaller address first.
    static Pair Sorted(const Pair& p);
    static void Notify(Collider2D& a, Collider2D& b, bool begin);
    // Fills `overlapping` with the overlapping pairs of `live`, as index pairs in list order.
    void FindOverlaps();

    std::vector<Pair> current;                              // overlaps of the last step, sorted
    // Scratch lists of one step, kept to avoid allocating every frame.
    std::vector<Collider2D*> live;                          // shapes taking part
    std::vector<Collider2D::WorldShape> shapes;             // their world shapes
    std::vector<size_t> byLeftEdge;                         // indices into live, by left edge
    std::vector<std::pair<size_t, size_t>> overlapping;     // index pairs that overlap
    std::vector<Pair> now;                                  // this step's overlaps, sorted
    std::vector<Pair> begun;                                // new ones, in the scene's order of the shapes
    std::vector<std::pair<Collider2D*, Collider2D*>> ended;
};

}  // namespace mr
