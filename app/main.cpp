// The hotel executable: the game in a window, or headless (see CommandLine::Usage).
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessDriver.h"
#include "app/WindowFrontEnd.h"

// Exit codes: 2 for arguments that do not parse, 0 after help or version, 1 when the run throws a
// std::exception, otherwise whatever Run returns.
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
    // A window when there is a display and none was refused; otherwise headless, as before.
    std::unique_ptr<Hotel::FrontEnd> frontEnd;
    Engine::Render::WindowSettings window;
    window.width = options.width;
    window.height = options.height;
    if (!options.headless) {
        std::string error;
        frontEnd = Hotel::WindowFrontEnd::Open(window, options.screenshot, options.inputScript.has_value(), error);
        // Failing to open a window does not end the program: the reason goes to stderr and
        // frontEnd stays null.
        if (!frontEnd) std::fprintf(stderr, "hotel: %s; running headless\n", error.c_str());
    }
    // Covers both a headless request and a window that failed to open, so a picture asked for is
    // still attempted. With no picture wanted, the driver gets a null front end.
    if (!frontEnd && options.screenshot) frontEnd = std::make_unique<Hotel::PictureFrontEnd>(window, *options.screenshot);
    try {
        // The driver only borrows the pointer, so frontEnd has to outlive the run.
        return Hotel::HeadlessDriver(options, frontEnd.get()).Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "hotel: %s\n", failure.what());
        return 1;
    }
}
