// scenebundler SCENES_FOLDER OUTPUT_FOLDER: the downloadable hotel-scene bundles and their catalog.
#include <iostream>

#include "tools/scenebundler/SceneBundler.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: scenebundler SCENES_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const SceneBundler::Result result = SceneBundler::Pack(argv[1], argv[2]);
    (result.ok ? std::cout : std::cerr) << "scenebundler: " << result.message << "\n";
    return result.ok ? 0 : 1;
}
