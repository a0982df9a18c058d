#pragma once
// JSON records: keys in declaration order, single-precision numbers written in
// their shortest round-trip form, compact output ending in a line feed.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/JsonFwd.h"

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

// Why `text` is not one JSON value nested at most `maxDepth` deep, briefly; empty when it is one.
std::string JsonFault(const std::string& text, int maxDepth = 64);

// A JSON library error message without its "[json.exception...]" tag, a long token cut.
std::string JsonErrorText(const std::string& what);

// `text` with every byte outside printable ASCII written as \xNN (a damaged file's bytes quoted in a
// message keep the log plain text).
std::string Printable(const std::string& text);

// `text` cut to about `maxBytes` for a message, ending in "..." when cut (never inside a UTF-8 character).
std::string Excerpt(const std::string& text, size_t maxBytes = 80);

// Reads `key` of `obj` into `field` when present with a fitting type.
// Returns false when the key is present with the wrong type; a missing key keeps the default.
bool ReadField(const Json& obj, const char* key, bool& field);
bool ReadField(const Json& obj, const char* key, int& field);
bool ReadField(const Json& obj, const char* key, float& field);
bool ReadField(const Json& obj, const char* key, std::string& field);

}  // namespace mr
