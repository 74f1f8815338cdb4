#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Audio clips from the built-in resources by path without extension
// ("Audios/com_btn" reads content/resources/Audios/com_btn.wav). A clip is read
// once and shared afterwards. Missing clips give null without a log; malformed
// files give null and log an error.
class AudioResources {
public:
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // The path a loaded clip was read from (its name when it did not come from here).
    static std::string PathOf(const AudioClip& clip);
    static void ClearCache();
};

} // namespace Engine
