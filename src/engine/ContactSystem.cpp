#include "engine/ContactSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Behaviour.h"
#include "engine/Collider2D.h"

namespace mr {

void ContactSystem::Notify(Collider2D& a, Collider2D& b, bool begin) {
    auto tell = [begin](Collider2D& self, Collider2D& other) {
        if (!self.gameObject->activeInHierarchy()) return;
        for (Behaviour* bh : self.gameObject->GetComponents<Behaviour>()) {
            if (!bh->IsActiveAndEnabled() && begin) continue;
            if (begin) bh->OnTriggerEnter2D(other);
            else bh->OnTriggerExit2D(other);
        }
    };
    tell(a, b);
    tell(b, a);
}

ContactSystem::Pair ContactSystem::Sorted(const Pair& p) {
    if (std::get<0>(p) < std::get<2>(p)) return p;
    return {std::get<2>(p), std::get<3>(p), std::get<0>(p), std::get<1>(p)};
}

// Sweep and prune: shapes sorted by their left edge; each is tested only against the shapes whose
// left edge lies before its right edge.
void ContactSystem::FindOverlaps() {
    overlapping.clear();
    byLeftEdge.resize(live.size());
    for (size_t i = 0; i < live.size(); ++i) byLeftEdge[i] = i;
    auto left = [this](size_t i) { return shapes[i].centre.x - shapes[i].halfExtents.x; };
    std::sort(byLeftEdge.begin(), byLeftEdge.end(), [&](size_t a, size_t b) { return left(a) < left(b); });
    for (size_t k = 0; k < byLeftEdge.size(); ++k) {
        size_t i = byLeftEdge[k];
        const Collider2D::WorldShape& a = shapes[i];
        float right = a.centre.x + a.halfExtents.x;
        for (size_t m = k + 1; m < byLeftEdge.size(); ++m) {
            size_t j = byLeftEdge[m];
            const Collider2D::WorldShape& b = shapes[j];
            if (left(j) >= right) break;
            if (std::abs(a.centre.y - b.centre.y) >= a.halfExtents.y + b.halfExtents.y) continue;
            if (live[i]->gameObject == live[j]->gameObject || !Collider2D::Overlap(a, b)) continue;
            overlapping.push_back({std::min(i, j), std::max(i, j)});
        }
    }
    // Contacts begin in the order of the scene's shapes, whatever their places.
    std::sort(overlapping.begin(), overlapping.end());
}

void ContactSystem::Step(const std::vector<Collider2D*>& colliders) {
    live.clear();
    shapes.clear();
    for (Collider2D* c : colliders)
        if (c->IsActiveAndEnabled()) {
            live.push_back(c);
            shapes.push_back(c->World());
        }
    FindOverlaps();

    now.clear();
    begun.clear();
    for (auto [i, j] : overlapping) {
        Collider2D *a = live[i], *b = live[j];
        Pair inOrder{a, a->epoch(), b, b->epoch()}, p = Sorted(inOrder);
        now.push_back(p);
        // Kept in the scene's order of the shapes, which decides who hears of the contact first.
        if (!std::binary_search(current.begin(), current.end(), p)) begun.push_back(inOrder);
    }
    std::sort(now.begin(), now.end());
    ended.clear();
    for (const Pair& p : current)
        if (!std::binary_search(now.begin(), now.end(), p)) {
            auto* a = const_cast<Collider2D*>(std::get<0>(p));
            auto* b = const_cast<Collider2D*>(std::get<2>(p));
            if (Component::IsAlive(a) && Component::IsAlive(b) && a->IsActiveAndEnabled() &&
                b->IsActiveAndEnabled())
                ended.push_back({a, b});
        }
    current.swap(now);
    for (auto& [a, b] : ended) Notify(*a, *b, false);
    // A handler may switch shapes off; later contacts of this step then no longer begin, and
    // begin once both shapes take part again.
    for (const Pair& p : begun) {
        auto* a = const_cast<Collider2D*>(std::get<0>(p));
        auto* b = const_cast<Collider2D*>(std::get<2>(p));
        if (a->IsActiveAndEnabled() && b->IsActiveAndEnabled()) Notify(*a, *b, true);
        else current.erase(std::lower_bound(current.begin(), current.end(), Sorted(p)));
    }
}

}  // namespace mr
