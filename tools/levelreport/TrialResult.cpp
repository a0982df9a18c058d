/*
 * Turns a trial's result into a JSON object and back, so that it can cross from a worker process
 * to the process that collects it. The two methods mirror each other: they use the same keys and
 * carry enums as their int values. A field added to one must be added to the other, or it comes
 * back as its default without an error.
 */
#include "TrialResult.h"

#include "engine/data/Json.h"

namespace mr {

Json TrialResult::ToJson() const {
    Json j = Json::object();
    j["level"] = level;
    j["seed"] = seed;
    j["finished"] = finished;
    Json list = Json::array();
    for (const LevelOutcome& r : runs)
        list.push_back({{"level", r.level}, {"result", int(r.result)}, {"timeLeft", r.timeLeft},
                        {"fuelLeft", r.fuelLeft}, {"fuelAtStart", r.fuelAtStart}, {"maxFuel", r.maxFuel}, {"points", r.points},
                        {"flagsCollected", r.flagsCollected}, {"flagsPlaced", r.flagsPlaced},
                        {"seconds", r.seconds}, {"tokensAfter", r.tokensAfter}, {"tokensPaid", r.tokensPaid}, {"continued", r.continued}});
    j["runs"] = list;
    Json continues = Json::array();
    // The local array hides the member of the same name, so the member has to be reached through
    // this.
    for (const ContinueUse& c : this->continues)
        continues.push_back({{"level", c.level}, {"kind", int(c.kind)}, {"tokens", c.tokens}});
    j["continues"] = continues;
    j["fuelPurchases"] = fuelPurchases;
    j["tokensSpentOnFuel"] = tokensSpentOnFuel;
    j["fuelBoughtBefore"] = fuelBoughtBefore;
    j["tokensPaidByWins"] = tokensPaidByWins;
    j["dryLevel"] = dryLevel;
    j["tokensAtEnd"] = tokensAtEnd;
    j["frames"] = frames;
    j["error"] = error;
    return j;
}

bool TrialResult::FromJson(const Json& j, TrialResult& out) {
    // An array of runs is the one key the object must have. An empty array passes, and other
    // missing keys take the defaults below.
    if (!j.is_object() || !j.contains("runs") || !j["runs"].is_array()) return false;
    out.level = j.value("level", -1);
    // The default's type decides the type read, so 0ull keeps a seed beyond the int range whole.
    out.seed = j.value("seed", 0ull);
    out.finished = j.value("finished", false);
    for (const Json& r : j["runs"]) {
        LevelOutcome o;
        o.level = r.value("level", 0);
        o.result = StatusCurrentLevel(r.value("result", 0));
        o.timeLeft = r.value("timeLeft", 0.f);
        o.fuelLeft = r.value("fuelLeft", 0.f);
        o.fuelAtStart = r.value("fuelAtStart", 0.f);
        o.maxFuel = r.value("maxFuel", 0.f);
        o.points = r.value("points", 0);
        o.flagsCollected = r.value("flagsCollected", 0);
        o.flagsPlaced = r.value("flagsPlaced", 0);
        o.seconds = r.value("seconds", 0.f);
        o.tokensAfter = r.value("tokensAfter", 0);
        o.tokensPaid = r.value("tokensPaid", 0);
        o.continued = r.value("continued", false);
        // Runs and continues are appended to what out already holds, so out should arrive freshly
        // constructed.
        out.runs.push_back(o);
    }
    if (j.contains("continues") && j["continues"].is_array())
        for (const Json& c : j["continues"])
            out.continues.push_back({c.value("level", 0), ContinueUse::Kind(c.value("kind", 0)), c.value("tokens", 0)});
    out.fuelPurchases = j.value("fuelPurchases", 0);
    out.tokensSpentOnFuel = j.value("tokensSpentOnFuel", 0);
    out.fuelBoughtBefore = j.value("fuelBoughtBefore", std::vector<int>{});
    out.tokensPaidByWins = j.value("tokensPaidByWins", 0);
    out.dryLevel = j.value("dryLevel", -1);
    out.tokensAtEnd = j.value("tokensAtEnd", 0);
    out.frames = j.value("frames", 0L);
    out.error = j.value("error", std::string());
    return true;
}

}  // namespace mr
