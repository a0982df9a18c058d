#pragma once
// A second loader: loads a scene by number while writing the percentage into a text.
#include "engine/scene/Behaviour.h"

namespace mr {

class SceneBuild;
class UIText;

class AsyncLoadScene : public Cloneable<AsyncLoadScene, Behaviour> {
public:
    UIText* loadText = nullptr;                         // shows "Loading.. 42%"

    // The load of scene `_loadSceneId`, as a routine for the caller to start.
    Routine LoadScene(int _loadSceneId);

private:
    SceneBuild* asyncOperation = nullptr;   // the background build
};

}  // namespace mr
