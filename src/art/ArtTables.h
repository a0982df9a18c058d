#pragma once
// The tables every painter shares (car models, stroke font, chapters), built on first use and torn down
// at the program's exit.

namespace mr {

class ArtTables {
public:
    // Builds every shared table now. Work that paints beside the game is owned by an object made after this
    // call: made after the tables, it is torn down before them, and its painting never outlives them.
    static void Build();
};

}  // namespace mr
