#pragma once
// The name of the game's JSON record type, for headers that only pass records along; the
// files that build or read records include engine/Json.h.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace mr {

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

}  // namespace mr
