// The hotel executable: the game, headless for now (see CommandLine::Usage).
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessDriver.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const Hotel::CommandLine options = Hotel::CommandLine::Parse(arguments, error);
    if (!error.empty()) {
        std::fprintf(stderr, "hotel: %s\n%s", error.c_str(), Hotel::CommandLine::Usage());
        return 2;
    }
    switch (options.mode) {
    case Hotel::CommandLine::Mode::Help:
        std::printf("%s", Hotel::CommandLine::Usage());
        return 0;
    case Hotel::CommandLine::Mode::Version:
        std::printf("hotel %s\n", HOTEL_VERSION);
        return 0;
    default:
        break;
    }
    try {
        return Hotel::HeadlessDriver(options).Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "hotel: %s\n", failure.what());
        return 1;
    }
}
