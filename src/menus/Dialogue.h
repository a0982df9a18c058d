#pragma once
// One loading hint: a text and its picture.
#include <string>

#include "engine/Image.h"

namespace mr {

struct Dialogue {
    std::string hints;   // the hint's text
    ImagePtr sprites;    // its picture
};

}  // namespace mr
