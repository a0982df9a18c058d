#pragma once
// A scratch folder of the fuzzing process and a file in it that each input is written to,
// so that targets read their input through the same file path the game uses.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace mr::fuzz {

// The scratch folder of this process, created once (under TMPDIR, else /tmp), ending in '/'.
inline const std::string& ScratchDir() {
    static const std::string dir = [] {
        std::filesystem::path d = std::filesystem::temp_directory_path() / ("mr-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d.string() + "/";
    }();
    return dir;
}

// Writes the input bytes as the file `name` of the scratch folder; returns its path.
inline std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = ScratchDir() + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return path;
}

// Removes every file of the scratch folder except those named in `keep`.
template <class... Names>
void ClearScratch(const Names&... keep) {
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(ScratchDir(), ec)) {
        const std::string name = entry.path().filename().string();
        if (((name == keep) || ...)) continue;
        std::filesystem::remove_all(entry.path(), ec);
    }
}

}  // namespace mr::fuzz
