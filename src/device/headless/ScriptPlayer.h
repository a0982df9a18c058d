#pragma once
// Scripted input: JSON lines that tap, press, drag and release named objects
// and hold keys at set seconds of real game time, fed through the normal
// pointer routing. Malformed lines and missing objects are refused by line.
#include <string>
#include <vector>

#include "device/glfw/KeyboardControls.h"
#include "engine/math/Math.h"
#include "engine/scene/Scene.h"

namespace mr {

class ScriptPlayer {
public:
    // One scripted input.
    struct Event {
        enum class Kind { Tap, Press, Drag, Release, KeyDown, KeyUp };
        int line = 0;                  // line of the script it came from
        double at = 0;                 // seconds of real game time
        Kind kind = Kind::Tap;
        std::string target;            // object name or path (pointer events)
        Vec2 offset;                   // canvas units from the object's centre
        KeyboardControls::Key key = KeyboardControls::Key::Left;
    };
    static constexpr int kPointer = 0;   // scripted pointer events use the mouse's id
    // The names "key" takes, for messages and help: "left, right, ...".
    static const std::string& KeyNames();

    // Reads a script file; false with a message naming the file and line when it is refused.
    bool Load(const std::string& path, std::string& error);
    // Reads script text; `source` names it in messages.
    bool Parse(const std::string& text, const std::string& source, std::string& error);
    // Feeds every event due at `now` into the scene and the keys; false with a message when one cannot be done.
    bool Feed(Scene* scene, KeyboardControls& keys, double now, std::string& error);
    // Every event has been fed.
    bool finished() const { return next >= events.size(); }
    const std::vector<Event>& Events() const { return events; }

private:
    // Reads one line into events; false with the reason.
    bool ParseLine(const std::string& text, int line, std::string& error);
    // Sends one pointer event to its object's centre; false when the object is not there.
    bool FeedPointer(Scene* scene, const Event& e, std::string& error);

    std::string sourceName;
    std::vector<Event> events;
    size_t next = 0;
};

}  // namespace mr
