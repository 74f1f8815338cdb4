#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Engine {

// A particle effect as data: which effect it shows and whether it is playing. Headless there
// are no particles; the window front end may draw the effect while it plays.
//
// Play and Stop reach the systems on child objects too unless asked not to. A system that is
// not looping stops by itself once duration seconds of game time have passed since Play.
// With playOnAwake it plays whenever its object becomes active; deactivation stops it.
// Enabled systems are listed in their world's EnabledRegistry<ParticleSystem> (what the window draws).
class ParticleSystem : public MonoBehaviour {
public:
    std::string effect; // the effect's art name ("role_up", "cash"...)
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const;
    // How many times Play started it (a record for tests and the front end).
    int playCount() const { return playCount_; }
    // Game time since the last Play.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayThis();

    bool playing_ = false;
    double startedAt_ = 0.0;
    int playCount_ = 0;
};

} // namespace Engine
