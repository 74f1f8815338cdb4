#pragma once

#include <string>
#include <vector>

namespace Engine {

// The headless audio output: it plays nothing and records every request made to
// an audio source, in order, so tests and headless runs can see what was heard.
class AudioBackend {
public:
    enum class Action { Play, PlayOneShot, Pause, Stop };

    struct Event {
        Action action;
        std::string clip; // empty when the source had none
        float volume;     // source volume, times the scale for a one-shot
        bool loop;
        int frame;
    };

    static void Record(Event event);
    static const std::vector<Event>& Events();
    static void Clear();
    // Events of one action for one clip name.
    static int Count(Action action, const std::string& clip);

private:
    static std::vector<Event>& Store();
};

} // namespace Engine
