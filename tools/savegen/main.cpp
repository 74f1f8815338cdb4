// savegen <fixture folder> <data folder>: writes the saved game the fixture folder describes
// (its save.json) into the data folder, with the fixture's other files beside it, ready for
// `hotel --data-dir <data folder>`. Exit status 1 on any error, 2 on a bad command line.
#include <cstdio>

#include "tools/savegen/SaveWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: savegen <fixture folder> <data folder>\n");
        return 2;
    }
    const auto result = Tools::SaveWriter::Run(argv[1], argv[2]);
    for (const auto& error : result.errors) std::fprintf(stderr, "savegen: error: %s\n", error.c_str());
    return result.ok ? 0 : 1;
}
