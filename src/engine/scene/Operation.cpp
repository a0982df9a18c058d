/*
 * Reads an operation argument as the type the caller wants, converting between int, float and
 * string; an argument holding none of these gives 0 or an empty string.
 */
#include "engine/scene/Operation.h"

namespace mr {

int ArgInt(const OpArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return int(*f);
    if (auto* s = std::get_if<std::string>(&a)) return std::atoi(s->c_str());
    return 0;
}

float ArgFloat(const OpArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return float(*i);
    if (auto* s = std::get_if<std::string>(&a)) return float(std::atof(s->c_str()));
    return 0;
}

std::string ArgString(const OpArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    // Written with six decimals, so 1.5 becomes "1.500000".
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    return {};
}

}  // namespace mr
