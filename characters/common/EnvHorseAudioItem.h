#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"

namespace Game::Level {

// A horse's sounds on its own audio source, following the sound switch: the walking clip
// looped while it walks, and a neigh at the first stop after a walk and then every tenth.
class EnvHorseAudioItem : public Engine::MonoBehaviour {
public:
    static constexpr int JiaoCount = 10;

    float audioSize = 1.0f; // the volume while sounds are on
    Engine::Ref<Engine::AudioSource> audios;
    int JiaoIndex = 0;

    // true: the horse starts walking; false: it stopped (maybe a neigh).
    void PlayHorseJiao(bool walking);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game::Level
