/*
 * Plays input from a text with one JSON object a line. Parsing checks every line up front and
 * turns it into one or two events, which are then sorted by time. Feed, called once a frame, hands
 * over the events that have come due: keys go to the KeyboardControls, pointer actions to the
 * scene's pointers at the place where the named object is at that moment. Bad lines and objects
 * that cannot be found stop the run with a message naming the script and line.
 */
#include "device/headless/ScriptPlayer.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "device/glfw/ObjectLocator.h"
#include "engine/data/Json.h"
#include "engine/ui/PointerRouter.h"
#include "engine/data/Storage.h"

namespace mr {

namespace {
using Key = KeyboardControls::Key;
// The key names a script may use, in the order the help lists them.
const std::vector<std::pair<std::string, Key>> kKeys = {
    {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up},         {"down", Key::Down},
    {"w", Key::Up},      {"a", Key::Left},      {"s", Key::Down},        {"d", Key::Right},
    {"escape", Key::Escape}, {"esc", Key::Escape}, {"enter", Key::Enter}, {"backspace", Key::Back},
    {"f11", Key::FullScreen}};
const char* const kPointerActions[] = {"tap", "press", "drag", "release"};

std::string Seconds(double t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f s", t);
    return buffer;
}
}  // namespace

// The list is joined on the first call and kept, so the returned reference stays valid.
const std::string& ScriptPlayer::KeyNames() {
    static const std::string names = [] {
        std::string all;
        for (const auto& [name, key] : kKeys) all += (all.empty() ? "" : ", ") + name;
        return all;
    }();
    return names;
}

bool ScriptPlayer::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!Storage::ReadAll(path, text)) {
        error = "cannot read the script '" + path + "'";
        return false;
    }
    return Parse(text, path, error);
}

bool ScriptPlayer::Parse(const std::string& text, const std::string& source, std::string& error) {
    // Starting afresh here lets one player load another script after the first.
    sourceName = source;
    events.clear();
    next = 0;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // getline leaves the carriage return of a Windows line ending in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines are skipped but still counted, so the numbers in messages match the text.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        if (!ParseLine(line, number, error)) {
            error = "script " + source + " line " + std::to_string(number) + ": " + error;
            return false;
        }
    }
    // Lines may stand in any order, and a hold adds its key-up right behind its key-down. The
    // stable sort keeps events of the same time in the order they were written.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.at < b.at; });
    return true;
}

