/*
 * Recounts the chapter's stars every late update and writes the text only when it has changed.
 */
#include "menus/ChapterStars.h"

#include "engine/ui/UIText.h"
#include "save/LevelRecords.h"

namespace mr {

std::string ChapterStars::Count() const {
    // Without records the earned count is 0.
    const int earned = records ? records->StarsIn(firstLevel, levelCount) : 0;
    return std::to_string(earned) + "/" + std::to_string(levelCount * LevelRecords::maxStars);
}

void ChapterStars::LateUpdate() {
    if (!text) return;
    std::string now = Count();
    if (text->text != now) text->text = std::move(now);
}

}  // namespace mr
