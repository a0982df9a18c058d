// A level whose map cannot be built never starts: the player stays on the
// level selection with a message, and the log names the file and the reason.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "support/MainSceneWorld.h"
#include "engine/data/Json.h"
#include "engine/ui/UIText.h"
#include "play/LevelManager.h"
#include "menus/ScreenManager.h"
#include "scenes/GameAssets.h"
#include "scenes/LevelShelf.h"

namespace mr {
namespace {

// Breaks level 1's map in one way per case, offers it as the only level on the shelf and taps its
// button, then checks that no run starts, the selection stays up and the trace gives the cause.
// ChangedMap writes the broken copy into the test's directory, and a LevelShelf made for that one
// file serves it through the screen manager's prepareLevel hook. The cases share one scene and one
// trace, so each takes its own file name and holder, searches the trace only from its own mark,
// and sees the message gone before the next begins.
class UnbuildableLevel : public test::MainSceneWorld {
protected:
    // Level 1's map with `change` made to its objects, written as `name` into the test's directory beside the
    // tilesets it names.
    std::string ChangedMap(const std::string& name, const std::function<void(Json& objects)>& change) {
        const std::filesystem::path levels = std::filesystem::path(MAZERALLY_SOURCE_DIR) / "assets" / "levels";
        // The changed map is read from `dir`, so the tilesets must lie there too. Later cases find
        // them already copied, and copy_file reports an error on an existing target, hence the
        // exists check.
        for (const auto& entry : std::filesystem::directory_iterator(levels))
            if (entry.path().filename().string().rfind("tiles_", 0) == 0 && !std::filesystem::exists(dir / entry.path().filename()))
                std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
        std::string text;
        EXPECT_TRUE(Storage::ReadAll((levels / "level01.json").string(), text));
        Json map = Json::parse(text);
        for (Json& layer : map["layers"])
            if (layer.contains("objects")) change(layer["objects"]);
        const std::string path = (dir / name).string();
        // The unnamed stream closes at the end of the statement, so the file is written out before
        // its path is handed on.
        std::ofstream(path) << map.dump();
        return path;
    }
};

// `objects` without the one named `name`.
void Drop(Json& objects, const std::string& name) {
    Json kept = Json::array();
    for (const Json& o : objects)
        if (o.value("name", "") != name) kept.push_back(o);
    objects = kept;
}

TEST_F(UnbuildableLevel, ItsButtonLeavesThePlayerOnTheSelectionWithAMessageAndTheLogSaysWhy) {
    struct Case {
        const char* what;
        std::function<void(Json& objects)> change;
        const char* logged;   // the reason the log gives
    };
    const Case cases[] = {
        {"no parking goal", [](Json& o) { Drop(o, "EndLevel"); }, "'EndLevel' is missing"},
        {"5,001 enemies",
         [](Json& o) {
             Json enemy;
             for (const Json& e : o)
                 if (e.value("name", "") == "enemy") enemy = e;
             // 5,000 copies join the one enemy already in the map, which makes the 5,001 the log
             // reports.
             for (int i = 1; i < 5001; ++i) o.push_back(enemy);
         },
         "refused by the level checks: 5001 enemies, at most 32"},
        {"a start far outside the map",
         [](Json& o) {
             for (Json& e : o)
                 if (e.value("name", "") == "playerStartPos") e["x"] = 1e9;
         },
         "lies outside the map"},
    };
    ASSERT_TRUE(Tap("PlayButton"));
    Seconds(1.5f);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelShelf shelf(GameAssets::Sprites(), 3, session());
        GameObject& holder = scene.CreateObject("BrokenLevels" + std::to_string(++n));
        const std::string broken = ChangedMap("level" + std::to_string(n) + ".json", c.change);
        shelf.CreatePlaceholders(holder, {broken});
        // The hook holds a reference to this case's shelf, so it is cleared at the end of the loop
        // body, before the shelf goes.
        session().screens->prepareLevel = [&shelf](int index) { return shelf.Prepare(index); };

        // Trace text before this length belongs to the start-up and earlier cases, whose matches
        // must not count.
        const size_t mark = trace.str().size();
        ASSERT_TRUE(Tap("Level1"));
        Seconds(2.5f);
        EXPECT_EQ(Traced("\"value\":\"start\"", mark), std::string::npos) << "the level run began";
        EXPECT_EQ(Traced("\"value\":\"process\"", mark), std::string::npos);
        EXPECT_EQ(session().level->statusCurrentLevel, StatusCurrentLevel::menu);
        EXPECT_TRUE(session().screens->screens[3]->activeSelf()) << "not on the level selection";
        EXPECT_FALSE(session().screens->screens[4]->activeSelf());

        GameObject* notice = scene.Find("LevelNotice");
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->activeInHierarchy());
        EXPECT_EQ(notice->Find("Text")->GetComponent<UIText>()->text, "Level 1 could not be loaded");
        const size_t logged = Traced("level not built: " + broken + ": ", mark);
        ASSERT_NE(logged, std::string::npos) << trace.str().substr(mark, 2000);
        EXPECT_NE(trace.str().find(c.logged, logged), std::string::npos) << trace.str().substr(logged, 300);
        // The message was still up 2.5 s after the tap; another five seconds must see it gone.
        Seconds(5);
        EXPECT_FALSE(notice->activeInHierarchy()) << "the message stays for good";
        session().screens->prepareLevel = nullptr;
    }
}

}  // namespace
}  // namespace mr
