// The main scene keeps the contract the game and its scripts rely on: the
// object names, the screen numbers, one level object, button and progress entry
// per level, and level objects built the way the level run and the screen
// navigation read them.
#include <gtest/gtest.h>

#include <set>

#include "support/MainSceneWorld.h"
#include "ads/AdManager.h"
#include "garage/CustomizationManager.h"
#include "garage/GarageManager.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "menus/ScreenManager.h"
#include "menus/SelectedLevelManager.h"
#include "engine/contacts/Collider2D.h"
#include "engine/draw/Tilemap.h"
#include "engine/ui/UIText.h"
#include "play/EnemyMotion.h"
#include "play/GameManager.h"
#include "play/MazeMover.h"
#include "play/MovementCar.h"
#include "play/Player.h"
#include "save/LevelProgress.h"
#include "levelmap/LevelMap.h"
#include "scenes/ContentFolder.h"
#include "scenes/GameContent.h"

namespace mr {
namespace {

// Compares the built main scene with what other code looks up in it by name, by index or through
// the session. The first tests check object names, list sizes and prices, the last loads each
// level's map file, makes that level the active one and compares its object with the map. ASSERT
// guards what later lines index or dereference, while EXPECT lets the remaining checks go on.
// TextIn and EndsWith serve the price labels, whose wording is left open apart from the price at
// the end.
class MainSceneContract : public test::MainSceneWorld {};

// The text of the first text found in `o` or under it.
std::string TextIn(GameObject& o) {
    // A text on the object itself wins over those below it, even when it is empty.
    if (auto* text = o.GetComponent<UIText>()) return text->text;
    // Depth first in child order: a branch that yields an empty string is passed over and the next
    // sibling is tried.
    for (auto& child : o.Children())
        if (std::string t = TextIn(*child); !t.empty()) return t;
    return "";
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size check has to come first: with a longer `end` the unsigned subtraction would wrap
    // round and compare would throw. For "Fuel 50" and " 50" it compares the 3 characters from
    // position 7 - 3 = 4.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(MainSceneContract, ObjectsThatScriptsTapCarryTheirNames) {
    std::vector<std::string> names = {"PlayButton", "GarageButton", "Joystick", "PauseButton", "ContinueButton",
                                      "PauseMenuButton", "NextLevelButton", "WinMenuButton", "ContinueForTokensButton",
                                      "MoreTimeAdButton", "RestartAdButton", "FuelAdButton"};
    // The names carry no leading zero ("Level1"), unlike the map files, which are numbered with
    // two digits.
    for (int n = 1; n <= 60; ++n) names.push_back("Level" + std::to_string(n));
    // Exactly one: a count of 0 means the name is gone, and 2 would leave a lookup by name
    // ambiguous.
    for (const std::string& name : names) EXPECT_EQ(scene.FindAll(name).size(), 1u) << name;
    // Each of the three game-over groups has its way back to the level selection.
    GameManager& game = *session().game;
    for (GameObject* group : {game.ButtonsMoreNullLives, game.ButtonsNullLives, game.ButtonsNullFuelCount}) {
        ASSERT_NE(group, nullptr);
        // The search starts from the group, because the same button name occurs in all three
        // groups.
        EXPECT_NE(group->Find("GameOverMenuButton"), nullptr) << group->name;
    }
}

TEST_F(MainSceneContract, ScreensLevelsButtonsAndProgressAgree) {
    ScreenManager& screens = *session().screens;
    // Stops the test on a wrong count, since the fixed indexes 3 to 5 are read next.
    ASSERT_EQ(screens.screens.size(), 6u);
    EXPECT_EQ(screens.screens[3]->name, "LevelSelect");
    EXPECT_EQ(screens.screens[4]->name, "GameLevel");
    EXPECT_EQ(screens.screens[5]->name, "Settings");
    // The level objects give the count that the progress entries and the level numbers must match,
    // so the lists can share one index.
    size_t levels = session().level->levelsObj.size();
    EXPECT_EQ(levels, 60u);
    EXPECT_EQ(session().progress->statusLevelComply.size(), levels);
    EXPECT_EQ(session().game->selectedLevelManager->currentNumberTextLevels.size(), levels);
    EXPECT_EQ(session().game->selectedLevelManager->heartSlots().size(), 6u);
}

TEST_F(MainSceneContract, PricesAndTheLabelsThatShowThemComeFromTheContent) {
    const GameContent& content = GameContent::Get();
    const CustomizationPrices& wanted = content.customizationPrices;
    GameObject* input = scene.Find("CustomizeInput");
    ASSERT_NE(input, nullptr);
    const CustomizationManager& custom = *input->GetComponent<CustomizationManager>();
    // Each row pairs an object name with a pointer to a price member, so that one loop reads the
    // same member from the content and from the manager.
    const std::pair<const char*, int CustomizationPrices::*> rows[] = {
        {"ColorRow", &CustomizationPrices::color},
        {"PlateRow", &CustomizationPrices::licensePlate},
        {"HornRow", &CustomizationPrices::horn},
        {"SpoilerRow", &CustomizationPrices::spoiler},
        {"DarkWindowsRow", &CustomizationPrices::darkenedWindow},
    };
    for (const auto& [row, price] : rows) {
        // Equality alone would also pass with a price of 0 on both sides.
        EXPECT_GT(wanted.*price, 0) << row;
        EXPECT_EQ(custom.prices.*price, wanted.*price) << row;
        // The label is looked for inside its own row, as every row has a child of that name.
        GameObject* label = scene.Find(row) ? scene.Find(row)->Find("Label") : nullptr;
        ASSERT_NE(label, nullptr) << row;
        // The space before the number makes it match whole: a label ending in "150" does not pass
        // for a price of 50.
        EXPECT_TRUE(EndsWith(TextIn(*label), " " + std::to_string(wanted.*price))) << row << ": " << TextIn(*label);
    }

    const GarageManager& garage = *session().garage;
    EXPECT_EQ(garage.fuelPrice, content.fuelPrice);
    GameObject* buyFuel = scene.Find("BuyFuelButton");
    ASSERT_NE(buyFuel, nullptr);
    EXPECT_TRUE(EndsWith(TextIn(*buyFuel), " " + std::to_string(content.fuelPrice))) << TextIn(*buyFuel);
    // Equal sizes are needed before the loop, which uses one index for both lists.
    ASSERT_EQ(garage.carPrice.size(), content.carPrices.size());
    for (size_t i = 0; i < garage.carPrice.size(); ++i) EXPECT_EQ(garage.carPrice[i]->text, content.carPrices[i]) << i;
    EXPECT_EQ(garage.carPrices, content.carPriceTokens);
    EXPECT_EQ(session().ads->buyContinueGame, content.continuePrices);
}

TEST_F(MainSceneContract, EveryLevelObjectIsBuiltFromItsMapAsTheLevelRunReadsIt) {
    LevelManager& run = *session().level;
    for (int k = 0; k < int(run.levelsObj.size()); ++k) {
        char file[64];
        // Files count from 1 and the list from 0: k = 0 reads level01.json and k = 59 reads
        // level60.json.
        std::snprintf(file, sizeof file, "/levels/level%02d.json", k + 1);
        LevelMap map = LevelMap::Load(ContentFolder::Shipped().root + file);
        // The level has to be made active before the checks on `run`: its levelHelper and
        // wallBlockTile are compared with this level's below.
        session().screens->ActiveGameLevel(k);
        GameObject& level = *run.levelsObj[size_t(k)];
        LevelHelper* helper = level.GetComponent<LevelHelper>();
        ASSERT_NE(helper, nullptr) << "level " << k + 1;
        ASSERT_EQ(run.levelHelper, helper);

        // The run starts on the maps the level hands it: the road holds the car's start, the walls the block.
        ASSERT_NE(helper->roadMap, nullptr);
        ASSERT_NE(helper->propsMap, nullptr);
        Tilemap* walls = helper->wallMap;
        ASSERT_NE(walls, nullptr);
        const Vec3 start = map.playerStartPos;
        // The cast drops the fraction, so a start at x = 3.5 is looked up in cell 3.
        EXPECT_TRUE(helper->roadMap->HasTile({int(start.x), int(start.y), 0})) << "level " << k + 1;
        EXPECT_FALSE(walls->HasTile({int(start.x), int(start.y), 0})) << "level " << k + 1;
        Vec3Int block{int(map.blockTile.x), int(map.blockTile.y), 0};
        // Must hold before the comparison below, which would mean little if the map had no tile at
        // that cell.
        ASSERT_TRUE(walls->HasTile(block)) << "level " << k + 1;
        EXPECT_EQ(run.wallBlockTile, walls->GetTile(block)) << "the closing tile of level " << k + 1;

        EXPECT_EQ(helper->playerStartPos, map.playerStartPos);
        EXPECT_EQ(helper->blockTile, map.blockTile);
        EXPECT_EQ(helper->roadBlockTiles.size(), map.roadBlockTiles.size());
        ASSERT_NE(helper->barrier, nullptr);
        GameObject* goal = level.Find("EndLevel");
        ASSERT_NE(goal, nullptr);
        EXPECT_NE(goal->GetComponent<Collider2D>(), nullptr);
        EXPECT_EQ(goal->transform.position(), map.goal);

        // The loop pairs enemies with map entries by index, so a differing count ends the test
        // first.
        ASSERT_EQ(helper->enemyMotions.size(), map.enemies.size()) << "level " << k + 1;
        for (size_t e = 0; e < map.enemies.size(); ++e) {
            EnemyMotion& enemy = *helper->enemyMotions[e];
            EXPECT_EQ(enemy.gameObject->tag, "Enemy");
            EXPECT_EQ(enemy.targets.size(), map.enemies[e].waypoints.size());
            EXPECT_GE(enemy.gameObject->childCount(), 2) << "an enemy needs several looks";
            EXPECT_FLOAT_EQ(enemy.speed, map.enemies[e].speed);
        }

        GameObject& car = *helper->carPlayer;
        EXPECT_EQ(car.tag, "Player");
        EXPECT_NE(car.GetComponent<Player>(), nullptr);
        EXPECT_EQ(helper->mazeMover, car.GetComponent<MazeMover>());
        EXPECT_EQ(helper->movementCar, car.GetComponent<MovementCar>());
        ASSERT_EQ(car.childCount(), 20);
        // The checks below run for the first level alone: 20 models with 7 variants each make 140
        // variants, which 60 levels would turn into 8400.
        if (k > 0) continue;   // the appearance tree is the same on every level
        for (int model = 0; model < car.childCount(); ++model) {
            GameObject& shape = *car.GetChild(model);
            ASSERT_EQ(shape.childCount(), 7) << "car " << model;
            for (int c = 0; c < shape.childCount(); ++c) {
                GameObject& variant = *shape.GetChild(c);
                // Children 0 and 1 are fetched by position next, so both must exist; their order
                // is part of what is checked.
                ASSERT_GE(variant.childCount(), 2);
                EXPECT_EQ(variant.GetChild(0)->childCount(), 2) << "normal and darkened windows";
                EXPECT_EQ(variant.GetChild(1)->name, "Spoiler");
            }
        }
    }
}

}  // namespace
}  // namespace mr
