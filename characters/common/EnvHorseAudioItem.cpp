/*
 * Plays a horse's walking loop and its neighs through one audio source. Enabling sets the volume
 * from the sound settings and subscribes to later switches, and disabling unsubscribes. Walking
 * resets the counter that decides which stops are heard.
 */
#include "characters/common/EnvHorseAudioItem.h"

#include <any>
#include <string>

#include "data/config/ConstConfig.h"
#include "engine/audio/AudioResources.h"
#include "engine/core/Random.h"
#include "framework/core/EventManager.h"
#include "framework/sound/SoundLoaderManager.h"

namespace Game::Level {

using Config::ConstConfig;

void EnvHorseAudioItem::Awake() {
    if (!audios) audios = GetComponent<Engine::AudioSource>();
}

void EnvHorseAudioItem::OnEnable() {
    // The manager's existence is tested first, so a scene without one simply starts muted.
    const bool soundOn =
        SoundLoaderManager::ExistInstance() && SoundLoaderManager::I()->GetFxVolume() != 0.0f;
    if (Engine::AudioSource* source = audios.Get()) source->SetVolume(soundOn ? audioSize : 0.0f);
    Events::EventManager::Instance().onEvent(
        ConstConfig::Event_EnvAuiod, this, [this](const std::any& payload) {
            // The payload must hold a std::string; another type, or text other than "True", mutes
            // the source.
            const auto* text = std::any_cast<std::string>(&payload);
            if (Engine::AudioSource* source = audios.Get())
                source->SetVolume(text != nullptr && *text == "True" ? audioSize : 0.0f);
        });
}

void EnvHorseAudioItem::OnDisable() {
    Events::EventManager::Instance().offEvent(ConstConfig::Event_EnvAuiod, this);
}

void EnvHorseAudioItem::PlayHorseJiao(bool walking) {
    Engine::AudioSource* source = audios.Get();
    if (walking) {
        JiaoIndex = 0;
        // The loop flag doubles as the mark that the walking clip is on, so repeated calls don't
        // restart it.
        if (source == nullptr || source->loop()) return;
        source->SetClip(Engine::AudioResources::Load("Audios/env_horesewalk"));
        source->SetLoop(true);
        source->Play();
        return;
    }
    if (JiaoIndex <= 0 && source != nullptr) {
        source->SetClip(Engine::AudioResources::Load("Audios/env_hoursecry" +
                                                     std::to_string(Engine::Random::Range(1, 5))));
        source->SetLoop(false);
        source->Play();
    }
    // The counter moves even on silent stops: 0 neighs and becomes 1, stops at 1 to 9 are silent,
    // and 9 wraps to 0 so the eleventh stop neighs.
    JiaoIndex = JiaoIndex + 1 >= JiaoCount ? 0 : JiaoIndex + 1;
}

} // namespace Game::Level
