#pragma once
// Operations that buttons, animations and delayed calls reach by name,
// taking at most one simple argument.
#include <functional>
#include <string>
#include <variant>

namespace mr {

// The argument of a named operation: none, a whole number, a number or a text.
using OpArg = std::variant<std::monostate, int, float, std::string>;

// A callable operation of a behaviour, registered under its name.
using Operation = std::function<void(const OpArg&)>;

// Reads an argument as a whole number / number / text (0 or "" when absent).
int ArgInt(const OpArg& a);
float ArgFloat(const OpArg& a);
std::string ArgString(const OpArg& a);

}  // namespace mr
