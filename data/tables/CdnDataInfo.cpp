#include "data/tables/CdnDataInfo.h"

namespace {

std::optional<std::string> Attribute(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return std::nullopt;
    return std::string(attribute.value());
}

} // namespace

CdnDataInfo CdnDataInfo::FromXml(const pugi::xml_node& root) {
    CdnDataInfo info;
    for (const pugi::xml_node& entry : root.children("GameInfo")) {
        info.GameInfos.push_back({Attribute(entry, "Version"), Attribute(entry, "Patch"),
                                  Attribute(entry, "Table"), Attribute(entry, "Migration")});
    }
    return info;
}

const GameInfoData* CdnDataInfo::Find(const std::string& version) const {
    for (const GameInfoData& entry : GameInfos) {
        if (entry.Version && *entry.Version == version) return &entry;
    }
    return nullptr;
}
