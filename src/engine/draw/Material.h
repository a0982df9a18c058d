#pragma once
// A renderer's own material: which shader draws it and its float properties by name.
#include <map>
#include <string>

namespace mr {

struct Material {
    std::string shader = "sprite";          // "sprite" or "dissolve"
    std::map<std::string, float> floats;    // e.g. "_DissolveAmount"

    void SetFloat(const std::string& name, float v) { floats[name] = v; }
    float GetFloat(const std::string& name) const {
        auto it = floats.find(name);
        return it == floats.end() ? 0.f : it->second;
    }
};

}  // namespace mr
