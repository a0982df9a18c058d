#pragma once
// The game's event trace: one JSON object per line (frame, t, ev and the
// event's fields), written when tracing is on.
#include <ostream>
#include <string>

#include "engine/data/JsonFwd.h"

namespace mr {

class Trace {
public:
    // Starts writing to `out` (nullptr stops).
    static void Enable(std::ostream* out) { sink = out; }
    static bool enabled() { return sink != nullptr; }
    // Writes one event without fields.
    static void Emit(const std::string& ev);
    // Writes one event with its fields (an object, may be empty).
    static void Emit(const std::string& ev, const Json& fields);

private:
    static inline std::ostream* sink = nullptr;
};

}  // namespace mr
