#pragma once
// Brings the values of a loaded save file into their valid ranges and notes
// every value it changes, so that the keeper can log them and keep the file aside.
#include <string>
#include <vector>

namespace mr {

class SaveRepair {
public:
    // Repairs values read from the save file `fileName`.
    explicit SaveRepair(std::string fileName) : file(std::move(fileName)) {}

    // Brings `value` into [lo, hi].
    void Clamp(const std::string& key, int& value, int lo, int hi);
    // Brings `value` into [lo, hi].
    void Clamp(const std::string& key, float& value, float lo, float hi);
    // Puts `fallback` in place of a `value` outside [lo, hi].
    void WithinOr(const std::string& key, int& value, int lo, int hi, int fallback);
    // Puts `fallback` in place of a `value` that is not above 0.
    void PositiveOr(const std::string& key, float& value, float fallback);
    // Puts `fallback` in place of an index that names no entry of a list of `count` entries (an empty list
    // has none; the fallback stands then).
    void IndexOr(const std::string& key, int& value, size_t count, int fallback);

    // Cuts a list longer than the game's `size` entries to that size.
    template <class T>
    void Cut(const std::string& key, std::vector<T>& values, size_t size) {
        if (values.size() <= size) return;
        changes.push_back(file + ": " + key + " holds " + std::to_string(values.size()) + " entries, cut to " +
                          std::to_string(size));
        values.resize(size);
    }

    // Whether any value was changed.
    bool Changed() const { return !changes.empty(); }
    // One line per changed value: the file, the key, the value read and the value put in its place.
    const std::vector<std::string>& Changes() const { return changes; }

private:
    // Puts `now` in place of `value`, noting the change when they differ.
    template <class T>
    void Replace(const std::string& key, T& value, T now);
    // Notes that `key` was read as `was` and became `now`.
    void Note(const std::string& key, const std::string& was, const std::string& now);

    std::string file;                    // the file the values come from
    std::vector<std::string> changes;    // the log lines
};

}  // namespace mr
