#pragma once
// The player's best results per level (stars, time, points), kept in Records.json.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/data/JsonFwd.h"
#include "save/SaveRepair.h"

namespace mr {

// Keeps one best result per level; a win that betters any part of it is saved at once.
class LevelRecords : public Cloneable<LevelRecords, Behaviour> {
public:
    // The best of one level; all zero while the level has no recorded win.
    struct Best {
        int stars = 0;           // most stars earned, 0 to maxStars
        float seconds = 0;       // fastest drive to the parking, seconds of play
        int points = 0;          // most points of one run

        // Reads the keys that are present; false on a value of the wrong type.
        bool FromJson(const Json& j);
        bool operator==(const Best&) const = default;
    };
    // Which parts of the best a win improved.
    struct Bettered {
        bool stars = false;
        bool seconds = false;
        bool points = false;
        bool first = false;      // the level had no recorded win before

        // Whether anything improved on an earlier record.
        bool NewBest() const { return !first && (stars || seconds || points); }
    };

    static constexpr const char* fileName = "Records.json";
    static constexpr int maxStars = 3;
    static constexpr float maxSeconds = 24 * 3600;   // longer drives are not kept
    static constexpr int maxPoints = 1000000;         // far above what a level can give
    static constexpr size_t kMaxHints = 32;           // far more hints than the game has

    std::vector<Best> levels;    // by level index; one entry per level, never resized by a load
    std::vector<std::string> hintsShown;   // the first-time hints of the later levels already shown, by name

    // Enters a win of level `index`; saves the file when anything improved. Out-of-range levels are ignored.
    Bettered RecordWin(int index, int stars, float seconds, int points);
    // The best of level `index` (all zero when out of range).
    Best Of(int index) const;
    // Stars summed over levels [first, first + count).
    int StarsIn(int first, int count) const;
    // Whether the hint `name` has been shown.
    bool HintShown(const std::string& name) const;
    // Notes the hint `name` as shown and saves.
    void MarkHintShown(const std::string& name);

    // Writes Records.json.
    void Saved();
    // Forgets every record and writes the file.
    void WriteFirstRun();
    // The records as the file holds them.
    Json ToJson() const;

protected:
    // Loads the file (or its last good copy); the first run keeps every record empty and writes nothing.
    void Start() override;

private:
    // Copies the leading entries of the file's `text`, bringing values into range; false when it is unusable.
    bool Load(const std::string& text, SaveRepair& repair);
    // Brings one loaded entry into range, noting each change under `key`.
    static void Repair(SaveRepair& repair, const std::string& key, Best& best);
};

}  // namespace mr
