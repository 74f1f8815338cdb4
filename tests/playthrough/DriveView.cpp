/*
 * Turns one state line of the drive channel into a DriveView. The line is the word "drive"
 * followed by pairs of key and value separated by blanks; Parse collects the pairs in a map,
 * requires the full set of keys and then converts each value. Points, numbers and the lists of
 * pads and piles go through the small helpers, where "-" stands for no value.
 */
#include "tests/playthrough/DriveView.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Playthrough {
namespace {

// An empty text gives no parts and a separator at the end adds none, so "1,2," has two parts. An
// empty part in the middle is kept.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

std::optional<Point> ParsePoint(const std::string& text) {
    if (text == "-") return std::nullopt;
    const std::vector<std::string> parts = Split(text, ',');
    // Two numbers are a point on the screen, whose z stays 0, and three are a point in the world.
    // Text that is not a number is read as 0 by strtof.
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    Point point;
    point.x = std::strtof(parts[0].c_str(), nullptr);
    point.y = std::strtof(parts[1].c_str(), nullptr);
    if (parts.size() == 3) point.z = std::strtof(parts[2].c_str(), nullptr);
    return point;
}

std::optional<long> ParseNumber(const std::string& text) {
    if (text == "-" || text.empty()) return std::nullopt;
    // Reads leading digits and ignores what follows, so "12x" gives 12 and plain letters give 0.
    return std::strtol(text.c_str(), nullptr, 10);
}

} // namespace

float HorizontalDistance(Point a, Point b) {
    // Height is left out: from (0, 5, 0) to (3, 9, 4) the distance is 5.
    return std::hypot(a.x - b.x, a.z - b.z);
}

std::optional<DriveView> DriveView::Parse(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    // Refusals start with "refused", so they end here with an empty result.
    if (!(words >> word) || word != "drive") return std::nullopt;
    DriveView view;
    std::string key;
    std::string value;
    // Values cannot contain blanks, a last key without a value is dropped, and a repeated key
    // keeps its last value.
    while (words >> key >> value)
        view.fields[key] = value;
    // Checked before any value is read, because operator[] on the map would quietly insert an
    // empty text for a missing key.
    for (const char* needed : {"frame", "time", "hotel", "level", "cash", "joystick", "state", "player", "yaw",
                               "pad", "guide", "guide_screen", "compass", "compass_price", "window", "pads",
                               "piles"})
        if (!view.fields.contains(needed)) return std::nullopt;
    // For frame, level and cash a "-" becomes 0, while hotel, guide and compass price stay unset
    // so that callers can tell none from zero.
    view.frame = ParseNumber(view.fields["frame"]).value_or(0);
    view.time = std::strtod(view.fields["time"].c_str(), nullptr);
    if (const auto hotel = ParseNumber(view.fields["hotel"])) view.hotel = static_cast<int>(*hotel);
    view.level = static_cast<int>(ParseNumber(view.fields["level"]).value_or(0));
    view.cash = ParseNumber(view.fields["cash"]).value_or(0);
    view.joystick = view.fields["joystick"] == "on";
    view.state = view.fields["state"];
    view.player = ParsePoint(view.fields["player"]);
    view.yaw = std::strtof(view.fields["yaw"].c_str(), nullptr);
    view.pad = view.fields["pad"];
    if (const auto guide = ParseNumber(view.fields["guide"])) view.guide = static_cast<int>(*guide);
    view.guideScreen = ParsePoint(view.fields["guide_screen"]);
    view.compass = ParsePoint(view.fields["compass"]);
    view.compassPrice = ParseNumber(view.fields["compass_price"]);
    view.window = view.fields["window"];
    if (view.fields["pads"] != "-") {
        for (const std::string& entry : Split(view.fields["pads"], ';')) {
            // An entry such as "Clean@1,0,2" splits at the first '@' into the type and its point.
            // One malformed entry rejects the whole line instead of returning a shorter list.
            const std::size_t at = entry.find('@');
            if (at == std::string::npos) return std::nullopt;
            const std::optional<Point> point = ParsePoint(entry.substr(at + 1));
            if (!point) return std::nullopt;
            view.pads.push_back({entry.substr(0, at), *point});
        }
    }
    if (view.fields["piles"] != "-") {
        for (const std::string& entry : Split(view.fields["piles"], ';')) {
            // Here the point comes first: "1,0,2#5" is a pile of 5 packs at (1, 0, 2).
            const std::size_t hash = entry.find('#');
            if (hash == std::string::npos) return std::nullopt;
            const std::optional<Point> point = ParsePoint(entry.substr(0, hash));
            if (!point) return std::nullopt;
            // The count starts one character after the '#'. If nothing follows, atoi sees an empty
            // text and gives 0.
            view.piles.push_back({*point, std::atoi(entry.c_str() + hash + 1)});
        }
    }
    return view;
}

} // namespace Playthrough
