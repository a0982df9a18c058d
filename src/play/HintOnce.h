#pragma once
// A hint that a player sees once ever: the records remember its name, the hint panel shows its text.
namespace mr {

class LevelRecords;
class Tutorial;

class HintOnce {
public:
    // Opens the hint panel with `text` unless `records` already holds `name`, and marks it shown.
    static void Show(LevelRecords* records, Tutorial* tutorial, const char* name, const char* text);
};

}  // namespace mr
