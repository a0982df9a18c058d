#pragma once
// Finds where trigger shapes begin and stop overlapping and tells the
// behaviours of both objects. Switched-off objects take part in none.
#include <cstddef>
#include <set>
#include <tuple>
#include <vector>

namespace mr {

class Collider2D;

class ContactSystem {
public:
    // One contact step over the scene's shapes.
    void Step(const std::vector<Collider2D*>& colliders);
    // Number of overlaps being tracked.
    size_t ActiveContacts() const { return current.size(); }

private:
    // A pair of shapes, each with its activation epoch (smaller address first).
    using Pair = std::tuple<const Collider2D*, unsigned long, const Collider2D*, unsigned long>;
    static void Notify(Collider2D& a, Collider2D& b, bool begin);
    std::set<Pair> current;
};

}  // namespace mr
