/*
 * Compares the overlapping pairs of this step with those of the last and reports the differences
 * as trigger exits and enters. Step gathers the enabled shapes, tests them pairwise, replaces the
 * tracked set, then sends the ends before the begins through Notify, which tells both sides. A
 * pair whose epoch differs counts as a different contact.
 */
#include "platform/ContactSystem.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/Collider2D.h"

namespace mr {

void ContactSystem::Notify(Collider2D& a, Collider2D& b, bool begin) {
    auto tell = [begin](Collider2D& self, Collider2D& other) {
        // Checked for each side, since the first side's handlers may have switched this object
        // off.
        if (!self.gameObject->activeInHierarchy()) return;
        for (Behaviour* bh : self.gameObject->GetComponents<Behaviour>()) {
            // Disabled behaviours are skipped for enters but still get exits.
            if (!bh->IsActiveAndEnabled() && begin) continue;
            if (begin) bh->OnTriggerEnter2D(other);
            else bh->OnTriggerExit2D(other);
        }
    };
    tell(a, b);
    tell(b, a);
}

void ContactSystem::Step(const std::vector<Collider2D*>& colliders) {
    std::vector<Collider2D*> live;
    for (Collider2D* c : colliders)
        if (c->IsActiveAndEnabled()) live.push_back(c);

    std::set<Pair> now;
    std::vector<Pair> begun;
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            Collider2D *a = live[i], *b = live[j];
            if (a->gameObject == b->gameObject) continue;
            if (!Collider2D::Overlap(*a, *b)) continue;
            // One fixed order, so two shapes give the same key whatever their places in the list.
            if (b < a) std::swap(a, b);
            Pair p{a, a->epoch(), b, b->epoch()};
            now.insert(p);
            if (!current.count(p)) begun.push_back(p);
        }
    }
    std::vector<std::pair<Collider2D*, Collider2D*>> ended;
    for (const Pair& p : current)
        if (!now.count(p)) {
            auto* a = const_cast<Collider2D*>(std::get<0>(p));
            auto* b = const_cast<Collider2D*>(std::get<2>(p));
            // IsAlive must come first: it looks the address up before reading the object, which
            // may have been freed.
            if (Component::IsAlive(a) && Component::IsAlive(b) && a->IsActiveAndEnabled() &&
                b->IsActiveAndEnabled())
                ended.push_back({a, b});
        }
    // Replaced before handlers run, so the last loop can drop pairs that did not begin.
    current = std::move(now);
    for (auto& [a, b] : ended) Notify(*a, *b, false);
    // A handler may switch shapes off; later contacts of this step then no longer begin, and
    // begin once both shapes take part again.
    for (const Pair& p : begun) {
        auto* a = const_cast<Collider2D*>(std::get<0>(p));
        auto* b = const_cast<Collider2D*>(std::get<2>(p));
        if (a->IsActiveAndEnabled() && b->IsActiveAndEnabled()) Notify(*a, *b, true);
        else current.erase(p);
    }
}

}  // namespace mr
