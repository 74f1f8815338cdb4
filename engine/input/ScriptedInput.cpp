/*
 * Turns the text of an input script into events in line order and stops at the first bad line.
 * Parse cuts the text into lines and hands them to a single LineReader, which remembers the last
 * time and the fingers held down, so the lines must be read in order. A line's command is checked
 * before its events are appended. An empty string means success; anything else is the message that
 * Parse returns with the line number in front.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace Engine {
namespace {

// The words are views into the line, not copies, and ReadClick relies on that to compute offsets.
// Carriage returns count as blanks, so lines ending in CRLF read the same as others.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        // Trailing blanks leave start at the end of the line, which must not become an empty word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

template <typename T> std::optional<T> ParseNumber(std::string_view word) {
    T value{};
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be the number: "1.5x" stops before the x and gives none, as does a value
    // out of range.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan", and a NaN would slip through the range checks of the
        // callers, since its comparisons are false.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Reads one script line and checks it against the fingers that are down so far.
class LineReader {
public:
    std::string Read(std::string_view line, int lineNumber, std::vector<ScriptedInputEvent>& out) {
        // The comment goes before the split, so a click's object path ends at a '#' too.
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto words = SplitWords(line);
        if (words.empty()) return {};
        auto time = ParseNumber<double>(words[0]);
        if (!time || *time < 0.0) return "bad time '" + std::string(words[0]) + "'";
        // Equal times pass, so several commands can share one moment; they keep their line order.
        if (*time < lastTime_) return "time goes backwards";
        lastTime_ = *time;
        ScriptedInputEvent event;
        event.time = *time;
        event.line = lineNumber;
        // A line holding only a time gets an empty command and is reported as unknown.
        std::string_view command = words.size() > 1 ? words[1] : std::string_view{};
        if (command == "back")
            return Expect(words, 2) ? Emit(event, ScriptedInputKind::BackKey, out) : Arity(2);
        if (command == "key") return ReadKey(words, event, out);
        if (command == "stick") return ReadStick(words, event, out);
        if (command == "click") return ReadClick(line, words, event, out);
        if (command == "down" || command == "move" || command == "up" || command == "tap")
            return ReadTouch(command, words, event, out);
        return "unknown command '" + std::string(command) + "'";
    }

private:
    static bool Expect(const std::vector<std::string_view>& words, size_t count) {
        return words.size() == count;
    }
    // The count includes the time and the command word: a touch line needs 5 words, so the message
    // asks for 3 arguments. It must be at least 2, or the subtraction wraps around.
    static std::string Arity(size_t count) {
        return "expected " + std::to_string(count - 2) + " argument(s)";
    }
    // Returns the empty success text, so a reader can end with this call.
    static std::string Emit(ScriptedInputEvent event, ScriptedInputKind kind,
                            std::vector<ScriptedInputEvent>& out) {
        event.kind = kind;
        out.push_back(event);
        return {};
    }

    static std::string ReadKey(const std::vector<std::string_view>& words, ScriptedInputEvent event,
                               std::vector<ScriptedInputEvent>& out) {
        if (!Expect(words, 3)) return Arity(3);
        static constexpr std::pair<std::string_view, KeyCode> kKeys[] = {
            {"space", KeyCode::Space}, {"a", KeyCode::A}, {"keypad-enter", KeyCode::KeypadEnter}};
        for (const auto& [name, key] : kKeys) {
            if (words[2] == name) {
                event.key = key;
                return Emit(event, ScriptedInputKind::Key, out);
            }
        }
        return "unknown key '" + std::string(words[2]) + "' (space, a, keypad-enter)";
    }

    std::string ReadStick(const std::vector<std::string_view>& words, ScriptedInputEvent event,
                          std::vector<ScriptedInputEvent>& out) {
        if (!Expect(words, 4)) return Arity(4);
        auto x = ParseNumber<float>(words[2]);
        auto y = ParseNumber<float>(words[3]);
        // The limit is per axis, so (1, 1) is valid here; ScriptedInputSource shortens it to
        // length 1 when it plays.
        if (!x || !y || std::fabs(*x) > 1.0f || std::fabs(*y) > 1.0f) return "stick values must be in -1..1";
        event.x = *x;
        event.y = *y;
        return Emit(event, ScriptedInputKind::Stick, out);
    }

    // The path is the rest of the line (object names may hold spaces).
    std::string ReadClick(std::string_view line, const std::vector<std::string_view>& words,
                          ScriptedInputEvent event, std::vector<ScriptedInputEvent>& out) {
        if (words.size() < 3) return "expected an object path";
        // Picks the lowest finger not held at this point of the script: with 0 and 1 down, the
        // click uses 2. The finger is not marked as down, because the click lifts it again, so a
        // later click may reuse it.
        const auto free = std::find(down_.begin(), down_.end(), false);
        if (free == down_.end()) return "no finger is up for the click";
        // Offsets into the line keep the inner blanks that joining the words would lose: "2 click
        // A  B" gives start 8 and end 12, so the target is "A  B" with both spaces.
        const auto start = static_cast<size_t>(words[2].data() - line.data());
        const auto end = static_cast<size_t>(words.back().data() + words.back().size() - line.data());
        event.target = std::string(line.substr(start, end - start));
        event.finger = static_cast<int>(free - down_.begin());
        // Both events carry the same time. The screen point is unknown until the click plays, so x
        // and y stay 0.
        Emit(event, ScriptedInputKind::ClickDown, out);
        return Emit(event, ScriptedInputKind::ClickUp, out);
    }

    std::string ReadTouch(std::string_view command, const std::vector<std::string_view>& words,
                          ScriptedInputEvent event, std::vector<ScriptedInputEvent>& out) {
        if (!Expect(words, 5)) return Arity(5);
        auto finger = ParseNumber<int>(words[2]);
        if (!finger || *finger < 0 || *finger >= ScriptedInput::MaxFingers) return "finger must be 0..9";
        auto x = ParseNumber<float>(words[3]);
        auto y = ParseNumber<float>(words[4]);
        if (!x || !y) return "bad position";
        event.finger = *finger;
        event.x = *x;
        event.y = *y;
        // A reference, so a change made below is still there when the next line is checked.
        bool& down = down_[static_cast<size_t>(*finger)];
        bool pressing = command == "down" || command == "tap";
        if (pressing && down) return "finger " + std::to_string(*finger) + " is already down";
        if (!pressing && !down) return "finger " + std::to_string(*finger) + " is not down";
        if (command == "move") return Emit(event, ScriptedInputKind::TouchMove, out);
        if (command == "up") {
            down = false;
            return Emit(event, ScriptedInputKind::TouchUp, out);
        }
        // A tap leaves the flag false, so the same finger can tap again on the next line.
        Emit(event, ScriptedInputKind::TouchDown, out);
        if (command == "down") {
            down = true;
            return {};
        }
        // A tap lifts at the same time; the input applies one change per finger and frame,
        // so the lift is seen on the next frame.
        return Emit(event, ScriptedInputKind::TouchUp, out);
    }

    double lastTime_ = 0.0;
    std::array<bool, ScriptedInput::MaxFingers> down_{};
};

} // namespace

ScriptedInputParse ScriptedInput::Parse(std::string_view text) {
    ScriptedInputParse result;
    LineReader reader;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        size_t end = text.find('\n');
        // Without a newline, end is npos and substr takes all the rest, so a last line needs no
        // line break.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (std::string error = reader.Read(line, lineNumber, result.events); !error.empty()) {
            // Drops the events of the good lines before this one, so a caller never gets part of a
            // script.
            result.events.clear();
            result.error = "input script line " + std::to_string(lineNumber) + ": " + error;
            return result;
        }
    }
    return result;
}

ScriptedInputParse ScriptedInput::LoadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ScriptedInputParse result;
        result.error = "input script " + path.string() + ": cannot be read";
        return result;
    }
    std::ostringstream text;
    // An empty file sets the fail bit of the output stream, but str() still returns an empty text,
    // which parses as a valid script without events.
    text << file.rdbuf();
    // The temporary text lives until Parse returns, and the events own their strings, so nothing
    // points into it afterwards.
    return Parse(text.str());
}

} // namespace Engine
