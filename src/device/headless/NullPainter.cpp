/*
 * Copies each drawing list it is given, so that the last one can be searched by object name after
 * the frame.
 */
#include "device/headless/NullPainter.h"

#include "engine/scene/GameObject.h"

namespace mr {

void NullPainter::Paint(const DrawList& list) {
    last = list;
    ++frames;
}

std::vector<size_t> NullPainter::PositionsOf(const std::string& objectName) const {
    std::vector<size_t> found;
    // Commands without a source object never match.
    for (size_t i = 0; i < last.commands.size(); ++i)
        if (last.commands[i].source && last.commands[i].source->name == objectName) found.push_back(i);
    return found;
}

}  // namespace mr
