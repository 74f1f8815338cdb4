#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ScriptedInputEvent.h"

namespace Engine {

// The text format of scripted input (headless runs and tests). One command per line:
//
//   # comment; blank lines are ignored; text after '#' is ignored
//   <seconds> down  <finger> <x> <y>   a finger touches the screen at the point (x, y)
//   <seconds> move  <finger> <x> <y>   the finger moves
//   <seconds> up    <finger> <x> <y>   the finger leaves the screen
//   <seconds> tap   <finger> <x> <y>   down now, up on the next frame at the same place
//   <seconds> back                     the back key is pressed
//   <seconds> stick <x> <y>            the joystick direction, each in -1..1, held until changed
//   <seconds> click <object path>      taps the centre of that object's rectangle on screen, with
//                                      the first finger that is up; the point is looked up when the
//                                      click plays (unknown or inactive: logged, the script goes on)
//
// Points are in the game screen's units (Engine::Screen), not the window's pixels: origin
// bottom-left, x to the right, y up; the screen is the layouts' reference width, 1080, wide and
// as high as the display's aspect makes it (1080 x 1920 headless and in a 9:16 window), so a
// script taps the same control in any window of that aspect. A click taps the centre of the object's
// rectangle in these units, also when that centre lies off the screen.
// Times are unscaled seconds since the script was attached and never go backwards; fingers are
// 0..9. A script is all or nothing: any bad line rejects the whole script with its line number.
struct ScriptedInputParse {
    std::vector<ScriptedInputEvent> events;
    std::string error; // empty when the script is valid

    bool ok() const { return error.empty(); }
};

class ScriptedInput {
public:
    static constexpr int MaxFingers = 10;

    static ScriptedInputParse Parse(std::string_view text);
    static ScriptedInputParse LoadFile(const std::filesystem::path& path);
};

} // namespace Engine
