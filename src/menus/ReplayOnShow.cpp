/*
 * Replays the state on every enable, unless animator or state is unset.
 */
#include "menus/ReplayOnShow.h"

#include "engine/animation/Animator.h"

namespace mr {

void ReplayOnShow::OnEnable() {
    if (animator && !state.empty()) animator->Play(state);
}

}  // namespace mr
