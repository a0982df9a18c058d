#pragma once
// The player's best results per level (stars, time, points), kept in Records.json.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/data/JsonFwd.h"
#include "save/SaveKeeper.h"

namespace mr {

// Keeps one best result per level; a win that betters any part of it is saved at once.
class LevelRecords : public Cloneable<LevelRecords, Behaviour>, public SaveKeeper {
public:
    LevelRecords();

    // The best of one level; all zero while the level has no recorded win.
    struct Best {
        int stars = 0;           // most stars earned, 0 to maxStars
        float seconds = 0;       // fastest drive to the parking, seconds of play
        int points = 0;          // most points of one run

        // The stored fields, in the file's order.
        template <class Self, class Visit>
        static void Fields(Self& b, Visit&& visit) {
            visit("stars", b.stars);
            visit("bestTime", b.seconds);
            visit("bestPoints", b.points);
        }
        bool operator==(const Best&) const = default;
    };
    // The records as the file holds them.
    struct Stored {
        std::vector<Best> levels;
        std::vector<std::string> hintsShown;

        // The stored fields, in the file's order.
        template <class Self, class Visit>
        static void Fields(Self& r, Visit&& visit) {
            visit("levels", r.levels);
            visit("hintsShown", r.hintsShown);
        }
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

    // Forgets every record and writes the file.
    void WriteFirstRun();
    // The records as the file holds them.
    Json ToJson() const override;

protected:
    // Loads the file (or its last good copy); the first run keeps every record empty and writes nothing.
    void Start() override;

    // Copies the file's leading entries, bringing values into range; false when it is unusable.
    bool Take(const Json& file, SaveRepair& repair) override;

private:
    // Brings one loaded entry into range, noting each change under `key`.
    static void Repair(SaveRepair& repair, const std::string& key, Best& best);
};

}  // namespace mr
