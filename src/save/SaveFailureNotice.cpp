/*
 * Polls SaveFile's count of failed writes each frame and shows a banner the first time it rises
 * above the count taken in Awake, then hides it once a real-time deadline has passed.
 */
#include "save/SaveFailureNotice.h"

#include "engine/data/Json.h"

#include "engine/scene/GameObject.h"
#include "engine/platform/Time.h"
#include "engine/data/Trace.h"
#include "save/SaveFile.h"

namespace mr {

void SaveFailureNotice::Awake() { failuresBefore = SaveFile::FailedWrites(); }

void SaveFailureNotice::Start() {
    if (banner) banner->SetActive(false);
}

void SaveFailureNotice::Update() {
    // shown is not reset here, so later failures raise no second banner.
    if (!shown && SaveFile::FailedWrites() > failuresBefore) {
        shown = true;
        hideAt = Time::realtimeSinceStartup + kSeconds;
        if (banner) banner->SetActive(true);
        Trace::Emit("notice", Json{{"text", kText}});
    } else if (shown && banner && banner->activeSelf() && Time::realtimeSinceStartup >= hideAt) {
        banner->SetActive(false);
    }
}

}  // namespace mr
