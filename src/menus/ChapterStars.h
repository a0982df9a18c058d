#pragma once
// A chapter's stars on the level selection: earned over the chapter's levels, out of all it can give.
#include <string>

#include "engine/scene/Behaviour.h"

namespace mr {

class LevelRecords;
class UIText;

class ChapterStars : public Cloneable<ChapterStars, Behaviour> {
public:
    const LevelRecords* records = nullptr;   // the best results
    int firstLevel = 0;                      // the chapter's first level index
    int levelCount = 0;                      // levels in the chapter
    UIText* text = nullptr;                  // shows "earned/total"

    // "earned/total" for the records as they stand.
    std::string Count() const;

protected:
    void LateUpdate() override;              // redraws the count
};

}  // namespace mr
