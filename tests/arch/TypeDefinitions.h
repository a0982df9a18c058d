#pragma once
// Finds the class, struct, union and enum definitions a source file gives external names:
// those at namespace scope outside anonymous namespaces, with their full names.
#include <string>
#include <vector>

namespace mr::arch {

// One type definition: its name with namespaces ("mr::PixelCanvas") and its line.
struct TypeDefinition {
    std::string name;
    int line = 0;
};

// The named types defined at namespace scope in the code (already passed through CodeOnly).
std::vector<TypeDefinition> FindTypeDefinitions(const std::string& code);

}  // namespace mr::arch
