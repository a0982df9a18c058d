/*
 * Hooks the storage change callback so that each changed path goes to the page's script.
 */
#include "device/web/SaveMirror.h"

#include <emscripten.h>

#include "engine/data/Storage.h"

namespace mr {

void SaveMirror::Install() { Storage::changed = &SaveMirror::Mirror; }

void SaveMirror::Mirror(const std::string& path) {
    EM_ASM({ Module.mazerallyPage.mirrorFile(UTF8ToString($0)); }, path.c_str());
}

}  // namespace mr
