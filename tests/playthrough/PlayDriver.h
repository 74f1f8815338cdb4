#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/playthrough/DriveView.h"
#include "tests/playthrough/HotelProcess.h"

namespace Playthrough {

// Plays the game as a player would, through a driven `hotel` process: it reads what the screen
// shows (the state line) and answers with the joystick and taps. It closes the windows that pop
// up, taps what the guide's mask points at, cleans the beds, collects the cash, pays at the buy
// pad of the place the compass shows once the purse holds its price, and otherwise serves at the
// desk. Walks are straight lines toward the goal, re-aimed every few frames.
class PlayDriver {
public:
    explicit PlayDriver(HotelProcess& hotel) : hotel_(hotel) {}

    // Plays until done holds for a state line, or the game time passes the limit, or the game
    // ends. Returns the last state line seen (empty if none came).
    std::optional<DriveView> PlayUntil(const std::function<bool(const DriveView&)>& done, double gameSecondsLimit);

    // What happened on the way, one line each (windows closed, purchases, levels), for the log.
    const std::vector<std::string>& Journal() const { return journal_; }
    // Windows the driver did not know how to close (it played on under them).
    const std::vector<std::string>& UnknownWindows() const { return unknownWindows_; }

    // The stick direction that walks from a point toward another under a camera heading.
    struct Stick {
        float x = 0.0f;
        float y = 0.0f;
    };
    static Stick StickToward(Point from, Point to, float cameraYaw);

private:
    std::string NextCommand(const DriveView& view);
    std::string Decide(const DriveView& view);
    std::optional<std::string> WindowCommand(const DriveView& view);
    std::string WalkTo(const DriveView& view, Point goal, const char* why);
    void Note(const DriveView& view, const std::string& what);
    void NoteChanges(const DriveView& view);

    HotelProcess& hotel_;
    std::vector<std::string> journal_;
    std::vector<std::string> unknownWindows_;
    std::optional<DriveView> last_;
    std::string goal_; // what the driver walks to now, for the journal
    int windowTries_ = 0;
    bool stickHeld_ = false;       // the last command pushed the joystick
    bool waitsForCommand_ = false; // the game showed last_ and waits for the answer
};

} // namespace Playthrough
