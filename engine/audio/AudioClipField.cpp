/*
 * Converts an audio clip field between its JSON form, a resource path or null, and a shared clip,
 * with AudioResources mapping path to clip and back.
 */
#include "engine/audio/AudioClipField.h"

#include "engine/audio/AudioResources.h"

namespace Engine {

void FieldCodec<std::shared_ptr<const AudioClip>>::Read(const Json& j, std::shared_ptr<const AudioClip>& v,
                                                        const FieldReadContext& c) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    // A value of the wrong type leaves v as it was, while a path without a clip leaves it null.
    if (!j.is_string()) {
        ReportFieldError(c, "expects an audio clip's resource path");
        return;
    }
    v = AudioResources::Load(j.get<std::string>());
    if (!v) ReportFieldError(c, "no audio clip at \"" + j.get<std::string>() + "\"");
}

Json FieldCodec<std::shared_ptr<const AudioClip>>::Write(const std::shared_ptr<const AudioClip>& v,
                                                         const FieldWriteContext&) {
    if (!v) return nullptr;
    return AudioResources::PathOf(*v);
}

} // namespace Engine