bool ScriptPlayer::ParseLine(const std::string& text, int line, std::string& error) {
    Json j;
    if (!ParseJson(text, j)) {
        error = "not JSON (" + JsonFault(text) + "): " + Excerpt(text);
        return false;
    }
    if (!j.is_object()) {
        error = "not a JSON object: " + Excerpt(text);
        return false;
    }
    Event e;
    e.line = line;
    // The test for the field comes first, so the value is read only where there is one.
    if (!j.contains("at") || !j["at"].is_number() || j["at"].get<double>() < 0) {
        error = "needs \"at\": seconds (a number >= 0)";
        return false;
    }
    e.at = j["at"].get<double>();
    std::vector<std::string> actions;
    for (const char* a : kPointerActions)
        if (j.contains(a)) actions.push_back(a);
    if (j.contains("key")) actions.push_back("key");
    // Collecting the actions catches both a line with none and a line with two, such as "tap"
    // along with "key".
    if (actions.size() != 1) {
        error = "needs exactly one of \"tap\", \"press\", \"drag\", \"release\", \"key\"";
        return false;
    }
    // Unknown fields are refused, so a misspelt "hold" gives a message instead of a key that stays
    // down.
    static const std::vector<std::string> kKnown = {"at", "tap", "press", "drag", "release", "key", "dx", "dy", "up", "hold"};
    for (auto& [field, value] : j.items())
        if (std::find(kKnown.begin(), kKnown.end(), field) == kKnown.end()) {
            error = "unknown field \"" + Excerpt(field) + "\"";
            return false;
        }
    const std::string& action = actions[0];
    if (!j[action].is_string() || j[action].get<std::string>().empty()) {
        error = "\"" + action + "\" needs a name";
        return false;
    }
    std::string name = j[action].get<std::string>();
    if (action == "key") {
        // Names must match exactly: "left" is found, "Left" is not.
        auto it = std::find_if(kKeys.begin(), kKeys.end(), [&](const auto& k) { return k.first == name; });
        if (it == kKeys.end()) {
            error = "unknown key \"" + Excerpt(name) + "\" (" + KeyNames() + ")";
            return false;
        }
        if ((j.contains("up") && !j["up"].is_boolean()) || (j.contains("hold") && (!j["hold"].is_number() || j["hold"].get<double>() <= 0))) {
            error = "\"up\" needs true or false and \"hold\" a number of seconds > 0";
            return false;
        }
        e.key = it->second;
        bool up = j.contains("up") && j["up"].get<bool>();
        e.kind = up ? Event::Kind::KeyUp : Event::Kind::KeyDown;
        events.push_back(e);
        // A hold becomes a second event: "at" 1 with "hold" 0.5 presses the key at 1 and lets it
        // go at 1.5. Without a hold the key stays down until a later "up" line. With "up" true the
        // hold has no effect.
        if (!up && j.contains("hold")) {
            e.kind = Event::Kind::KeyUp;
            e.at += j["hold"].get<double>();
            events.push_back(e);
        }
        return true;
    }
    for (const char* axis : {"dx", "dy"})
        if (j.contains(axis) && !j[axis].is_number()) {
            error = std::string("\"") + axis + "\" needs a number";
            return false;
        }
    if (j.contains("up") || j.contains("hold")) {
        error = "\"up\" and \"hold\" belong to \"key\"";
        return false;
    }
    e.target = name;
    // The offset from the object's centre, in canvas units; an axis left out counts as 0.
    e.offset = {j.value("dx", 0.f), j.value("dy", 0.f)};
    e.kind = action == "tap" ? Event::Kind::Tap : action == "press" ? Event::Kind::Press
             : action == "drag" ? Event::Kind::Drag : Event::Kind::Release;
    events.push_back(e);
    return true;
}

bool ScriptPlayer::FeedPointer(Scene* scene, const Event& e, std::string& error) {
    // The object is looked up when the event is due, not at loading, since it may not exist before
    // then. Without a scene there is no object either, so the scene is not null past the check
    // below.
    GameObject* o = scene ? ObjectLocator::Find(*scene, e.target) : nullptr;
    Rect r;
    if (!o || !ObjectLocator::ScreenRect(*o, r)) {
        error = "script " + sourceName + " line " + std::to_string(e.line) + ": no active object \"" + Excerpt(e.target) +
                "\" with a rectangle at " + Seconds(e.at) + (scene ? " in scene " + scene->name : "");
        return false;
    }
    // The offset grows with the canvas: at a scale of 2, dx 10 and dy -5 from a centre of (400,
    // 300) give (420, 290).
    Vec2 p = r.centre() + e.offset * ObjectLocator::CanvasScale(*o);
    PointerRouter& pointers = scene->pointers();
    switch (e.kind) {
        // Both halves of a tap happen within one call, so no frame is stepped between them.
        case Event::Kind::Tap: pointers.Press(kPointer, p); pointers.Release(kPointer, p); break;
        case Event::Kind::Press: pointers.Press(kPointer, p); break;
        case Event::Kind::Drag: pointers.Move(kPointer, p); break;
        default: pointers.Release(kPointer, p); break;
    }
    return true;
}

bool ScriptPlayer::Feed(Scene* scene, KeyboardControls& keys, double now, std::string& error) {
    // Delivers everything that has come due, however many events that is. The small slack lets an
    // event at 0.5 fire when rounding has left the clock at 0.4999999995, rather than a frame
    // late.
    while (next < events.size() && events[next].at <= now + 1e-9) {
        // Moves on before the event is handled, so each event is handed over at most once.
        const Event& e = events[next++];
        if (e.kind == Event::Kind::KeyDown || e.kind == Event::Kind::KeyUp) {
            keys.SetKey(e.key, e.kind == Event::Kind::KeyDown);
            continue;
        }
        if (!FeedPointer(scene, e, error)) return false;
    }
    return true;
}

}  // namespace mr
