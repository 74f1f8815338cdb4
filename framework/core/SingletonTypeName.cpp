/*
 * Both names are cut from the text of Injection::TypeName by looking for its "::" separators.
 */
#include "framework/core/SingletonTypeName.h"

#include "framework/core/TypeName.h"

namespace Game {

std::string SingletonTypeName::Full(std::type_index type) {
    const std::string name = Injection::TypeName(type);
    std::string full;
    full.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            full += '.';
            // Together with the loop's own step this passes both colons, so "A::B" gives "A.B".
            ++i;
        } else {
            full += name[i];
        }
    }
    return full;
}

std::string SingletonTypeName::Short(std::type_index type) {
    const std::string name = Injection::TypeName(type);
    const std::size_t at = name.rfind("::");
    // A name without "::" is returned whole.
    return at == std::string::npos ? name : name.substr(at + 2);
}

} // namespace Game
