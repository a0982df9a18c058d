#pragma once
// One reader and one writer for every stored record. A record names its fields once, in the order the file
// holds them, in a static `Fields(self, visit)` that calls `visit("key", self.field)` for each; the file's
// JSON object is written from that list and read back through it.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/data/Json.h"
#include "save/SaveFile.h"

namespace mr {

template <class Record>
Json RecordToJson(const Record& record);
template <class Record>
bool RecordFromJson(const Json& j, Record& record);

namespace record_fields {

// Whether T lists its fields.
template <class T>
concept Listed = requires(T& t) { T::Fields(t, [](const char*, auto&) {}); };

template <class T>
Json Stored(const T& value) {
    if constexpr (Listed<T>) return RecordToJson(value);
    else return value;
}
inline Json Stored(const std::vector<bool>& values) { return SaveFile::Bools(values); }
template <class T>
Json Stored(const std::vector<T>& values) {
    Json list = Json::array();
    for (const T& value : values) list.push_back(Stored(value));
    return list;
}

// A whole number, number, flag or text: ReadField's rule (absent keeps it; a wrong type fails).
template <class T>
bool Read(const Json& obj, const char* key, T& field) {
    return ReadField(obj, key, field);
}
inline bool Read(const Json& obj, const char* key, std::vector<bool>& values) {
    return SaveFile::ReadBools(obj, key, values);
}
inline bool ReadEntry(const Json& j, std::string& value) {
    if (!j.is_string()) return false;
    value = j.get<std::string>();
    return true;
}
template <class T>
bool ReadEntry(const Json& j, T& value) {
    return RecordFromJson(j, value);
}
// A list: absent keeps it; present, it must be an array whose every entry reads.
template <class T>
bool Read(const Json& obj, const char* key, std::vector<T>& values) {
    if (!obj.contains(key)) return true;
    const Json& list = obj[key];
    if (!list.is_array()) return false;
    std::vector<T> read;
    for (const Json& entry : list) {
        T value{};
        if (!ReadEntry(entry, value)) return false;
        read.push_back(std::move(value));
    }
    values = std::move(read);
    return true;
}

}  // namespace record_fields

// The record as a JSON object, its keys in the order the record lists them.
template <class Record>
Json RecordToJson(const Record& record) {
    Json j = Json::object();
    Record::Fields(record, [&](const char* key, const auto& field) { j[key] = record_fields::Stored(field); });
    return j;
}

// Reads the keys of `j` that are present into `record`; false when `j` is not an object or a value has the
// wrong type (fields read before it may have changed).
template <class Record>
bool RecordFromJson(const Json& j, Record& record) {
    if (!j.is_object()) return false;
    bool fits = true;
    Record::Fields(record, [&](const char* key, auto& field) { fits = fits && record_fields::Read(j, key, field); });
    return fits;
}

}  // namespace mr
