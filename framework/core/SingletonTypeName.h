#pragma once

#include <string>
#include <typeindex>

namespace Game {

// Names of a singleton's type as the game shows them: the full name with its
// namespaces joined by "." ("Game.SoundLoaderManager") and the short name
// ("SoundLoaderManager").
class SingletonTypeName {
public:
    static std::string Full(std::type_index type);
    static std::string Short(std::type_index type);
};

} // namespace Game
