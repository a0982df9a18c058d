#pragma once
// Saves that belong together, as a purchase's tokens and the thing bought: while a batch is open every save is
// held, and the batch's end writes them all through a journal, so that a game stopped at any moment leaves
// all of them or none once it starts again.
#include <string>
#include <utility>
#include <vector>

namespace mr {

class SaveBatch {
public:
    // The journal's file name in the data directory: the saves of a batch being written.
    static constexpr const char* fileName = "SaveBatch.json";

    // Opens a batch (batches nest; the outermost one writes).
    SaveBatch();
    // Writes the saves held since the outermost batch opened.
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    // Whether a batch is open, so that saves are held.
    static bool Open() { return depth > 0; }
    // Holds the text of save file `name` until the batch ends (a later save of the same file replaces it).
    static void Hold(const std::string& name, const std::string& text);
    // At a start: writes the saves of a batch that a stopped game left in its journal, then removes the journal.
    static void Complete();

private:
    // Writes the held saves: the journal first (when there are several), then each file, then the journal goes.
    static void Commit();
    // Whether `name` can be a save file of the data directory (a plain ".json" name, not the journal's).
    static bool PlainName(const std::string& name);

    static inline int depth = 0;                                              // batches open
    static inline std::vector<std::pair<std::string, std::string>> held;    // file name and text, in save order
};

}  // namespace mr
