/*
 * Loads JSON files within fixed limits on size and nesting, and holds the stateless helpers the
 * map code uses for custom properties, message excerpts and paths. ReadFile reports an unreadable,
 * too deep or malformed file as LevelFormatError, so the path is in the message.
 */
#include "levelmap/LevelMapJson.h"

#include <filesystem>

#include "engine/data/Json.h"
#include "engine/data/Storage.h"
#include "levelmap/LevelMapFormatError.h"

namespace mr {

nlohmann::json LevelMapJson::ReadFile(const std::string& path) {
    std::string text;
    if (!Storage::ReadAll(path, text, kMaxFileBytes)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > kMaxFileBytes)
            throw LevelFormatError(path, "the file is larger than " + std::to_string(kMaxFileBytes) + " bytes");
        throw LevelFormatError(path, "cannot open the file (missing, or not a regular file)");
    }
    // Depth is measured on the raw text, before any value exists, which bounds later recursion
    // over the parsed tree, such as dump.
    if (JsonNestsDeeperThan(text, kMaxDepth))
        throw LevelFormatError(path, "not JSON (nested deeper than " + std::to_string(kMaxDepth) + " levels)");
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw LevelFormatError(path, "not JSON (" + JsonErrorText(e.what()) + ")");
    }
}

std::string LevelMapJson::Brief(const nlohmann::json& value) {
    // By default dump throws on invalid UTF-8; replacing the bad bytes lets the message still be
    // built.
    return Excerpt(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), 40);
}

const nlohmann::json* LevelMapJson::Property(const nlohmann::json& element, const std::string& name) {
    auto props = element.find("properties");
    if (props == element.end() || !props->is_array()) return nullptr;
    for (const auto& p : *props) {
        // The pointer leads into `element` and is valid only as long as that is. The first entry
        // of that name with a value wins.
        if (p.is_object() && p.value("name", "") == name && p.contains("value")) return &p["value"];
    }
    return nullptr;
}

nlohmann::ordered_json LevelMapJson::MakeProperty(const std::string& name, const std::string& type,
                                                  const nlohmann::ordered_json& value) {
    nlohmann::ordered_json p;
    p["name"] = name;
    p["type"] = type;
    p["value"] = value;
    return p;
}

std::string LevelMapJson::Folder(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace mr
