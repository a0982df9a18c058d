#pragma once
// The managers of the main scene (bus, sounds, the three save keepers, pools,
// level run, game manager, advertisements), the world camera, the level world
// with its item and road-prop templates, and the empty level objects.
#include "scenes/MainSceneParts.h"

namespace mr {

class MainSceneManagers {
public:
    // Builds the managers, the camera and the world into `parts`.
    static void Build(MainSceneParts& parts);

private:
    // The sound sources and clips of the sound holder.
    static void BuildSounds(MainSceneParts& parts);
    // The wallet, the car records and the level progress with their first-run values.
    static void BuildSaveKeepers(MainSceneParts& parts, int levelCount);
    // The item templates, the road-prop templates and the pool settings per chapter.
    static void BuildPools(MainSceneParts& parts, GameObject& templates);
};

}  // namespace mr
