/*
 * Merges each win into the level's best result, part by part, and brings loaded results into range
 * before they are used. Zero stars is the mark of a level without a win, and both RecordWin and
 * Repair depend on it. The level list keeps its length throughout, so lookups check their index
 * against it, while the list of shown hints grows by one name at a time without duplicates.
 */
#include "save/LevelRecords.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Json.h"
#include "save/RecordFields.h"

namespace mr {

LevelRecords::LevelRecords() : SaveKeeper(fileName, {"levels"}) {}

LevelRecords::Bettered LevelRecords::RecordWin(int index, int stars, float seconds, int points) {
    Bettered b;
    if (index < 0 || size_t(index) >= levels.size()) return b;
    Best& best = levels[size_t(index)];
    // A win counts for at least one star, because zero would leave the level looking unplayed.
    stars = std::clamp(stars, 1, maxStars);
    // Rounding comes before the comparison: after a stored 12.34, a run of 12.338 becomes 12.34
    // and is no new best.
    seconds = std::round(std::clamp(seconds, 0.f, maxSeconds) * 100) / 100;   // kept to hundredths
    points = std::clamp(points, 0, maxPoints);
    // Read before the stars are updated below. An empty record holds 0 seconds, which no time
    // could beat, so a first win takes over time and points without comparing.
    b.first = best.stars == 0;
    b.stars = stars > best.stars;
    b.seconds = b.first || seconds < best.seconds;
    b.points = b.first || points > best.points;
    if (b.stars) best.stars = stars;
    if (b.seconds) best.seconds = seconds;
    if (b.points) best.points = points;
    if (b.stars || b.seconds || b.points) Saved();
    return b;
}

LevelRecords::Best LevelRecords::Of(int index) const {
    return index >= 0 && size_t(index) < levels.size() ? levels[size_t(index)] : Best{};
}

int LevelRecords::StarsIn(int first, int count) const {
    int sum = 0;
    // A negative start loses its part below zero: first -2 with count 5 sums levels 0 to 2.
    for (int i = std::max(first, 0); i < first + count && size_t(i) < levels.size(); ++i) sum += levels[size_t(i)].stars;
    return sum;
}

bool LevelRecords::HintShown(const std::string& name) const {
    return std::find(hintsShown.begin(), hintsShown.end(), name) != hintsShown.end();
}

void LevelRecords::MarkHintShown(const std::string& name) {
    if (HintShown(name)) return;
    hintsShown.push_back(name);
    Saved();
}

Json LevelRecords::ToJson() const { return RecordToJson(Stored{levels, hintsShown}); }

void LevelRecords::WriteFirstRun() {
    levels.assign(levels.size(), Best{});
    hintsShown.clear();
    Saved();
}

void LevelRecords::Start() { OpenFile(); }

bool LevelRecords::Take(const Json& file, SaveRepair& repair) {
    Stored read;
    if (!RecordFromJson(file, read)) return false;
    std::vector<Best>& loaded = read.levels;
    std::vector<std::string>& hints = read.hintsShown;
    repair.Cut("hintsShown", hints, kMaxHints);
    hintsShown = std::move(hints);
    // Cutting to the number of levels keeps the index into `levels` below in range; a shorter list
    // leaves the later levels as they are.
    repair.Cut("levels", loaded, levels.size());
    for (size_t i = 0; i < loaded.size(); ++i) {
        Repair(repair, "levels[" + std::to_string(i) + "].", loaded[i]);
        levels[i] = loaded[i];
    }
    return true;
}

void LevelRecords::Repair(SaveRepair& repair, const std::string& key, Best& best) {
    repair.Clamp(key + "stars", best.stars, 0, maxStars);
    repair.Clamp(key + "bestTime", best.seconds, 0.f, maxSeconds);
    repair.Clamp(key + "bestPoints", best.points, 0, maxPoints);
    // A level without a recorded win has no time or points either.
    if (best.stars == 0) {
        // A range of 0 to 0 forces the value to zero and still lets the repair note the change.
        repair.Clamp(key + "bestTime", best.seconds, 0.f, 0.f);
        repair.Clamp(key + "bestPoints", best.points, 0, 0);
    }
}

}  // namespace mr
