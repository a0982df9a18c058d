#include "art/CarPalette.h"

#include <algorithm>
#include <array>

namespace mr {

namespace {

// Every colour a car may wear: bright enough that the shading shows, never as dark as the enemies.
constexpr std::array<uint32_t, 16> kColours = {
    0xd8402f,  // red
    0x2f7bd8,  // blue
    0xf2c230,  // yellow
    0x3fae5a,  // green
    0xf2f2f2,  // white
    0xf08a24,  // orange
    0x8e5bd6,  // purple
    0x2db3b0,  // teal
    0xe85d9c,  // pink
    0x9ccb3b,  // lime
    0x5bc0eb,  // sky blue
    0xb8bec6,  // silver
    0xb8323e,  // cherry
    0x4a78b5,  // steel blue
    0xd9b77e,  // sand
    0x7fd6b0,  // mint
};

// The default colour of each model, as an index into kColours.
constexpr std::array<int, 20> kDefault = {0, 1, 2, 3, 11, 5, 12, 2, 7, 14, 2, 10, 4, 0, 11, 5, 15, 8, 13, 4};

}  // namespace

std::vector<Color> CarPalette::CarColors(int model) {
    int m = ((model % 20) + 20) % 20;
    std::vector<int> picks{kDefault[m]};
    for (int step = 1; int(picks.size()) < kColorsPerModel; ++step) {
        int c = (kDefault[m] + step * 3 + m) % int(kColours.size());
        if (std::find(picks.begin(), picks.end(), c) == picks.end()) picks.push_back(c);
    }
    std::vector<Color> out;
    for (int c : picks) out.push_back(Color::Hex(kColours[c]));
    return out;
}

}  // namespace mr
