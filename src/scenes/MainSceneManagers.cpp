/*
 * Creates the camera, the managers and the level world, and stores each in `parts` or its session
 * for later builders to link to. Build drives three helpers, and its order matters: they follow
 * pointers that earlier steps have set, such as the managers object, the sound manager, the world
 * and the level shelf. The number of level placeholders sizes the progress and the records.
 * Numbers come from the game content, clips from the shared sounds and sprites from the art
 * library.
 */
#include "scenes/MainSceneManagers.h"

#include "ads/AdManager.h"
#include "art/Chapter.h"
#include "art/SpriteLibrary.h"
#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "level/ItemCollect.h"
#include "play/LevelManager.h"
#include "level/PoolManager.h"
#include "menus/ScreenManager.h"
#include "play/CameraController.h"
#include "play/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/contacts/Collider2D.h"
#include "engine/draw/SpriteRenderer.h"
#include "save/CarRecords.h"
#include "save/LevelRecords.h"
#include "save/LevelProgress.h"
#include "save/PlayerSettings.h"
#include "save/PlayerWallet.h"
#include "scenes/GameAssets.h"
#include "scenes/GameContent.h"
#include "scenes/LevelShelf.h"
#include "scenes/GameSession.h"
#include "scenes/GroundAtScreenScale.h"

