/*
 * Turns the words after the program name into a CommandLine, or gives the reason why they are
 * refused. An optional leading simulate sets the mode, then one loop goes through the options from
 * left to right and stops at the first error, and last come the checks that need several options
 * together. The result counts only while error is still empty, because a refused line is returned
 * with whatever was filled in so far. The usage text is written by hand, so a new option or a
 * changed default has to be entered there as well.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace Hotel {
namespace {

// Succeeds only when the whole text is one number that fits T. from_chars stops at the first
// character it cannot use, so "60x" yields 60 with at short of end and is refused. Empty text, a
// leading space and a leading plus fail too, as does a minus sign for an unsigned T. A failed
// conversion leaves value as it was, but trailing characters are noticed only after value has been
// overwritten.
template <class T> bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [at, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc() && at == end;
}

} // namespace

const char* CommandLine::Usage() {
    return "usage: hotel [simulate] [options]\n"
           "  --headless        run without a window (also the mode when there is no display)\n"
           "  --width W, --height H  the window's size in pixels (default 720x1280)\n"
           "  --screenshot FILE write a PNG of the last frame (headless runs too)\n"
           "  --frames N        run N frames, then quit\n"
           "  --seconds S       run S seconds of game time at the fixed frame step, then quit\n"
           "  --fps N           frames per second of the fixed frame step (default 60)\n"
           "  --data-dir DIR    the persistent data folder (default $XDG_DATA_HOME/hotel,\n"
           "                    else ~/.local/share/hotel)\n"
           "  --seed N          seed of the engine random source (default 1)\n"
           "  --input FILE      play a script of timed touches, back key and joystick moves\n"
           "  --drive           headless; before each command's frames print a state line on\n"
           "                    stdout, then read the next command from stdin (app/README.md)\n"
           "  --offline         start as a device without network (cached tables, no login)\n"
           "  --content-url URL the download server (file:// or http://; default: the settings,\n"
           "                    else the content server this build generated)\n"
           "  --scene NAME      start in a developer scene of the build list (TestDemo: the\n"
           "                    downloadable-content test) instead of the game\n"
           "  --help, --version\n"
           "hotel simulate --frames N runs N frames as fast as it can and prints a checksum\n"
           "of the stored preferences.\n";
}

// The caller must pass an empty error: the loop runs only while it is empty, and the closing
// checks test it as well.
CommandLine CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line;
    std::size_t i = 0;
    // The word selects the mode only in first place; later on it is an unknown option, unless an
    // option before it takes it as its value.
    if (!arguments.empty() && arguments[0] == "simulate") {
        line.mode = Mode::Simulate;
        line.headless = true;
        i = 1;
    }
    // Moves i onto the value, and the loop's own ++i then steps past it. Whatever word comes next
    // is taken, so "--data-dir --offline" names a folder called --offline and leaves the network
    // on.
    auto needValue = [&](const std::string& option) -> const std::string* {
        if (i + 1 >= arguments.size()) {
            error = option + " needs a value";
            return nullptr;
        }
        return &arguments[++i];
    };
    for (; i < arguments.size() && error.empty(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h") {
            // Reading goes on after this, so a bad option further along is still an error. The
            // last of --help and --version wins, and both replace Simulate.
            line.mode = Mode::Help;
        } else if (option == "--version") {
            line.mode = Mode::Version;
        } else if (option == "--headless") {
            line.headless = true;
        } else if (option == "--frames") {
            long frames = 0;
            if (const std::string* value = needValue(option)) {
                if (!ParseNumber(*value, frames) || frames < 0) error = "--frames needs a whole number >= 0";
                line.frames = frames;
            }
        } else if (option == "--seconds") {
            double seconds = 0;
            if (const std::string* value = needValue(option)) {
                // from_chars also reads "inf" and "nan" as doubles, and a frame count cannot be
                // worked out from those, hence the isfinite test.
                if (!ParseNumber(*value, seconds) || !std::isfinite(seconds) || seconds < 0) {
                    error = "--seconds needs a number >= 0";
                }
                line.seconds = seconds;
            }
        } else if (option == "--fps") {
            if (const std::string* value = needValue(option)) {
                if (!ParseNumber(*value, line.framesPerSecond) || line.framesPerSecond < 1 ||
                    line.framesPerSecond > 1000) {
                    error = "--fps needs a whole number from 1 to 1000";
                }
            }
        } else if (option == "--data-dir") {
            if (const std::string* value = needValue(option)) {
                if (value->empty()) error = "--data-dir needs a folder";
                line.dataDir = *value;
            }
        } else if (option == "--input") {
            if (const std::string* value = needValue(option)) {
                if (value->empty()) error = "--input needs a file";
                line.inputScript = *value;
            }
        } else if (option == "--width" || option == "--height") {
            if (const std::string* value = needValue(option)) {
                // Both options share one range check; the reference picks the field that receives
                // the number.
                int& size = option == "--width" ? line.width : line.height;
                if (!ParseNumber(*value, size) || size < 64 || size > 8192)
                    error = option + " needs a whole number from 64 to 8192";
            }
        } else if (option == "--screenshot") {
            if (const std::string* value = needValue(option)) {
                if (value->empty()) error = "--screenshot needs a file";
                line.screenshot = *value;
            }
        } else if (option == "--drive") {
            line.drive = true;
            line.headless = true;
        } else if (option == "--offline") {
            line.offline = true;
        } else if (option == "--content-url") {
            if (const std::string* value = needValue(option)) {
                if (value->empty()) error = "--content-url needs an address";
                line.contentUrl = *value;
            }
        } else if (option == "--scene") {
            if (const std::string* value = needValue(option)) {
                if (value->empty()) error = "--scene needs a scene name";
                line.scene = *value;
            }
        } else if (option == "--seed") {
            if (const std::string* value = needValue(option)) {
                // The field is unsigned with 32 bits, so "-1" and "4294967296" both fail in the
                // conversion and no range test is needed here.
                if (!ParseNumber(*value, line.seed)) error = "--seed needs a whole number >= 0";
            }
        } else {
            error = "unknown option " + option;
        }
    }
    // These tests ask whether an option was given, not whether it is non-zero: "simulate --frames
    // 0" passes. Each one leaves an earlier error standing, so the first reason found is the one
    // reported.
    if (error.empty() && line.mode == Mode::Simulate && !line.frames) error = "simulate needs --frames N";
    if (error.empty() && line.drive && line.inputScript) error = "give --drive or --input, not both";
    if (error.empty() && line.drive && line.mode == Mode::Simulate) error = "simulate cannot be driven";
    if (error.empty() && line.frames && line.seconds) error = "give --frames or --seconds, not both";
    return line;
}

} // namespace Hotel
