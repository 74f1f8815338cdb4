#pragma once

#include "engine/files/Bytes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Packs entries into a zip archive in memory that AssetBundle opens. The archive is
// the same bytes for the same entries (fixed timestamps, entries in the order added),
// so a bundle's CRC changes only when its content does.
class AssetBundleBuilder {
public:
    // entryName is the file name in the archive, e.g. "l_RoomConfig.txt".
    void Add(std::string entryName, std::string_view content);
    // Empty (logged) when the archive cannot be written.
    std::optional<Bytes> Build() const;

private:
    struct Entry {
        std::string name;
        std::string content;
    };
    std::vector<Entry> entries_;
};

} // namespace Engine
