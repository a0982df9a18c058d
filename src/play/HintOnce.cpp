/*
 * Checks the records for a hint's name, marks it, then opens the panel.
 */
#include "play/HintOnce.h"

#include "engine/animation/Animator.h"
#include "engine/ui/UIText.h"
#include "play/Tutorial.h"
#include "save/LevelRecords.h"

namespace mr {

void HintOnce::Show(LevelRecords* records, Tutorial* tutorial, const char* name, const char* text) {
    // Without records nothing shows, since nothing could tell whether the hint had been seen
    // before.
    if (!records || records->HintShown(name)) return;
    records->MarkHintShown(name);
    if (!tutorial) return;
    if (tutorial->animator) tutorial->animator->SetTrigger("Open");
    if (tutorial->descriptionTutorialText) tutorial->descriptionTutorialText->text = text;
}

}  // namespace mr
