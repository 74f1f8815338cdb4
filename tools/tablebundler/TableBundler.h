#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tools {

// Packs the table texts of a content folder into the table bundles and the information
// bundle "l_tableinfo" the content server serves. The folder's "tableinfo.csv" lists every
// table in loading order with its bundle (columns TableName, AssetBundleName); each table's
// text is "<TableName>.csv" beside it. Bundles are written to the output folder under their
// names in lower case, as the server path asks; "l_AssetBundleVersion" carries each bundle's CRC.
class TableBundler {
public:
    struct Result {
        bool ok = false;
        std::vector<std::string> errors;   // the build fails on any of these
        std::vector<std::string> warnings; // reported, the build goes on
    };

    static Result Run(const std::filesystem::path& tablesFolder, const std::filesystem::path& outputFolder);
};

} // namespace Tools
