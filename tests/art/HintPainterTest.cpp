// A hint picture painted a stage at a time is the picture painted at once, for every hint.
#include <gtest/gtest.h>

#include "art/HintPainter.h"

namespace mr {
namespace {

TEST(HintPainterTest, StageByStageGivesThePictureAtOnce) {
    for (int n = 0; n < HintPainter::kCount; ++n) {
        HintPainter painter(n);
        EXPECT_EQ(painter.hint(), n);
        for (int stage = 1; stage < HintPainter::kStages; ++stage)
            EXPECT_FALSE(painter.PaintStage()) << "hint " << n << ", stage " << stage;
        EXPECT_TRUE(painter.PaintStage()) << "hint " << n << ", the last stage";
        ImagePtr staged = painter.Take();
        ImagePtr whole = HintPainter::Paint(n);
        ASSERT_EQ(staged->width, whole->width);
        ASSERT_EQ(staged->height, whole->height);
        EXPECT_TRUE(staged->rgba == whole->rgba) << "hint " << n;
    }
}

}  // namespace
}  // namespace mr
