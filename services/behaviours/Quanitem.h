#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Behaviours {

// A ring that pulses: every 0.1 s its scale steps by a fifth of `size` between its own scale
// and that plus `size`, starting downward. It rests while the joystick is touched and, in the
// scene (not `_isui`), while the game camera does not see it.
class Quanitem : public Engine::MonoBehaviour {
public:
    static constexpr float times = 0.1f;

    float size = 0.05f;
    bool _isui = false;

    float Scale() const;

    void Start() override;
    void Update() override;

private:
    bool CanStep();

    float _base = 1.0f;
    float _step = 0.01f;
    float _timer = 0.0f;
    bool _growing = false;
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Game::Behaviours
