#pragma once

#include <string>

// The content versions the game-information file sets (patch version, table version,
// migration), read by the table addresses each time one is built. These statics are what the
// table loader needs; the game-information routine that replaces them belongs with the
// platform services and is added to this class there.
class AppCdnDataManager {
public:
    static inline std::string PatchVersion = "1.0.1";
    static inline std::string TableVersion = "10";
    static inline std::string Migration = "China";
};
