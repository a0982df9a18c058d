#pragma once
// Choices made on the command line that the game reads while it runs.
#include <string>

namespace mr {

struct Settings {
    // How every advertisement ends: "finish", "skip", "fail", or empty for the normal service.
    static inline std::string adResult;
};

}  // namespace mr
