#pragma once
// One slot of a hearts display: the heart, and the mark over it while the life is spent.
namespace mr {

class GameObject;

struct HeartSlot {
    GameObject* heart = nullptr;   // shown for each life the wallet can hold
    GameObject* empty = nullptr;   // shown over the heart when that life is spent
};

}  // namespace mr
