#pragma once
// The error a level file that cannot be read raises.
#include <stdexcept>
#include <string>

namespace mr {

// A level map that is not valid JSON or not laid out as the game's maps are; the message
// names the file and the fault.
class LevelFormatError : public std::runtime_error {
public:
    // `file` is the map's path, `what` the fault found in it.
    LevelFormatError(const std::string& file, const std::string& what)
        : std::runtime_error(file + ": " + what) {}
};

}  // namespace mr
