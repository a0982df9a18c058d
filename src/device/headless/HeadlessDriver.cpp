#include "device/headless/HeadlessDriver.h"

#include "platform/SceneManager.h"

namespace mr {

int HeadlessDriver::Run(const Options& options) {
    for (long i = 0; i < options.frames; ++i) SceneManager::Step(options.dt);
    return 0;
}

}  // namespace mr