namespace mr {

namespace {
constexpr Vec3 kMenuCamera{0, 0, -100};
constexpr Vec2 kItemShape{0.6f, 0.6f};
// Each chapter needs wall and decoration tiles numbered 0 to 3; raising this asks the tile loader
// for further names of both kinds.
constexpr int kWallVariants = 4;
constexpr int kRoadPropVariants = 2;

// An audio source on its own child of the managers.
AudioSource& Source(GameObject& managers, const std::string& name, const std::string& clip, bool loop, float volume) {
    auto& s = managers.AddChild(name).AddComponent<AudioSource>();
    s.clip = GameAssets::Sounds().Get(clip);
    s.loop = loop;
    s.volume = volume;
    return s;
}

// An item template: its tag, contact shape, sprite and item behaviour.
ItemCollect* ItemTemplate(GameObject& templates, const SpriteLibrary& art, const std::string& tag,
                          const std::string& sprite) {
    GameObject& o = templates.AddChild(tag);
    o.tag = tag;
    o.AddComponent<Collider2D>(Collider2D::Box(kItemShape));
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = art.Get(sprite);
    r.sortingLayer = SortingLayer::Items;
    auto& item = o.AddComponent<ItemCollect>();
    // The behaviour points at the renderer on its own object, so the two live and go together.
    item.spriteRenderer = &r;
    return &item;
}
}  // namespace

// `parts` must arrive with scene, content, art and session set; the camera, managers, world and
// level shelf are filled in here.
void MainSceneManagers::Build(MainSceneParts& parts) {
    Scene& scene = *parts.scene;
    const GameContent& content = *parts.content;

    GameObject& camera = scene.CreateObject("Main Camera");
    camera.transform.localPosition = kMenuCamera;
    auto& ground = camera.AddComponent<GroundAtScreenScale>();
    ground.camera = &camera.AddComponent<Camera>();
    ground.art = parts.art;
    parts.session->camera = &camera.AddComponent<CameraController>();
    // The follower starts disabled, so it does not move the camera away from kMenuCamera until
    // other code enables it.
    parts.session->camera->enabled = false;
    parts.camera = &camera;

    GameObject& managers = scene.CreateObject("Managers");
    parts.managers = &managers;
    parts.session->events = &managers.AddComponent<EventManager>();
    parts.session->sounds = &managers.AddComponent<SoundManager>();
    parts.session->settings = &managers.AddComponent<PlayerSettings>();
    // Comes after the sound manager is stored in the session, because BuildSounds fetches it from
    // there.
    BuildSounds(parts);

    GameObject& world = scene.CreateObject("World");
    parts.world = &world;
    GameObject& levels = world.AddChild("Levels");
    GameObject& templates = world.AddChild("Templates");
    // Switching off the parent keeps the templates added below it out of the running scene,
    // without switching off each one.
    templates.SetActive(false);
    parts.levelShelf = std::make_shared<LevelShelf>(*parts.art, content.carSpeed, *parts.session);
    // The gate, one-way, smoke and bridge clips are set on the shelf's tile loader before the
    // placeholders are created, so they are in place before a level is built.
    parts.levelShelf->tiles().gateOpenClip = GameAssets::Sounds().Get("gate_open");
    parts.levelShelf->tiles().oneWayClip = GameAssets::Sounds().Get("one_way");
    parts.levelShelf->tiles().smokeClip = GameAssets::Sounds().Get("smoke");
    parts.levelShelf->tiles().bridgeClip = GameAssets::Sounds().Get("bridge");
    // This list fixes the level count. Its size sets the length of the progress and record lists,
    // and the list itself becomes `levelsObj`, so one index means the same level in all three.
    std::vector<GameObject*> levelObjects =
        parts.levelShelf->CreatePlaceholders(levels, parts.folder.levelFiles);

    BuildSaveKeepers(parts, int(levelObjects.size()));

    parts.session->level = &managers.AddComponent<LevelManager>();
    parts.session->level->levelsObj = levelObjects;
    parts.session->game = &managers.AddComponent<GameManager>();
    // Needs the world, the level shelf and the managers object, all set above.
    BuildPools(parts, templates);

    parts.session->ads = &managers.AddComponent<AdManager>();
    // The store ids are static, so they belong to the class and keep their values after this
    // component is gone.
    AdManager::playStoreId = content.ads.playStoreId;
    AdManager::appleStoreId = content.ads.appleStoreId;
    parts.session->ads->testMode = content.ads.testMode;
    parts.session->ads->playStore = content.ads.playStore;
    parts.session->ads->buyContinueGame = content.continuePrices;
}

void MainSceneManagers::BuildSounds(MainSceneParts& parts) {
    GameObject& managers = *parts.managers;
    SoundManager& sounds = *parts.session->sounds;
    // Position matters: 0 is the engine loop and 1 the menu music, which the next lines set up by
    // index.
    sounds.clips = {&Source(managers, "CarSound", "engine", true, 0.2f),
                    &Source(managers, "MenuMusic", "menu_music", true, 0.55f)};
    sounds.clips[1]->playOnAwake = true;   // the game opens on the main menu
    // Marked on the menu and level music only; the engine also loops but is left unmarked.
    sounds.clips[1]->music = true;
    sounds.audioSource = &Source(managers, "HornSource", "", false, 1);
    sounds.notEnoughTime = &Source(managers, "ClockWarning", "clock_warning", false, 1);
    // The position in the list is the horn's number: `horns[0]` is "horn_0" and `horns[5]` is
    // "horn_5".
    for (int h = 0; h < 6; ++h) sounds.horns.push_back(GameAssets::Sounds().Get("horn_" + std::to_string(h)));
    sounds.cueSource = &Source(managers, "CueSource", "", false, 1);
    // A cue's place in this list is its index: "pickup" is 0, "crash" 5 and "refused" 8. Inserting
    // one in the middle shifts those after it, so add new cues at the end.
    for (const char* cue : {"pickup", "pickup_clock", "pickup_fuel", "flag", "parking_open", "crash", "win", "loss",
                            "refused"})
        sounds.cues.push_back(GameAssets::Sounds().Get(cue));
    // Quieter than the menu's music, so the engine and the cues stay on top.
    sounds.levelMusic = &Source(managers, "LevelMusic", "", true, 0.3f);
    sounds.levelMusic->music = true;
    // Entry c holds "level_music_c", from 0 to 2. The count is written here and does not follow
    // Chapter::kCount.
    for (int c = 0; c < 3; ++c) sounds.chapterMusic.push_back(GameAssets::Sounds().Get("level_music_" + std::to_string(c)));
}

void MainSceneManagers::BuildSaveKeepers(MainSceneParts& parts, int levelCount) {
    GameObject& managers = *parts.managers;
    const GameContent& content = *parts.content;
    PlayerWallet& wallet = managers.AddComponent<PlayerWallet>();
    wallet.livesCount = content.wallet.livesCount;
    wallet.maxLivesCount = content.wallet.maxLivesCount;
    wallet.tokensCount = content.wallet.tokensCount;
    parts.session->wallet = &wallet;

    CarRecords& records = managers.AddComponent<CarRecords>();
    // Stops at the shorter list. With 6 records and 4 cars in the content, records 0 to 3 are
    // filled and 4 and 5 keep their defaults; cars beyond the records are ignored.
    for (size_t i = 0; i < records.cars.size() && i < content.cars.size(); ++i) {
        const GameContent::Car& car = content.cars[i];
        CarRecord& r = records.cars[i];
        r.statusCar = car.statusCar;
        r.fuelCount = car.fuelCount;
        r.maxCountFuel = car.maxCountFuel;
        r.currentColor = car.currentColor;
        r.Spoiler = car.Spoiler;
        r.darkenedWindow = car.darkenedWindow;
    }
    parts.session->cars = &records;

    LevelProgress& progress = managers.AddComponent<LevelProgress>();
    // One entry per level, all not completed; `assign` replaces whatever the list held.
    progress.statusLevelComply.assign(size_t(levelCount), false);
    parts.session->progress = &progress;

    LevelRecords& best = managers.AddComponent<LevelRecords>();
    // Same length and order as the progress list, each entry a default Best.
    best.levels.assign(size_t(levelCount), LevelRecords::Best{});
    parts.session->records = &best;
}

void MainSceneManagers::BuildPools(MainSceneParts& parts, GameObject& templates) {
    const SpriteLibrary& art = *parts.art;
    const GameContent& content = *parts.content;
    PoolManager& pools = parts.managers->AddComponent<PoolManager>();
    parts.session->pools = &pools;
    pools.countItems = content.countItems;
    pools.countRoadProps = content.countRoadProps;
    // Kept outside "Templates", which is switched off, so that objects placed here are not
    // switched off with it.
    pools.itemParent = &parts.world->AddChild("Items");
    // The prefab pointers lead to children of "Templates", so that object must outlive the pools'
    // use of them.
    pools.flagPrefab = ItemTemplate(templates, art, "Flag", "item_flag");
    pools.clockPrefab = ItemTemplate(templates, art, "Clock", "item_clock");
    pools.fuelPrefab = ItemTemplate(templates, art, "Fuel", "item_fuel");
    pools.rudderPrefab = ItemTemplate(templates, art, "Rudder", "item_rudder");
    pools.carburetorPrefab = ItemTemplate(templates, art, "Carburetor", "item_carburetor");
    pools.rearViewMirrorPrefab = ItemTemplate(templates, art, "RearViewMirror", "item_mirror");

    GameObject& roadProps = parts.world->AddChild("RoadProps");
    LevelLoader& tiles = parts.levelShelf->tiles();
    // Chapters are appended in number order, so `chapterProps[ch]` belongs to chapter ch.
    for (int ch = 0; ch < Chapter::kCount; ++ch) {
        const std::string& name = Chapter::Get(ch).name;
        PoolManager::ChapterProps chapter;
        // A chapter the content does not list still gets its tiles and props, but keeps the
        // default generation settings. With two chapters listed, index 2 fails this test.
        if (size_t(ch) < content.chapters.size()) {
            chapter.generateChapter = content.chapters[size_t(ch)].generateChapter;
            chapter.randomCount = content.chapters[size_t(ch)].randomCount;
        }
        for (int n = 0; n < kWallVariants; ++n) {
            chapter.wallTiles.push_back(tiles.TileNamed("wall_" + name + "_" + std::to_string(n)));
            chapter.propsTiles.push_back(tiles.TileNamed("deco_" + name + "_" + std::to_string(n)));
        }
        chapter.roadPropsParent = &roadProps.AddChild(name);
        for (int n = 0; n < kRoadPropVariants; ++n) {
            GameObject& prop = templates.AddChild("roadprop_" + name + "_" + std::to_string(n));
            auto& r = prop.AddComponent<SpriteRenderer>();
            // The object's name doubles as the sprite's name, so renaming the template changes
            // which picture is looked up.
            r.sprite = art.Get(prop.name);
            r.sortingLayer = SortingLayer::RoadProps;
            chapter.roadItemsPrefabs.push_back(&prop);
        }
        // The list receives a copy, so the chapter must be complete by now; later changes to the
        // local would not reach the pools.
        pools.chapterProps.push_back(chapter);
    }
}

}  // namespace mr
