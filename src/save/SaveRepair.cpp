/*
 * Corrects loaded values in place and records a line for each change. The range methods work out
 * the new value and pass it to Replace, which calls Note when it differs and then stores it.
 */
#include "save/SaveRepair.h"

#include <algorithm>

#include "engine/data/Json.h"

namespace mr {

namespace {
// A number as the save files write it (floats in their shortest form).
template <class T>
std::string Text(T value) {
    return Json(value).dump();
}
}  // namespace

void SaveRepair::Clamp(const std::string& key, int& value, int lo, int hi) {
    Replace(key, value, std::clamp(value, lo, hi));
}

void SaveRepair::Clamp(const std::string& key, float& value, float lo, float hi) {
    Replace(key, value, std::clamp(value, lo, hi));
}

void SaveRepair::WithinOr(const std::string& key, int& value, int lo, int hi, int fallback) {
    if (value < lo || value > hi) Replace(key, value, fallback);
}

void SaveRepair::PositiveOr(const std::string& key, float& value, float fallback) {
    // Written as a negation so that NaN, which is not above 0 either, also takes the fallback.
    if (!(value > 0)) Replace(key, value, fallback);
}

void SaveRepair::IndexOr(const std::string& key, int& value, size_t count, int fallback) {
    if (value < 0 || size_t(value) >= count) Replace(key, value, fallback);
}

template <class T>
void SaveRepair::Replace(const std::string& key, T& value, T now) {
    // With a range of 0 to 3, a 5 is noted and becomes 3, while a 3 leaves no line.
    if (now != value) Note(key, Text(value), Text(now));
    value = now;
}

void SaveRepair::Note(const std::string& key, const std::string& was, const std::string& now) {
    changes.push_back(file + ": " + key + " " + was + " out of range, set to " + now);
}

}  // namespace mr
