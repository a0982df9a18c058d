#pragma once
// Writes the save files of a returning player who has completed the levels
// before a given one, with lives to spare and the first level's hints seen,
// so that a trial can start that level straight from the level selection.
#include <string>

namespace mr {

class SavePreparer {
public:
    int levelCount = 60;   // levels the game has
    int lives = 5;         // lives in the wallet
    int tokens = 0;        // tokens in the wallet

    // Writes DataTokens.json and Progress.json into `dataDir` (ending with '/'); false when it cannot.
    bool Prepare(const std::string& dataDir, int level) const;
};

}  // namespace mr
