/*
 * Turns play, stop and volume requests into state that Update acts on once a frame. The two
 * sources are created on first use on the object given to InitializeSoundManager, so that call
 * must come before any sound can play. Volume setters only store a value and raise volumeChanged;
 * Update copies it to the sources when no fade or pause is running. A track change while music
 * plays goes through flags: Update fades the old clip out, starts soundObject, then fades it in.
 */
#include "framework/sound/SoundLoaderManager.h"

#include "engine/audio/AudioResources.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventManager.h"
#include "framework/core/Log.h"
#include "framework/sound/SoundNames.h"

#include <algorithm>
#include <exception>

namespace Game {

namespace {


// The built-in resources folder of every clip.
const std::string kAudioFolder = "Audios";

enum class Vibration { None, Selection, HeavyImpact, Plain };

// Names missing here give None, so AddHapticVoulme stays silent for them.
Vibration VibrationFor(const std::string& name) {
    if (name == SoundNames::Audio_com_btn) return Vibration::Selection;
    if (name == SoundNames::Audio_room_build || name == SoundNames::Audio_room_up)
        return Vibration::HeavyImpact;
    if (name == SoundNames::Audio_Cleaning || name == SoundNames::Audio_cash_getall ||
        name == SoundNames::Audio_cash_getone || name == SoundNames::Audio_cash_hua)
        return Vibration::Plain;
    return Vibration::None;
}

// Only the exact text "True" counts as on; "true" or "1" reads as off.
bool SavedSwitch(std::string_view key, const char* fallback) {
    return Engine::PlayerPrefs::GetString(key, fallback) == "True";
}

bool ClipNamed(const Engine::Ref<Engine::AudioSource>& source, std::string_view name) {
    return source && source->clip() && source->clip()->name() == name;
}

} // namespace

// Takes the volumes as given, without the clamping the setters do.
void SoundLoaderManager::InitializeSoundManager(Engine::Ref<Engine::GameObject> camera, float fx,
                                                float music) {
    cameraRef = std::move(camera);
    fxVolume = fx;
    musicVolume = music;
    volumeChanged = true;
}

void SoundLoaderManager::ApplySavedSwitches() {
    SetFXVoulme(SavedSwitch(SoundNames::Key_Sound, "True") ? 1.0f : 0.0f);
    SetMusicVoulme(SavedSwitch(SoundNames::Key_Music, "True") ? 1.0f : 0.0f);
    SetHapticVoulme(SavedSwitch(SoundNames::Key_Haptic, "False"));
}

void SoundLoaderManager::SetFXVoulme(float volume) {
    fxVolume = std::clamp(volume, 0.0f, 1.0f);
    volumeChanged = true;
    // Listeners get text, not a number: a volume of 0.3 is sent as "True", and only 0 as "False".
    Events::EventManager::Instance().dispacthEvent(SoundNames::Event_EnvAuiod,
                                                   std::string(fxVolume != 0.0f ? "True" : "False"));
}

void SoundLoaderManager::SetMusicVoulme(float volume) {
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    // Music has just two levels: 1.0 and 0.2 both become 0.5, and 0 or less becomes 0.
    musicVolume = clamped > 0.0f ? 0.5f : 0.0f;
    volumeChanged = true;
}

void SoundLoaderManager::SetHapticVoulme(bool on) {
    HapticChanged = on;
    // Switching off also cuts a vibration that is already running.
    if (!on) RemoVeHapticVoulme("");
}

void SoundLoaderManager::RemoVeHapticVoulme(const std::string&) {
    Engine::Haptics::Cancel();
}

// Builds the clip name from the track and a random variant, such as "Music2_1". A name other than
// "Music2" or "Music3" uses the count at index 0 but keeps its own name in the result.
std::string SoundLoaderManager::GetMusicType(const std::string& music) const {
    int index = 0;
    if (music == "Music2")
        index = 1;
    else if (music == "Music3")
        index = 2;
    const int variant = Engine::Random::Range(1, musicLength[index] + 1);
    return music + "_" + std::to_string(variant);
}

// Turns a failed load into a logged null, so callers test the result instead of catching. "Audios"
// and "com_btn" give the path "Audios/com_btn"; an empty folder leaves the name as the whole path.
std::shared_ptr<const Engine::AudioClip>
SoundLoaderManager::LoadSoundByName(const std::string& soundName, const std::string& folderName) const {
    const std::string path = folderName.empty() ? soundName : folderName + "/" + soundName;
    try {
        return Engine::AudioResources::Load(path);
    } catch (const std::exception&) {
        Log::Error(folderName.empty() ? "Error loading " + soundName
                                      : "Error loading sound " + soundName + " in folder " + folderName);
        return nullptr;
    }
}

Engine::Ref<Engine::AudioSource> SoundLoaderManager::AddSource() {
    if (!cameraRef) {
        Log::Error("SoundLoaderManager: no sound object yet (InitializeSoundManager was not called)");
        return nullptr;
    }
    return cameraRef->AddComponent<Engine::AudioSource>();
}

void SoundLoaderManager::AddMusic(const std::string& soundName, bool fadeInMusic, bool loop) {
    // Replaces soundObject at once, though the old clip may still be playing; StartLoopSound reads
    // it later, when the fade-out has ended.
    soundObject = LoadSoundByName(GetMusicType(soundName), kAudioFolder);
    if (!soundObject) {
        Log::Error(soundName + " Could not be loaded");
        return;
    }
    if (!loopAudioSource) loopAudioSource = AddSource();
    if (!loopAudioSource) return;
    if (!stopAllSounds) loopAudioSource->SetVolume(musicVolume);
    if (!fadeInMusic) StartLoopSound(loop);
    // A playing source is not cut off here: the flags make Update fade it out first. That later
    // start always loops, whatever was passed as loop.
    if (loopAudioSource->isPlaying()) {
        fadeOutLoop = true;
        fadeOutComplete = false;
        startNewLoop = true;
    } else {
        // Starting from zero volume gives FadeInSound its whole range to climb.
        loopAudioSource->SetVolume(0.0f);
        fadeIn = true;
        StartLoopSound(loop);
    }
}

void SoundLoaderManager::StartLoopSound(bool loop) {
    if (!loopAudioSource) return;
    loopAudioSource->SetClip(soundObject);
    loopAudioSource->SetLoop(loop);
    loopAudioSource->playOnAwake = true;
    loopAudioSource->Play();
    PlayAudioClip(loopAudioSource);
}

void SoundLoaderManager::PlayAudioClip(const Engine::Ref<Engine::AudioSource>& source) {
    // Drops the wait of the previous clip, so at most one reload is pending.
    StopAudioClip();
    const float length = source && source->clip() ? source->clip()->length() : 0.0f;
    clipWait_ = Engine::Tweens::DelayedCall(length, [this] {
                    ReloadMusicClip();
                }).SetTarget(Engine::Tweens::TargetOf(*this));
}

void SoundLoaderManager::StopAudioClip() {
    clipWait_.Kill();
}

// Runs once per StartLoopSound, after the clip's length has passed, and loads the clip again under
// its own name.
void SoundLoaderManager::ReloadMusicClip() {
    if (!loopAudioSource || !loopAudioSource->clip()) return; // stopped and cleared meanwhile
    soundObject = LoadSoundByName(loopAudioSource->clip()->name(), kAudioFolder);
    loopAudioSource->SetClip(soundObject);
}

void SoundLoaderManager::AddFxSound(const std::string& soundName, bool loop) {
    // Loading comes before the canStartSound test, so a missing clip is logged even while effects
    // are blocked.
    auto clip = LoadSoundByName(soundName, kAudioFolder);
    if (!clip) {
        Log::Error(soundName + " Could not be loaded");
        return;
    }
    // False until Start has run, and again from StopSoundsWithFade until a fade-out ends.
    if (!canStartSound) return;
    if (!fxAudioSource) fxAudioSource = AddSource();
    if (!fxAudioSource) return;
    if (!stopAllSounds) fxAudioSource->SetVolume(fxVolume);
    // Each name maps to the same shared source; the entry stays after the sound ends and marks the
    // name as played before.
    AudioDic[soundName] = fxAudioSource;
    if (loop) {
        fxAudioSource->SetClip(clip);
        fxAudioSource->SetLoop(true);
        fxAudioSource->playOnAwake = true;
        fxAudioSource->Play();
    } else {
        fxAudioSource->SetLoop(false);
        fxAudioSource->PlayOneShot(clip, fxAudioSource->volume());
    }
}

void SoundLoaderManager::AddHapticVoulme(const std::string& name, bool) {
    if (!HapticChanged) return;
    switch (VibrationFor(name)) {
    case Vibration::Selection:
        Engine::Haptics::Selection();
        break;
    case Vibration::HeavyImpact:
        Engine::Haptics::HeavyImpact();
        break;
    case Vibration::Plain:
        Engine::Haptics::Vibrate();
        break;
    case Vibration::None:
        break;
    }
}

// Tells callers whether to hold back a repeat of the sound. A name never passed to AddFxSound
// gives false at once, without touching the limiter below.
bool SoundLoaderManager::AudioIsPlaying(const std::string& name) {
    const auto found = AudioDic.find(name);
    if (found == AudioDic.end() || !found->second) return false;
    const auto& source = found->second;
    // Counts as playing only while more than 0.8 seconds remain: a 2-second clip at 1.1 gives
    // true, at 1.3 false, so a repeat may overlap the tail.
    if (name == SoundNames::Audio_cash_hua)
        return ClipNamed(source, SoundNames::Audio_cash_hua) &&
               source->clip()->length() - source->time() > 0.8f;
    // Not a plain query: a false answer records the time, and both names share it. Calls at 1000,
    // 1150 and 1201 ms give false, true, false, if the previous pass was long before.
    if (name == SoundNames::Audio_cash_getall || name == SoundNames::Audio_cash_getone) {
        const double now = Engine::Clock::PreciseMs();
        if (now - lastTime > 200.0) {
            lastTime = now;
            return false;
        }
        return true;
    }
    return source->isPlaying();
}

void SoundLoaderManager::StopFxSounds(const std::string& name) {
    const auto found = AudioDic.find(name);
    if (found != AudioDic.end() && found->second) found->second->Stop();
}

void SoundLoaderManager::StopFxSounds() {
    if (fxAudioSource) fxAudioSource->Stop();
}

void SoundLoaderManager::StopMusic() {
    if (loopAudioSource) loopAudioSource->Stop();
}

void SoundLoaderManager::StopAllSounds() {
    try {
        if (loopAudioSource) {
            loopAudioSource->SetVolume(0.0f);
            if (loopAudioSource->isPlaying()) loopAudioSource->Stop();
            // Without a clip, a pending ReloadMusicClip returns early instead of loading the track
            // again.
            loopAudioSource->SetClip(nullptr);
        }
        if (fxAudioSource) {
            fxAudioSource->SetVolume(0.0f);
            if (fxAudioSource->isPlaying()) fxAudioSource->Stop();
        }
    } catch (const std::exception&) {
        // a source destroyed meanwhile: nothing left to silence
    }
}

void SoundLoaderManager::PauseAllSounds() {
    stopAllSounds = true;
    for (const auto* source : {&loopAudioSource, &fxAudioSource}) {
        if (!*source) continue;
        (*source)->SetVolume(0.0f);
        if ((*source)->isPlaying()) (*source)->Pause();
    }
}

void SoundLoaderManager::ResumeAllSounds() {
    // Without a pause before it, a call must not restart sources that were stopped on purpose.
    if (!stopAllSounds) return;
    stopAllSounds = false;
    if (loopAudioSource) loopAudioSource->Play();
    if (fxAudioSource) {
        fxAudioSource->SetVolume(fxVolume);
        fxAudioSource->Play();
    }
}

void SoundLoaderManager::StopSoundsWithFade() {
    // Blocks new effects during the fade; FadeOutSound lifts the block when it finishes.
    canStartSound = false;
    if (loopAudioSource) fadeOutLoop = true;
    if (fxAudioSource) fadeOutFx = true;
}

void SoundLoaderManager::FadeOutMusic() {
    fadeOutLoop = true;
}

bool SoundLoaderManager::IsPlaySoundName(const std::string& sound) const {
    return ClipNamed(fxAudioSource, sound);
}

bool SoundLoaderManager::IsPlayMusicName(const std::string& music) const {
    return ClipNamed(loopAudioSource, music);
}

void SoundLoaderManager::Start() {
    Engine::Haptics::Initialise();
    canStartSound = true;
    fadeInTime = 0.5f;
    fadeOutTime = 0.5f;
}

void SoundLoaderManager::OnDisable() {
    Engine::Haptics::Release();
    // The waiting callback holds this object, so it must not outlive the disable.
    StopAudioClip();
}

void SoundLoaderManager::Update() {
    if (fadeOutLoop) FadeOutSound(loopAudioSource, fadeOutTime);
    if (fadeOutFx) FadeOutSound(fxAudioSource, fadeOutTime);
    if (fadeIn) FadeInSound(loopAudioSource, fadeInTime);
    // Runs after the fade-outs above, so a new track starts in the frame the old one ends; its
    // first fade-in step comes in the next frame.
    if (fadeOutComplete && startNewLoop) {
        startNewLoop = false;
        fadeIn = true;
        fadeOutComplete = false;
        StartLoopSound(true);
    }
    // During a fade or pause volumeChanged stays raised, so a new setting is applied afterwards
    // rather than lost.
    if (!fadeIn && !fadeOutLoop && !stopAllSounds && !fadeOutFx && volumeChanged) {
        if (fxAudioSource) fxAudioSource->SetVolume(fxVolume);
        if (loopAudioSource) loopAudioSource->SetVolume(musicVolume);
        volumeChanged = false;
    }
}

void SoundLoaderManager::FadeOutSound(const Engine::Ref<Engine::AudioSource>& source, float fadeTime) {
    if (!source) return;
    if (source->volume() > 0.1f) {
        const float frame = Engine::Time::deltaTime;
        // With a frame of 0.016 s and a fade time of 0.5 s, each step takes off 0.032. A zero
        // frame time counts as 0.02, so the fade still advances when time stands still.
        source->SetVolume(source->volume() - (frame == 0.0f ? 0.02f : frame) / fadeTime);
        return;
    }
    canStartSound = true;
    source->SetVolume(0.0f);
    fadeOutComplete = true;
    source->Stop();
    source->SetClip(nullptr);
    if (source == loopAudioSource) fadeOutLoop = false;
    if (source == fxAudioSource) fadeOutFx = false;
}

void SoundLoaderManager::FadeInSound(const Engine::Ref<Engine::AudioSource>& source, float fadeTime) {
    if (!source) return;
    // Read anew each frame, so a setting changed during the fade moves the target.
    const float target = source == loopAudioSource ? musicVolume : fxVolume;
    if (stopAllSounds) {
        fadeIn = false;
        return;
    }
    if (source->volume() < target) {
        // Stops at the target: a fade never leaves the music louder than its setting.
        source->SetVolume(std::min(target, source->volume() + Engine::Time::deltaTime / fadeTime));
    } else {
        fadeIn = false;
    }
}

} // namespace Game
