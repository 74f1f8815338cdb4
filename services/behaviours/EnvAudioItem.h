#pragma once

#include <any>

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Behaviours {

// An ambient sound (water, birds) on its own audio source that follows the sound switch: at
// `audioSize` while effects are on, silent while they are off ("EnvAuiod": "True" or "False").
class EnvAudioItem : public Engine::MonoBehaviour {
public:
    float audioSize = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSoundSwitch(const std::any& payload);

    Engine::Ref<Engine::AudioSource> _source;
};

} // namespace Game::Behaviours
