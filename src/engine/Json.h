#pragma once
// JSON records: keys in declaration order, single-precision numbers written in
// their shortest round-trip form, compact output ending in a line feed.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/JsonFwd.h"

namespace mr {

// Compact text with a trailing line feed, UTF-8 without BOM; bytes that are not UTF-8 become U+FFFD.
inline std::string ToJsonLine(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Parses text; false (and `out` untouched) when it is not one JSON value or its
// brackets nest deeper than `maxDepth` (deep nesting would exhaust the stack).
bool ParseJson(const std::string& text, Json& out, int maxDepth = 64);

// Whether the brackets of `text` nest deeper than `limit` (strings skipped).
bool JsonNestsDeeperThan(const std::string& text, int limit);

// Reads `key` of `obj` into `field` when present with a fitting type.
// Returns false when the key is present with the wrong type; a missing key keeps the default.
bool ReadField(const Json& obj, const char* key, bool& field);
bool ReadField(const Json& obj, const char* key, int& field);
bool ReadField(const Json& obj, const char* key, float& field);
bool ReadField(const Json& obj, const char* key, std::string& field);

}  // namespace mr
