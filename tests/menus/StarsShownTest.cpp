// The stars of the level selection: each button's row lit up to the level's
// best, and each chapter's count of stars earned out of those it holds.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "menus/ChapterStars.h"
#include "menus/LevelStars.h"
#include "save/LevelRecords.h"

namespace mr {
namespace {

constexpr Color kLit{1, 0.8f, 0, 1};
constexpr Color kDim{0.3f, 0.3f, 0.3f, 1};

// The records live in a scene of their own that never starts: nothing loads or saves them.
class StarsShownTest : public ::testing::Test {
protected:
    Scene store{"Store"};
    LevelRecords& records = store.CreateObject("Records").AddComponent<LevelRecords>();
    Scene scene{"Main"};

    void Best(const std::vector<int>& stars) {
        records.levels.assign(stars.size(), {});
        for (size_t i = 0; i < stars.size(); ++i) records.levels[i].stars = stars[i];
    }
};

TEST_F(StarsShownTest, AButtonsRowLightsUpToTheBestAndHidesWithoutAWin) {
    GameObject& button = scene.CreateObject("Level2");
    GameObject& row = button.AddChild("Stars");
    auto& shown = button.AddComponent<LevelStars>();
    shown.records = &records;
    shown.level = 1;
    shown.row = &row;
    shown.lit = kLit;
    shown.dim = kDim;
    for (int i = 0; i < 3; ++i) shown.stars.push_back(&row.AddChild("Star").AddComponent<UIImage>());
    shown.stars.push_back(nullptr);   // a star slot left empty is passed over
    scene.Begin();
    struct Case { int best; bool rowShown; const char* looks; };
    const Case cases[] = {{0, false, "---"}, {1, true, "*--"}, {2, true, "**-"}, {3, true, "***"}, {0, false, "---"}};
    for (const Case& c : cases) {
        Best({3, c.best, 3});
        scene.Frame();
        EXPECT_EQ(row.activeSelf(), c.rowShown) << c.best;
        std::string looks;
        for (UIImage* star : shown.stars)
            if (star) looks += star->color == kLit ? '*' : star->color == kDim ? '-' : '?';
        EXPECT_EQ(looks, c.looks) << c.best;
    }
    shown.level = 7;   // past the records: no win yet
    scene.Frame();
    EXPECT_FALSE(row.activeSelf());
}

TEST_F(StarsShownTest, AChaptersCountAddsItsOwnLevelsOutOfThreeEach) {
    GameObject& label = scene.CreateObject("ChapterCount");
    auto& text = label.AddComponent<UIText>();
    auto& count = label.AddComponent<ChapterStars>();
    count.text = &text;
    count.records = &records;
    count.firstLevel = 2;
    count.levelCount = 3;
    scene.Begin();
    Best({3, 3, 1, 2, 3, 3});
    scene.Frame();
    EXPECT_EQ(text.text, "6/9") << "levels 3 to 5 only";
    Best({3, 3, 1, 2});
    scene.Frame();
    EXPECT_EQ(text.text, "3/9") << "the records end inside the chapter";
    count.records = nullptr;
    scene.Frame();
    EXPECT_EQ(text.text, "0/9") << "no records yet";
    count.levelCount = 20;
    EXPECT_EQ(count.Count(), "0/60");
}

}  // namespace
}  // namespace mr
