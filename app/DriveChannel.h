#pragma once

#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/input/InputSource.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/ScriptedInputEvent.h"

namespace Engine {
class World;
}

namespace Hotel {

// One line a driver sends to `hotel --drive` (see app/README.md):
//
//   <frames>                   run that many frames with the input as it is
//   <frames> stick <x> <y>     set the joystick direction (each -1..1, held until changed), then run
//   <frames> tap <finger> <x> <y>  a touch at a screen point (pixels, origin bottom-left), then run
//   <frames> click <object path>   a tap at the centre of that interface object, then run
//   <frames> back              the back key, then run
//   quit                       end the run as a closed game does
//
// Frames are 1..DriveCommand::MaxFrames; the input is applied in the first of them.
struct DriveCommand {
    static constexpr long MaxFrames = 36000; // ten game minutes at 60 frames per second

    bool quit = false;
    long frames = 0;
    std::deque<Engine::ScriptedInputEvent> input; // a tap or click is a press and a lift

    // The command of one line, or empty with the reason in error.
    static std::optional<DriveCommand> Parse(std::string_view line, std::string& error);
};

// The input of a driven run: what the commands hand it, applied at the next frames in order,
// one change per finger and frame (so a tap is seen going down and then up).
class DriveInputSource : public Engine::InputSource {
public:
    void Push(std::deque<Engine::ScriptedInputEvent> events);
    void Poll(double secondsSinceAttached, Engine::InputFrame& frame) override;

private:
    std::deque<Engine::ScriptedInputEvent> pending_;
    std::optional<Engine::Vector2> clickPoints_[Engine::ScriptedInput::MaxFingers]{}; // where each finger's click went down
};

// The lockstep channel: before a command's frames it prints the state line, then reads the next
// command. A bad line is refused on stderr and the next one is read; end of input ends the run.
class DriveChannel {
public:
    DriveChannel(std::FILE* commands, std::FILE* states, DriveInputSource& input)
        : commands_(commands), states_(states), input_(input) {}

    // Called before every frame; false when the run is to end (quit or end of input).
    bool BeforeFrame(const Engine::World& world);

private:
    std::optional<std::string> ReadLine();

    std::FILE* commands_;
    std::FILE* states_;
    DriveInputSource& input_;
    long framesLeft_ = 0;
    long lineNumber_ = 0;
};

} // namespace Hotel
