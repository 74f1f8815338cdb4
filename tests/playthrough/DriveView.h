#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Playthrough {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct Pad {
    std::string type; // "ReceptionDesk", "Clean", "BuyUpdate", "ShowHud", "Elevator", ...
    Point at;
};

struct Pile {
    Point at;
    int packs = 0;
};

// One state line of `hotel --drive`, read back (see app/DriveState.h for the keys).
struct DriveView {
    std::map<std::string, std::string> fields;

    long frame = 0;
    double time = 0.0;
    std::optional<int> hotel;
    int level = 0;
    long cash = 0;
    bool joystick = false;
    std::string state; // the player's state
    std::optional<Point> player;
    float yaw = 0.0f;
    std::string pad; // the pad the player stands on, "-" for none
    std::optional<int> guide;
    std::optional<Point> guideScreen; // x, y in screen pixels
    std::optional<Point> compass;
    std::optional<long> compassPrice;
    std::string window; // "-" when only the main HUD is open
    std::vector<Pad> pads;
    std::vector<Pile> piles;

    // Empty when the line is no state line or a key is missing.
    static std::optional<DriveView> Parse(const std::string& line);

    bool playing() const { return hotel.has_value() && player.has_value(); }
};

float HorizontalDistance(Point a, Point b);

} // namespace Playthrough
