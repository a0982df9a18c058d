// The gate of the later levels in the real main scene: shut at every level start, opened by the car on its
// own flag (with a sound, and the hint the first time ever), shut again when the level starts over.
#include <algorithm>

#include "core/EventManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/PointerEvents.h"
#include "engine/draw/Tilemap.h"
#include "engine/ui/UIText.h"
#include "play/LevelGate.h"
#include "level/LevelHelper.h"
#include "menus/LevelButton.h"
#include "play/GameManager.h"
#include "play/Tutorial.h"
#include "save/LevelRecords.h"
#include "scenes/GameSession.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

class GateInPlayTest : public test::MainSceneWorld {
protected:
    void BeforeBuild() override { CompleteLevelsBefore(31); }
    // Level 31, the first with a gate, in play.
    void StartLevel31() {
        StartLevel(31);
        if (HasFatalFailure()) return;
        gate = session().level->levelHelper->gate;
        ASSERT_NE(gate, nullptr);
    }
    // Whether the wall map holds a tile in the gate's cell.
    bool CellShut() const {
        return session().level->wallMap->GetTile({int(gate->cell.x), int(gate->cell.y), 0}) != nullptr;
    }
    // Puts the car on the gate's flag and lets the contact happen.
    void DriveOntoTheFlag() {
        GameObject& car = *session().level->levelHelper->carPlayer;
        car.transform.SetPosition(gate->gameObject->transform.position());
        Frames(2);
    }
    LevelGate* gate = nullptr;
};

TEST_F(GateInPlayTest, TheCarOnTheFlagOpensTheGateUntilTheLevelStartsOver) {
    StartLevel31();
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_TRUE(CellShut());
    EXPECT_TRUE(gate->bars->activeInHierarchy());
    EXPECT_TRUE(gate->flag->activeInHierarchy());
    EXPECT_EQ(session().records->hintsShown, std::vector<std::string>{});

    DriveOntoTheFlag();
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_FALSE(CellShut());
    EXPECT_FALSE(gate->bars->activeInHierarchy());
    EXPECT_FALSE(gate->flag->activeInHierarchy());
    EXPECT_TRUE(gate->openSound && gate->openSound->clip && gate->openSound->isPlaying());
    EXPECT_NE(Traced("\"ev\":\"gate\""), std::string::npos);
    Tutorial& hint = *session().game->tutorial;
    EXPECT_EQ(hint.descriptionTutorialText->text, LevelGate::hintText);
    Frames(30);
    EXPECT_TRUE(hint.animator->IsInState("Open")) << "the hint panel opened";
    std::ifstream saved(dir / "Records.json");
    std::string records((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(records.find("\"hintsShown\":[\"gate\"]"), std::string::npos) << records;

    // A crash starts the level over: the gate is shut again, and opens again without a second hint.
    Seconds(6);
    hint.ContinueGame();
    Frames(2);
    hint.descriptionTutorialText->text = "";
    LevelHelper& helper = *session().level->levelHelper;
    helper.carPlayer->transform.SetPosition(helper.playerStartPos);   // as the restart places it
    session().level->StartLevel();
    Frames(1);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_TRUE(CellShut());
    EXPECT_TRUE(gate->bars->activeInHierarchy());
    EXPECT_TRUE(gate->flag->activeInHierarchy());
    session().level->StartLevel();   // over again with the gate still shut (a crash before its flag)
    Frames(1);
    EXPECT_TRUE(CellShut());
    const std::vector<Vec3>& walls = session().level->wallTiles;
    EXPECT_EQ(std::find(walls.begin(), walls.end(), gate->cell), walls.end())
        << "the gate's cell is road when the start reads the walls (no wall tile or decoration is painted on it)";
    DriveOntoTheFlag();
    EXPECT_FALSE(gate->IsOpen()) << "not while the level is not in play";
    helper.carPlayer->transform.SetPosition(helper.playerStartPos);
    Frames(2);
    session().level->ChangeStatus(StatusCurrentLevel::process);
    DriveOntoTheFlag();
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_EQ(hint.descriptionTutorialText->text, "") << "the hint shows once per player";
}

}  // namespace
}  // namespace mr
