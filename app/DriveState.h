#pragma once

#include <string>

namespace Hotel {

// The state line of a driven run (`hotel --drive`, app/README.md): what a player sees on the
// phone, written for a program. Always the same keys in the same order, "key value" pairs
// separated by spaces; a value that does not apply is "-". Points are "x,y,z" in the world or
// "x,y" in screen pixels (origin bottom-left, as taps are given).
//
//   drive frame F time T hotel H level L cash C stars S joystick on|off state NAME
//   player X,Y,Z yaw DEGREES pad TYPE
//   guide STEP guide_at X,Y,Z guide_screen X,Y
//   compass X,Y,Z compass_screen X,Y compass_price P
//   window NAME pads TYPE@X,Y,Z;TYPE@X,Y,Z;... piles X,Y,Z#PACKS;...
//
// yaw is the camera's heading: a stick (sin a, cos a) walks toward the world heading yaw + a
// (heading 0 is +z, 90 is +x). pad is the pad the player stands on (the nearest in its reach).
// guide is the guide step the screen shows now: its control (guide_screen) while the guide's
// mask is up, else the end of the guide's path line on the ground (guide_at). compass is the
// sign over the place the compass button shows, and the price written on it. window is the
// newest window open over the main HUD. pads are the pads that offer something now: desks,
// beds to clean, buy pads, the elevator's pad (not the cash pads: piles gives where packs of cash lie,
// the middle of each pile's packs and their count).
class DriveState {
public:
    static std::string Compose(int frame, double time);
};

} // namespace Hotel
