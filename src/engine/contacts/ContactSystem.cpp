/*
 * Turns the overlaps of each step into enter and exit calls by comparing them with those of the
 * step before. Step collects the active shapes, finds their overlapping pairs, splits the
 * differences into begun and ended, and then notifies, ends first. The comparison is a merge, so
 * the pair lists must stay sorted by scene order and epoch. Handlers can switch shapes off during
 * the calls, so activity is checked again before each begin.
 */
#include "engine/contacts/ContactSystem.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"
#include "engine/contacts/Collider2D.h"

namespace mr {

void ContactSystem::Notify(Collider2D& a, Collider2D& b, bool begin) {
    auto tell = [begin](Collider2D& self, Collider2D& other) {
        if (!self.gameObject->activeInHierarchy()) return;
        for (Behaviour* bh : self.gameObject->GetComponents<Behaviour>()) {
            // A disabled behaviour misses enters but still hears exits, so it can undo what an
            // earlier enter did.
            if (!bh->IsActiveAndEnabled() && begin) continue;
            if (begin) bh->OnTriggerEnter2D(other);
            else bh->OnTriggerExit2D(other);
        }
    };
    tell(a, b);
    tell(b, a);
}

void ContactSystem::TakeLive(const std::vector<Collider2D*>& colliders) {
    live.clear();
    for (Collider2D* c : colliders)
        if (c->IsActiveAndEnabled()) live.push_back(c);
    auto byOrder = [](const Collider2D* a, const Collider2D* b) { return a->sceneOrder() < b->sceneOrder(); };
    // A list already in order costs one linear check and no sort.
    if (!std::is_sorted(live.begin(), live.end(), byOrder)) std::stable_sort(live.begin(), live.end(), byOrder);
    shapes.clear();
    for (Collider2D* c : live) shapes.push_back(c->World());
}

void ContactSystem::FindOverlaps() {
    // The grid gives the pairs in the order of the scene's shapes, whatever their places: contacts
    // begin in that order.
    grid.Pairs(shapes, overlapping);
    std::erase_if(overlapping, [this](std::pair<size_t, size_t> p) {
        // The grid's candidates are rough: shapes of one object are dropped here, and the exact
        // test decides the rest.
        return live[p.first]->gameObject == live[p.second]->gameObject ||
               !Collider2D::Overlap(shapes[p.first], shapes[p.second]);
    });
    now.clear();
    for (auto [i, j] : overlapping) {
        Collider2D *a = live[i], *b = live[j];
        now.push_back({a->sceneOrder(), a->epoch(), b->sceneOrder(), b->epoch(), a, b});
    }
}

void ContactSystem::Compare() {
    begun.clear();
    ended.clear();
    auto end = [this](const Pair& p) {
        Collider2D* a = std::get<4>(p);
        Collider2D* b = std::get<5>(p);
        // These pointers date from the last step, so they must be found alive before use. A pair
        // with a dead or inactive shape is dropped without an exit call.
        if (Component::IsAlive(a) && Component::IsAlive(b) && a->IsActiveAndEnabled() && b->IsActiveAndEnabled())
            ended.push_back({a, b});
    };
    size_t i = 0, j = 0;
    while (i < now.size() || j < current.size()) {
        // Merges two sorted lists: with 1-2 and 1-3 before and 1-2 and 2-3 now, 1-2 carries on,
        // 1-3 ends and 2-3 begins. A shape switched off and on has a new epoch, so its old pair
        // ends and a new one begins.
        if (j == current.size() || (i < now.size() && now[i] < current[j])) begun.push_back(now[i++]);
        else if (i == now.size() || current[j] < now[i]) end(current[j++]);
        else ++i, ++j;
    }
}

void ContactSystem::Step(const std::vector<Collider2D*>& colliders) {
    TakeLive(colliders);
    FindOverlaps();
    Compare();
    // Swapped before any handler runs, so touching() already counts this step's overlaps.
    current.swap(now);
    for (auto& [a, b] : ended) Notify(*a, *b, false);
    // A handler may switch shapes off; later contacts of this step then no longer begin, and
    // begin once both shapes take part again.
    cancelled.clear();
    for (const Pair& p : begun) {
        Collider2D* a = std::get<4>(p);
        Collider2D* b = std::get<5>(p);
        // A pair not announced must also leave `current`, or the next comparison could take it for
        // a contact already begun.
        if (a->IsActiveAndEnabled() && b->IsActiveAndEnabled()) Notify(*a, *b, true);
        else cancelled.push_back(p);
    }
    if (cancelled.empty()) return;
    // Both lists are in order: one pass takes the cancelled pairs out.
    size_t k = 0;
    std::erase_if(current, [&](const Pair& p) {
        while (k < cancelled.size() && cancelled[k] < p) ++k;
        return k < cancelled.size() && cancelled[k] == p;
    });
}

}  // namespace mr
