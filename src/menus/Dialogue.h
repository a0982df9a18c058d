#pragma once
// One loading hint: a text and its picture (made when the hint first shows).
#include <functional>
#include <string>

#include "engine/draw/Image.h"

namespace mr {

struct Dialogue {
    std::string hints;   // the hint's text
    std::function<ImagePtr()> picture;   // gives its picture (may be empty: no picture)
};

}  // namespace mr
