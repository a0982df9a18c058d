#pragma once
// The components of one kind whose objects are active in the hierarchy, in the
// order they were attached, so that a frame walks only those. A walk sees the
// changes its own calls make as a walk over every component would: one switched
// on after the current one is still reached, one switched off is not.
#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"

namespace mr {

template <class T>
class ActiveList {
public:
    // Puts `c` in (once); the list stays in attach order.
    void Add(T* c) {
        auto it = Place(c->attachOrder());
        if (it != items.end() && *it == c) return;
        items.insert(it, c);
        ++version;
    }
    // Takes `c` out when it is in.
    void Remove(T* c) {
        auto it = Place(c->attachOrder());
        if (it == items.end() || *it != c) return;
        items.erase(it);
        ++version;
    }
    // Calls `f` on every listed component attached before `endOrder`, in attach order.
    template <class F>
    void ForEach(long endOrder, F f) {
        size_t i = 0;
        long seenVersion = version, last = -1;
        for (;;) {
            if (seenVersion != version) {   // the list changed under the walk: go on after the last one
                seenVersion = version;
                i = size_t(std::upper_bound(items.begin(), items.end(), last,
                                            [](long o, const T* c) { return o < c->attachOrder(); }) -
                           items.begin());
            }
            if (i >= items.size() || items[i]->attachOrder() >= endOrder) return;
            T* c = items[i++];
            last = c->attachOrder();
            f(c);
        }
    }
    // The listed components, in attach order.
    const std::vector<T*>& All() const { return items; }
    // Drops the listed components that are destroyed.
    void DropDestroyed() {
        auto end = std::remove_if(items.begin(), items.end(), [](T* c) { return c->IsDestroyed(); });
        if (end == items.end()) return;
        items.erase(end, items.end());
        ++version;
    }

private:
    typename std::vector<T*>::iterator Place(long order) {
        return std::lower_bound(items.begin(), items.end(), order,
                                [](const T* c, long o) { return c->attachOrder() < o; });
    }

    std::vector<T*> items;   // by attach order
    long version = 0;        // bumped on every change
};

}  // namespace mr
