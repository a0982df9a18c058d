#include "levelmap/LevelMapJson.h"

#include <fstream>
#include <sstream>

#include "levelmap/LevelMapFormatError.h"

namespace mr {

nlohmann::json LevelMapJson::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LevelFormatError(path, "cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw LevelFormatError(path, std::string("not JSON (") + e.what() + ")");
    }
}

const nlohmann::json* LevelMapJson::Property(const nlohmann::json& element, const std::string& name) {
    auto props = element.find("properties");
    if (props == element.end() || !props->is_array()) return nullptr;
    for (const auto& p : *props) {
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
