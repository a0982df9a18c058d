/*
 * Builds one record per event, with frame, t and ev ahead of the event's own fields, and flushes
 * after each line so that none waits in the stream's buffer.
 */
#include "engine/data/Trace.h"

#include "engine/data/Json.h"
#include "engine/platform/Time.h"

namespace mr {

void Trace::Emit(const std::string& ev) { Emit(ev, Json::object()); }

void Trace::Emit(const std::string& ev, const Json& fields) {
    if (!sink) return;
    Json line = Json::object();
    line["frame"] = Time::frameCount;
    line["t"] = float(Time::realtimeSinceStartup);
    line["ev"] = ev;
    // A field named like one of the three above replaces its value.
    if (fields.is_object())
        for (auto& [k, v] : fields.items()) line[k] = v;
    *sink << ToJsonLine(line);
    sink->flush();
}

}  // namespace mr
