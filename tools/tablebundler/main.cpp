// tablebundler <tables folder> <output folder>: packs content/tables into the table bundles
// and the information bundle of the content server. Exit status 1 on any error.
#include <cstdio>

#include "tools/tablebundler/TableBundler.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tablebundler <tables folder> <output folder>\n");
        return 2;
    }
    const auto result = Tools::TableBundler::Run(argv[1], argv[2]);
    for (const auto& warning : result.warnings)
        std::fprintf(stderr, "tablebundler: warning: %s\n", warning.c_str());
    for (const auto& error : result.errors)
        std::fprintf(stderr, "tablebundler: error: %s\n", error.c_str());
    return result.ok ? 0 : 1;
}
