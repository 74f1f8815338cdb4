#pragma once

#include <string>
#include <typeindex>

namespace Injection {

// The readable (demangled) name of a type, for error messages.
std::string TypeName(std::type_index type);

} // namespace Injection
