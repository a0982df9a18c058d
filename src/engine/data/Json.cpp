/*
 * Checks, parses and reads JSON text, and words its faults for messages. Both ways of parsing
 * measure the bracket depth before the library sees the text: ParseJson tells only success or
 * failure, while JsonFault parses with exceptions on to get a message, which JsonErrorText
 * shortens through Printable and Excerpt. The ReadField overloads then copy single values out of a
 * parsed object, and leave the field as it was whenever they return false.
 */
#include "engine/data/Json.h"

#include <cmath>
#include <limits>

namespace mr {

bool JsonNestsDeeperThan(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (inString) {
            // The byte after a backslash is skipped, so an escaped quote does not end the string.
            if (ch == '\\') ++i;
            else if (ch == '"') inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            // With a limit of 2, "[[]]" passes and "[[[" stops at its third bracket.
            if (++depth > limit) return true;
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return false;
}

std::string JsonFault(const std::string& text, int maxDepth) {
    if (JsonNestsDeeperThan(text, maxDepth)) return "nested deeper than " + std::to_string(maxDepth) + " levels";
    try {
        Json parsed = Json::parse(text);
        (void)parsed;
    } catch (const Json::exception& e) {
        return JsonErrorText(e.what());
    }
    return std::string();
}

std::string JsonErrorText(const std::string& what) {
    std::string text = what;
    // The tag ends at the first "] ": "[json.exception.parse_error.101] parse error" becomes
    // "parse error". A message without the tag stays whole.
    if (auto close = text.find("] "); text.rfind("[json.exception", 0) == 0 && close != std::string::npos)
        text.erase(0, close + 2);
    // Escaping comes first, so the 160 bytes count the text as it will be shown.
    return Excerpt(Printable(text), 160);
}

std::string Printable(const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7f) {
            out += ch;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    return out;
}

std::string Excerpt(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to a first
    // byte. For "abc" and a two-byte letter cut at 4, text[4] is a continuation, end drops to 3
    // and the result is "abc...".
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "...";
}

bool ParseJson(const std::string& text, Json& out, int maxDepth) {
    if (JsonNestsDeeperThan(text, maxDepth)) return false;
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) return false;
    out = std::move(j);
    return true;
}

bool ReadField(const Json& obj, const char* key, bool& field) {
    if (!obj.is_object() || !obj.contains(key)) return true;
    const Json& v = obj[key];
    if (!v.is_boolean()) return false;
    field = v.get<bool>();
    return true;
}

bool ReadField(const Json& obj, const char* key, int& field) {
    if (!obj.is_object() || !obj.contains(key)) return true;
    const Json& v = obj[key];
    if (v.is_number_integer()) {
        // An unsigned value past the signed 64-bit range turns negative in n: 2^64-1 becomes -1
        // and would pass the range test below, so unsigned values are first compared as unsigned.
        auto n = v.get<std::int64_t>();
        if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max()))
            return false;
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
        field = int(n);
        return true;
    }
    return false;
}

bool ReadField(const Json& obj, const char* key, float& field) {
    if (!obj.is_object() || !obj.contains(key)) return true;
    const Json& v = obj[key];
    if (!v.is_number()) return false;
    // A whole number such as 3 is stored as an integer and still fits a float field, rounded when
    // it has more digits than a float holds.
    float f = v.is_number_float()      ? v.get<float>()
              : v.is_number_unsigned() ? float(v.get<std::uint64_t>())
                                       : float(v.get<std::int64_t>());
    if (!std::isfinite(f)) return false;
    field = f;
    return true;
}

bool ReadField(const Json& obj, const char* key, std::string& field) {
    if (!obj.is_object() || !obj.contains(key)) return true;
    const Json& v = obj[key];
    if (!v.is_string()) return false;
    field = v.get<std::string>();
    return true;
}

}  // namespace mr
