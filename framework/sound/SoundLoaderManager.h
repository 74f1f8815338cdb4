#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "framework/core/PersistentSceneSingleton.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace Game {

// The one place that plays sound and vibration: hotel music on a looping source
// with fade-out and fade-in between tracks, every effect on one shared effects
// source (stopping any effect name stops whatever effect plays), and vibration
// presets chosen by the effect's clip name. Clips come from "Audios/<name>".
// Volumes and vibration are switched by the game; the manager stores nothing.
class SoundLoaderManager : public PersistentSceneSingleton<SoundLoaderManager> {
public:
    Engine::Ref<Engine::GameObject> cameraRef;
    std::shared_ptr<const Engine::AudioClip> soundObject;
    Engine::Ref<Engine::AudioSource> loopAudioSource;
    Engine::Ref<Engine::AudioSource> fxAudioSource;
    float fxVolume = 0.0f;
    float musicVolume = 0.0f;
    float fadeInTime = 0.0f;
    float fadeOutTime = 0.0f;
    bool fadeOutLoop = false;
    bool fadeIn = false;
    bool fadeOutComplete = false;
    bool startNewLoop = false;
    bool stopAllSounds = false;
    bool fadeOutFx = false;
    bool canStartSound = false;
    bool volumeChanged = false;
    bool HapticChanged = false;
    // Engine clock (ms) when the collect-sound limiter last let a sound through.
    double lastTime = -1e300;
    std::map<std::string, Engine::Ref<Engine::AudioSource>> AudioDic;
    std::array<int, 5> musicLength = {1, 1, 1, 1, 1};

    void InitializeSoundManager(Engine::Ref<Engine::GameObject> cameraRef, float fxVolume, float musicVolume);
    // The saved switches "Key_Sound", "Key_Music" ("True" by default) and "Key_Haptic" ("False").
    void ApplySavedSwitches();

    void SetFXVoulme(float volume);
    float GetFxVolume() const { return fxVolume; }
    float GetMusicVolume() const { return musicVolume; }
    void SetMusicVoulme(float volume);
    void SetHapticVoulme(bool on);
    void RemoVeHapticVoulme(const std::string& name);

    void AddMusic(const std::string& soundName, bool fadeIn, bool loop);
    void AddFxSound(const std::string& soundName, bool loop);
    void AddHapticVoulme(const std::string& name, bool loop);
    bool AudioIsPlaying(const std::string& name);

    void StopFxSounds(const std::string& name);
    void StopFxSounds();
    void StopMusic();
    void StopAllSounds();
    void PauseAllSounds();
    void ResumeAllSounds();
    void StopSoundsWithFade();
    void FadeOutMusic();
    bool IsPlaySoundName(const std::string& sound) const;
    bool IsPlayMusicName(const std::string& music) const;

    std::string GetMusicType(const std::string& music) const;
    std::shared_ptr<const Engine::AudioClip> LoadSoundByName(const std::string& soundName,
                                                             const std::string& folderName) const;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::AudioSource> AddSource();
    void StartLoopSound(bool loop);
    void PlayAudioClip(const Engine::Ref<Engine::AudioSource>& source);
    void StopAudioClip();
    void ReloadMusicClip();
    void FadeOutSound(const Engine::Ref<Engine::AudioSource>& source, float fadeTime);
    void FadeInSound(const Engine::Ref<Engine::AudioSource>& source, float fadeTime);

    Engine::TweenHandle clipWait_; // the wait for the end of the current music clip
};

} // namespace Game
