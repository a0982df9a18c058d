#pragma once
// Finds a scene's objects by name without walking the whole tree every frame:
// the objects of a name are looked up once and kept (the game destroys none of
// its screens or buttons); a name not found yet is looked for again now and then.
#include <map>
#include <string>
#include <vector>

namespace mr {

class GameObject;
class Scene;

class SceneIndex {
public:
    int retryFrames = 30;   // steps between two searches for a name not found

    // Starts a step on `scene` (a new scene empties the index).
    void Begin(Scene& scene);
    // Every object of that name (as found when first asked).
    const std::vector<GameObject*>& All(const std::string& name);
    // The first object of that name that is shown and has a rectangle (nullptr when none).
    GameObject* Shown(const std::string& name);
    // True when some object of that name is shown.
    bool AnyActive(const std::string& name);

private:
    // What is known of one name.
    struct Entry {
        std::vector<GameObject*> objects;   // found, in tree order
        long searchedAt = -1;               // the step of the last search
    };
    Scene* scene = nullptr;                 // the scene indexed
    long step = 0;                          // steps since the scene was taken
    std::map<std::string, Entry> entries;   // by name
};

}  // namespace mr
