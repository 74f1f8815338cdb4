#pragma once

#include <filesystem>
#include <string>

// Packs the hotel scenes of the build list into downloadable bundles (one zip per hotel, the
// scene's JSON inside) and writes the catalog the addressable-asset service reads:
// keys "1", "2", ... and "hotel1", "hotel2", ... for each hotel's scene (its build index), and
// the label "Hotel" for all of them. The templates of <scenesFolder>/../templates/Demo/ (the
// developers' test scene places them) go into one "demo" bundle, a key per template name; the
// "Hotel" label's download fetches it too.
// Developer scenes of the list are not packed: they ship with the build.
namespace SceneBundler {

struct Result {
    bool ok = false;
    std::string message;
};

Result Pack(const std::filesystem::path& scenesFolder, const std::filesystem::path& outputFolder);

} // namespace SceneBundler
