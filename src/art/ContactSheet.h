#pragma once
// One picture of every sprite, for looking the art over.
#include "art/SpriteLibrary.h"

namespace mr {

// Every sprite of the library in a labelled grid on a neutral checker, in name order.
ImagePtr MakeContactSheet(const SpriteLibrary& library);

}  // namespace mr
