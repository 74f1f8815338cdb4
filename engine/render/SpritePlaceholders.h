#pragma once

#include <string>

#include "engine/core/Color.h"

namespace Engine::Render {

// The window has no sprite atlases: each sprite name gets a generated look instead (a light
// tint and one of a few simple patterns, both from the name's hash), so different icons look
// different and one icon looks the same everywhere. The image's colour tints it as it would a
// real sprite. Looks are plain rectangles, which every renderer fills fast, except where a
// word of the name says the picture is round: a "Ring" is drawn as a ring and a "Knob",
// "Circle", "Dot" or "Round" one as a disc (the joystick's ring and knob read as a joystick).
class SpritePlaceholders {
public:
    enum class Pattern { Plain, Frame, Bands, Quarters, Spot, Ring, Disc };

    struct Look {
        Color tint;   // multiplies the image's colour
        Color accent; // the pattern's parts, a little darker
        Pattern pattern;
    };

    // The same name always gives the same look.
    static Look For(const std::string& spriteName);
};

} // namespace Engine::Render
