/*
 * Compares the running count of failed saves with the count taken in Awake and shows the banner at
 * the first rise.
 */
#include "save/SaveFailureNotice.h"

#include "engine/Json.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "save/SaveFile.h"

namespace mr {

void SaveFailureNotice::Awake() { failuresBefore = SaveFile::FailedWrites(); }

void SaveFailureNotice::Start() {
    if (banner) banner->SetActive(false);
}

void SaveFailureNotice::Update() {
    if (!shown && SaveFile::FailedWrites() > failuresBefore) {
        shown = true;
        // Real time is used: shown at 10.0, the banner goes at the first update from 14.0 on.
        hideAt = Time::realtimeSinceStartup + kSeconds;
        if (banner) banner->SetActive(true);
        Trace::Emit("notice", Json{{"text", kText}});
    } else if (shown && banner && banner->activeSelf() && Time::realtimeSinceStartup >= hideAt) {
        banner->SetActive(false);
    }
}

}  // namespace mr
