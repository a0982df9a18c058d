/*
 * Holds the chapter palettes in one table, built on the first call and kept until the program
 * ends.
 */
#include "art/Chapter.h"

#include <array>

namespace mr {

const Chapter& Chapter::Get(int index) {
    static const std::array<Chapter, kCount> chapters = {{
        {"town", Color::Hex(0x3b3e44), Color::Hex(0x8a8d92), Color::Hex(0x5d8a4c), Color::Hex(0x964a3e), 11},
        {"desert", Color::Hex(0x77716a), Color::Hex(0xb3a48a), Color::Hex(0xd6b985), Color::Hex(0xab7a52), 23},
        {"snow", Color::Hex(0x4d5865), Color::Hex(0x9fb0c2), Color::Hex(0xe9eff6), Color::Hex(0xc9d6e4), 37},
    }};
    // The second remainder handles negative indices: -1 becomes 2, and 3 becomes 0.
    return chapters[((index % kCount) + kCount) % kCount];
}

}  // namespace mr
