#pragma once
// Small helpers for the Tiled JSON the level maps are stored in.
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace mr {

// Reading files and Tiled's custom properties.
class LevelMapJson {
public:
    // Largest map or tileset file read (the shipped ones are about 12 KB).
    static constexpr size_t kMaxFileBytes = size_t(4) << 20;
    // Deepest nesting of arrays and objects read (the shipped files use five levels).
    static constexpr int kMaxDepth = 64;
    // Parses the JSON file at `path`; throws LevelFormatError naming `path` when the file
    // cannot be read, is larger than kMaxFileBytes, nests deeper than kMaxDepth or is not JSON.
    static nlohmann::json ReadFile(const std::string& path);
    // A value as JSON text, cut short for a message.
    static std::string Brief(const nlohmann::json& value);
    // The value of the custom property `name` of a Tiled element, or nullptr.
    static const nlohmann::json* Property(const nlohmann::json& element, const std::string& name);
    // A Tiled property entry {name, type, value}.
    static nlohmann::ordered_json MakeProperty(const std::string& name, const std::string& type,
                                               const nlohmann::ordered_json& value);
    // The folder part of a path, with its trailing separator ("" for a bare file name).
    static std::string Folder(const std::string& path);
};

}  // namespace mr
