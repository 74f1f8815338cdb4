#pragma once

namespace Game {

// The process-wide services hub. Only the class-wide switches live here so far: they exist before
// any hub object and are written by the start scene's game view and the level-load state.
class LoadResourceController {
public:
    // Start-scene switches, in the positive sense (true: the thing happens).
    static bool IsGuidPattern;   // the newbie guide runs
    static bool IsBeginTween;    // the intro fly-over of a hotel plays
    static bool IsAutoPop;       // advert offers pop up by themselves
    static bool IsCloseAds;      // real adverts are shown (false: advert rewards are granted at once)
    static bool IsHotFixPattern; // hotel scenes come from downloadable content
    static bool IsTestPattern;   // developer test mode: every device counts as a developer device

    static int OpeningHotel; // the hotel being opened or played, 1-based
};

} // namespace Game
