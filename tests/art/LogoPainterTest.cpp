// The title painted a stage at a time is the title painted at once.
#include <gtest/gtest.h>

#include "art/LogoPainter.h"

namespace mr {
namespace {

TEST(LogoPainterTest, StageByStageGivesThePictureAtOnce) {
    LogoPainter painter;
    for (int stage = 1; stage < LogoPainter::kStages; ++stage) EXPECT_FALSE(painter.PaintStage()) << "stage " << stage;
    EXPECT_TRUE(painter.PaintStage()) << "the last stage";
    EXPECT_TRUE(painter.PaintStage()) << "nothing is left to paint";
    ImagePtr staged = painter.Take();
    ImagePtr whole = LogoPainter::Paint();
    ASSERT_EQ(staged->width, whole->width);
    ASSERT_EQ(staged->height, whole->height);
    EXPECT_TRUE(staged->rgba == whole->rgba);
}

}  // namespace
}  // namespace mr
