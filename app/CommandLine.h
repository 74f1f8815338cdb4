#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Hotel {

// What the hotel executable was asked to do.
struct CommandLine {
    enum class Mode { Run, Simulate, Help, Version };

    Mode mode = Mode::Run;
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    int framesPerSecond = 60;
    std::optional<std::string> dataDir;
    std::optional<std::string> inputScript; // a file of timed touches (engine/input/README.md)
    bool drive = false; // a program plays through stdin and stdout, in lockstep (app/README.md)
    bool offline = false;                   // start as a device without network
    std::optional<std::string> contentUrl;  // the download server (default: settings, else the build's own)
    std::optional<std::string> scene;       // a developer scene to start in instead of the start scene
    int width = 720;  // the window, portrait as a phone
    int height = 1280;
    std::optional<std::string> screenshot; // a PNG written after the last frame
    std::uint32_t seed = 1; // fixed by default: two runs of a build are the same frame for frame

    // Parses argv; on a bad command line returns the reason in error.
    static CommandLine Parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
};

} // namespace Hotel
