/*
 * Sets the volume twice over: from the current effects volume on enabling, then from each switch
 * event while enabled. The first read is needed because a switch made while this object was
 * disabled did not reach it.
 */
#include "services/behaviours/EnvAudioItem.h"

#include <string>

#include "data/config/ConstConfig.h"
#include "framework/core/EventManager.h"
#include "framework/sound/SoundLoaderManager.h"

namespace Game::Behaviours {

using Config::ConstConfig;

void EnvAudioItem::OnEnable() {
    _source = GetComponent<Engine::AudioSource>();
    const auto sound = SoundLoaderManager::Instance();
    // Without a sound manager the sound counts as off.
    const bool on = sound && sound->GetFxVolume() != 0.0f;
    if (_source) _source->SetVolume(on ? audioSize : 0.0f);
    Events::EventManager::Instance().onEvent(ConstConfig::Event_EnvAuiod, this,
                                             [this](const std::any& payload) { OnSoundSwitch(payload); });
}

void EnvAudioItem::OnDisable() {
    // The same event and owner as in OnEnable, so the callback holding this does not outlive the
    // enabled time.
    Events::EventManager::Instance().offEvent(ConstConfig::Event_EnvAuiod, this);
}

void EnvAudioItem::OnSoundSwitch(const std::any& payload) {
    const auto* text = std::any_cast<std::string>(&payload);
    // The payload must hold a std::string; another type gives a null pointer here and mutes the
    // source, as does text other than "True".
    const bool on = text != nullptr && *text == "True";
    if (_source) _source->SetVolume(on ? audioSize : 0.0f);
}

} // namespace Game::Behaviours
