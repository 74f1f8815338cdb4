/*
 * Runs the game in lockstep with another program that writes commands and reads state lines.
 * DriveChannel is asked before each frame; when the frames of the last command are used up, it
 * prints the state, blocks until a valid command arrives and hands that command's events to
 * DriveInputSource. The input source keeps them in a queue and feeds them into the frames as they
 * are polled. The channel only borrows the input source and the two streams, so they must outlive
 * it.
 */
#include "app/DriveChannel.h"

#include <array>
#include <charconv>

#include "app/DriveState.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputFrame.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/ClickTarget.h"

namespace Hotel {
namespace {

// Carriage returns count as blanks, so lines that end in CR LF parse like the others. Text of
// nothing but blanks gives an empty view.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The input commands a driver may give: the stateless ones of the script format (a finger held
// down across commands would need the driver to track it; a tap or a click is whole).
bool IsDriveInput(std::string_view command) {
    return command == "stick" || command == "tap" || command == "click" || command == "back";
}

} // namespace

// Splits the line at its first blank: "3 tap 0 100 200" gives the count "3" and the input "tap 0
// 100 200". quit must stand alone, since "quit now" is read as a bad frame count.
std::optional<DriveCommand> DriveCommand::Parse(std::string_view line, std::string& error) {
    line = Trim(line);
    DriveCommand command;
    if (line == "quit") {
        command.quit = true;
        return command;
    }
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view count = line.substr(0, space);
    const auto [end, problem] = std::from_chars(count.data(), count.data() + count.size(), command.frames);
    // The end test refuses "10x", where the conversion stops early. A number too large for long is
    // reported through problem.
    if (count.empty() || problem != std::errc() || end != count.data() + count.size() || command.frames < 1 ||
        command.frames > MaxFrames) {
        error = "expected a frame count from 1 to " + std::to_string(MaxFrames) + " or quit, got '" +
                std::string(count) + "'";
        return std::nullopt;
    }
    const std::string_view input = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
    if (input.empty()) return command;
    const std::string_view name = input.substr(0, input.find_first_of(" \t"));
    if (!IsDriveInput(name)) {
        error = "unknown input '" + std::string(name) + "' (stick, tap, click or back)";
        return std::nullopt;
    }
    // The same words as an input script line, so both read alike.
    Engine::ScriptedInputParse parse = Engine::ScriptedInput::Parse("0 " + std::string(input));
    if (!parse.ok()) {
        static constexpr std::string_view prefix = "input script line 1: ";
        error = parse.error.starts_with(prefix) ? parse.error.substr(prefix.size()) : parse.error;
        return std::nullopt;
    }
    command.input.assign(parse.events.begin(), parse.events.end());
    return command;
}

void DriveInputSource::Push(std::deque<Engine::ScriptedInputEvent> events) {
    for (Engine::ScriptedInputEvent& event : events)
        pending_.push_back(std::move(event));
}

// Works through the queue from the front and stops at the first event that has to wait, so later
// events cannot overtake it. A click therefore takes two polls: the press sets changed for its
// finger, and the lift behind it finds the mark and stays queued until the next frame.
void DriveInputSource::Poll(double, Engine::InputFrame& frame) {
    Engine::ScriptedInputSource::ChangedFingers changed{};
    while (!pending_.empty()) {
        const Engine::ScriptedInputEvent& event = pending_.front();
        const bool isClick = event.kind == Engine::ScriptedInputKind::ClickDown ||
                             event.kind == Engine::ScriptedInputKind::ClickUp;
        if (!isClick) {
            // When Apply returns false the event stays at the front and is tried again at the next
            // poll.
            if (!Engine::ScriptedInputSource::Apply(event, frame, changed)) return;
            pending_.pop_front();
            continue;
        }
        const auto finger = static_cast<std::size_t>(event.finger);
        if (changed[finger]) return;
        changed[finger] = true;
        std::optional<Engine::Vector2>& point = clickPoints_[finger];
        if (event.kind == Engine::ScriptedInputKind::ClickDown) {
            // The object is looked up when the press is due, not when the command is read. The
            // point is kept so that the lift lands where the press did, even if the object has
            // moved. If nothing is found the point stays empty, and the matching lift is dropped
            // without a release.
            point = Engine::ClickTarget::ScreenPointOf(event.target);
            if (point) frame.Press(event.finger, *point);
            else Engine::Log::Warning("drive: click '" + event.target + "': no such active object on screen");
        } else if (point) {
            frame.Release(event.finger, *point);
            point.reset();
        }
        pending_.pop_front();
    }
}

std::optional<std::string> DriveChannel::ReadLine() {
    std::string line;
    std::array<char, 1024> buffer{};
    // fgets returns at most 1023 characters at a time, so a longer line is put together from
    // several reads until its newline turns up. A blank line comes back as an empty string, which
    // is refused as a command and does not end the run.
    while (std::fgets(buffer.data(), buffer.size(), commands_) != nullptr) {
        line += buffer.data();
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            return line;
        }
    }
    if (line.empty()) return std::nullopt; // end of input
    return line;                            // a last line without its newline
}

bool DriveChannel::BeforeFrame(const Engine::World& world) {
    if (framesLeft_ > 0) {
        --framesLeft_;
        return true;
    }
    std::fprintf(states_, "%s\n", DriveState::Compose(world.frameCount(), world.time()).c_str());
    // Without the flush the line could sit in the buffer of a pipe while the driver waits for it
    // and this side waits for a command.
    std::fflush(states_);
    for (;;) {
        const std::optional<std::string> line = ReadLine();
        if (!line) return false;
        ++lineNumber_;
        std::string error;
        std::optional<DriveCommand> command = DriveCommand::Parse(*line, error);
        if (!command) {
            // Refused where the driver reads it, as a state line would be: it learns at once.
            std::fprintf(stderr, "hotel: drive line %ld refused: %s\n", lineNumber_, error.c_str());
            std::fprintf(states_, "refused %s\n", error.c_str());
            std::fflush(states_);
            // A refused line uses up no frame and brings no new state line; the loop simply waits
            // for the next command.
            continue;
        }
        if (command->quit) return false;
        input_.Push(std::move(command->input));
        // For "10 back" this leaves 9: the next nine calls return at once, and the one after them
        // prints the state again.
        framesLeft_ = command->frames - 1; // this frame is the first of them
        return true;
    }
}

} // namespace Hotel
