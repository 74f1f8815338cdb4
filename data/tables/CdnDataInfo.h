#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

// One entry of the game-information file: which patch, table version and migration
// apply to one application version. An absent attribute stays unset.
struct GameInfoData {
    std::optional<std::string> Version;
    std::optional<std::string> Patch;
    std::optional<std::string> Table;
    std::optional<std::string> Migration;
};

// The game-information file "cdndata.xml": GameInfo entries under CdnDataInfo, in document order.
struct CdnDataInfo {
    static constexpr const char* RootName = "CdnDataInfo";
    std::vector<GameInfoData> GameInfos;

    static CdnDataInfo FromXml(const pugi::xml_node& root);
    // The first entry whose Version equals `version` exactly.
    const GameInfoData* Find(const std::string& version) const;
};
