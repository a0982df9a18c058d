#pragma once
// Level progress: which levels have been completed, kept in Progress.json.
#include <string>
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/data/JsonFwd.h"
#include "save/SaveKeeper.h"

namespace mr {

// Keeps one completion flag per level and colours the level buttons on load.
class LevelProgress : public Cloneable<LevelProgress, Behaviour>, public SaveKeeper {
public:
    LevelProgress();

    // The progress as the file holds it.
    struct Stored {
        std::vector<bool> statusLevelComply;   // completion flags, as many as the file holds

        // The stored fields.
        template <class Self, class Visit>
        static void Fields(Self& r, Visit&& visit) {
            visit("statusLevelComply", r.statusLevelComply);
        }
    };

    // What the level selection above is told; nothing without one.
    std::function<void(int)> levelCompleteShown = [](int) {};   // colour the buttons up to the one after level k
    std::function<void()> relocked = [] {};                     // every button locked again but the first

    std::vector<bool> statusLevelComply;   // entry k: level index k completed; one entry per level, never resized
    std::vector<bool> beyondLevels;        // the file's entries past the levels found, saved after them as read

    // The most entries a progress file can hold; more cannot be a game's levels and are cut on load.
    static constexpr size_t maxEntries = 999;

    // The file name joined to the data directory.
    static constexpr const char* fileName = "Progress.json";

    // The flags as the file holds them: the levels', then those beyond.
    Json ToJson() const override;
    // Marks every level not completed, writes the file and locks the level buttons again.
    void WriteFirstRun();

protected:
    // Loads the file and colours the level buttons.
    void Start() override;

    // Takes the file's leading entries into the levels, the rest kept aside for the next save (a list past
    // maxEntries is cut and noted in `repair`); false when it is unusable.
    bool Take(const Json& file, SaveRepair& repair) override;

private:
    // Colours the level buttons up to the one after level `index` (when a level selection exists).
    void StatusButtons(int index);
};

}  // namespace mr
