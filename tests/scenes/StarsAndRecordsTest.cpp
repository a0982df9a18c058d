// Stars and best results in the real main scene: a win's stars and record line on the win panel, the stars on
// the level's button and the chapter's count on the level selection, and what Records.json keeps.
#include "core/EventManager.h"
#include "engine/data/Json.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "save/LevelRecords.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

class StarsAndRecordsTest : public test::MainSceneWorld {
protected:
    // Wins level 1 with `secondsLeft` on the clock after `driven` seconds and `points`, then waits for the buttons.
    void WinLevelOne(float secondsLeft, float driven, int points) {
        StartLevelOne();
        LevelManager& run = *session().level;
        run.timeCount = secondsLeft;
        run.secondsDriven = driven;
        run.countPoints = points;
        session().level->ChangeStatus(StatusCurrentLevel::win);
        Seconds(3.5f);
    }
    // Lit ('*') and dim ('.') stars of a row of star images under `path`.
    std::string Stars(const std::string& path) {
        GameObject* row = scene.Find(path);
        if (!row) return "<no row>";
        std::string out;
        for (int i = 0; i < row->childCount(); ++i)
            out += row->GetChild(i)->GetComponent<UIImage>()->color == Color::White() ? '*' : '.';
        return out;
    }
    std::string Text(const std::string& path) {
        GameObject* o = scene.Find(path);
        return o && o->GetComponent<UIText>() ? o->GetComponent<UIText>()->text : "<no text>";
    }
    // Level 1's record as Records.json holds it.
    Json SavedRecord() const {
        std::ifstream in(dir / "Records.json");
        std::stringstream text;
        text << in.rdbuf();
        Json j;
        return ParseJson(text.str(), j) ? j["levels"][0] : Json();
    }
    static constexpr const char* kWinWindow = "Screens/GameLevel/WinPanel/Body/Window";
};

TEST_F(StarsAndRecordsTest, AWinShowsItsStarsAndTheLevelListKeepsTheBest) {
    struct Win {
        float secondsLeft, driven;
        int points;
        const char* stars;       // the win panel's row
        const char* line;        // the record line
        const char* button;      // Level1's row afterwards
        const char* chapter;     // chapter 1's count afterwards
    };
    const Win wins[] = {
        {30.f, 46.f, 540, "**.", "Time 46.0 s", "**.", "2/60"},
        {8.f, 58.f, 450, "*..", "Time 58.0 s - best 46.0 s", "**.", "2/60"},
        {46.f, 49.5f, 495, "***", "New best! 3 stars", "***", "3/60"},
        {50.f, 39.25f, 585, "***", "New best time! 39.2 s", "***", "3/60"},
    };
    for (const Win& w : wins) {
        SCOPED_TRACE(w.line);
        WinLevelOne(w.secondsLeft, w.driven, w.points);
        EXPECT_EQ(Stars(std::string(kWinWindow) + "/Stars"), w.stars);
        EXPECT_EQ(Text(std::string(kWinWindow) + "/Record"), w.line);
        ASSERT_TRUE(Tap("WinMenuButton"));
        Seconds(2.5f);
        EXPECT_TRUE(scene.Find("Level1")->Find("Stars")->activeInHierarchy());
        EXPECT_FALSE(scene.Find("Level2")->Find("Stars")->activeSelf()) << "no win, no stars";
        EXPECT_EQ(Stars("Screens/LevelSelect/LevelPages/Content/Page1/Level1/Stars"), w.button);
        EXPECT_EQ(Text("Screens/LevelSelect/LevelPages/Content/Page1/ChapterStars/Count"), w.chapter);
        EXPECT_EQ(Text("Screens/LevelSelect/LevelPages/Content/Page2/ChapterStars/Count"), "0/60");
        ASSERT_TRUE(Tap("LevelSelectBackButton"));
        Seconds(1.5f);
    }
    EXPECT_EQ(SavedRecord(), Json::parse(R"({"stars":3,"bestTime":39.25,"bestPoints":585})"));
    EXPECT_NE(Traced("\"ev\":\"stars\""), std::string::npos);
}

}  // namespace
}  // namespace mr
