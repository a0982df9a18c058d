#pragma once
// A second loader: loads a scene by number while writing the percentage into a text.
#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace mr {

class SceneBuild;
class UIText;

class AsyncLoadScene : public Cloneable<AsyncLoadScene, Behaviour> {
public:
    static inline AsyncLoadScene* instance = nullptr;   // the registered loader
    UIText* loadText = nullptr;                         // shows "Loading.. 42%"

    // The load of scene `_loadSceneId`, as a routine for the caller to start.
    Routine LoadScene(int _loadSceneId);

protected:
    void Awake() override { RegisterInstance(instance, this); }

private:
    SceneBuild* asyncOperation = nullptr;   // the background build
};

}  // namespace mr
