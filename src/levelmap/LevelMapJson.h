#pragma once
// Small helpers for the Tiled JSON the level maps are stored in.
#include <string>

#include <nlohmann/json.hpp>

namespace mr {

// Reading files and Tiled's custom properties.
class LevelMapJson {
public:
    // Parses the JSON file at `path`; throws LevelFormatError naming `path` when the file
    // cannot be opened or is not JSON.
    static nlohmann::json ReadFile(const std::string& path);
    // The value of the custom property `name` of a Tiled element, or nullptr.
    static const nlohmann::json* Property(const nlohmann::json& element, const std::string& name);
    // A Tiled property entry {name, type, value}.
    static nlohmann::ordered_json MakeProperty(const std::string& name, const std::string& type,
                                               const nlohmann::ordered_json& value);
    // The folder part of a path, with its trailing separator ("" for a bare file name).
    static std::string Folder(const std::string& path);
};

}  // namespace mr
