// tablecheck <tables folder> [<scenes folder>]: proves the table texts (and the hotel scenes
// against them) coherent; exit status 1 on any broken rule, so the build fails on broken content.
// tablecheck --sprite-names <tables folder> <scenes folder>: prints every interface picture name
// the content uses, one a line (what tools/picturegen/uipictures.py draws).
#include <cstdio>
#include <string>

#include "tools/tablecheck/ContentChecker.h"

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--sprite-names") {
        for (const std::string& name : Tools::ContentChecker::SpriteNames(argv[2], argv[3]))
            std::printf("%s\n", name.c_str());
        return 0;
    }
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: tablecheck <tables folder> [<scenes folder>]\n");
        return 2;
    }
    const auto report = Tools::ContentChecker::Check(argv[1], argc == 3 ? argv[2] : "");
    for (const auto& warning : report.warnings)
        std::fprintf(stderr, "tablecheck: warning: %s\n", warning.c_str());
    for (const auto& error : report.errors)
        std::fprintf(stderr, "tablecheck: error: %s\n", error.c_str());
    if (!report.Ok()) std::fprintf(stderr, "tablecheck: %zu broken rule(s)\n", report.errors.size());
    return report.Ok() ? 0 : 1;
}
