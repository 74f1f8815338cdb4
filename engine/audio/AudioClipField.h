#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldCodec.h"

#include <memory>

namespace Engine {

// An audio clip field in scene and template files: the clip's resource path
// ("Audios/env_hoursecry"), or null for none.
template <> struct FieldCodec<std::shared_ptr<const AudioClip>> {
    static void Read(const Json& j, std::shared_ptr<const AudioClip>& v, const FieldReadContext& c);
    static Json Write(const std::shared_ptr<const AudioClip>& v, const FieldWriteContext&);
};

} // namespace Engine
