#pragma once
// UTF-8 text to code points; broken sequences become U+FFFD.
#include <cstdint>
#include <string>
#include <vector>

namespace mr {

// The code points of a UTF-8 string.
std::vector<uint32_t> DecodeUtf8(const std::string& text);

}  // namespace mr
