// patchsign: makes hot-fix patch keys and signs patches.
//   patchsign keygen DIR
//   patchsign sign --key SECRET_KEY --app-version V --patch-version P IN OUT
#include <iostream>
#include <string>
#include <string_view>

#include "tools/patchsign/PatchSignTool.h"

namespace {

// Exit status 2 marks a command line that could not be understood, apart from the 1 that Report
// gives for a failed operation.
int Usage() {
    std::cerr << "usage: patchsign keygen DIR\n"
                 "       patchsign sign --key SECRET_KEY --app-version V --patch-version P IN OUT\n";
    return 2;
}

int Report(const PatchSignTool::Result& result) {
    (result.ok ? std::cout : std::cerr) << "patchsign: " << result.message << "\n";
    return result.ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view command = argv[1];
    if (command == "keygen" && argc == 3) return Report(PatchSignTool::Keygen(argv[2]));
    if (command != "sign") return Usage();

    PatchSignTool::SignRequest request;
    int positional = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // An option in the last place has no value, so it matches no option branch; its dashes
        // also keep it from being positional, and it ends in Usage.
        const bool hasValue = i + 1 < argc;
        if (argument == "--key" && hasValue) {
            // Taking the value advances i, so the loop does not see it again, even when it begins
            // with dashes.
            request.secretKey = argv[++i];
        } else if (argument == "--app-version" && hasValue) {
            request.applicationVersion = argv[++i];
        } else if (argument == "--patch-version" && hasValue) {
            request.patchVersion = argv[++i];
        } else if (!argument.starts_with("--") && positional == 0) {
            request.input = argv[i];
            ++positional;
        } else if (!argument.starts_with("--") && positional == 1) {
            request.output = argv[i];
            ++positional;
        } else {
            return Usage();
        }
    }
    // Options and positionals may come in any order, so completeness can only be judged after the
    // loop.
    if (positional != 2 || request.secretKey.empty() || request.applicationVersion.empty()) return Usage();
    return Report(PatchSignTool::Sign(request));
}
