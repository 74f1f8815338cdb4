#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"

// The on-screen joystick of the start scene (GameView.Joystick): the ring appears where the
// finger goes down on its touch area and the knob follows the finger up to handleRange from the
// ring's centre. Its enabled flag gates the player's input (windows, guide steps and camera
// flights switch it off). A scripted stick of the input source, while held off the centre,
// counts as a touch with its direction, so headless runs steer the player the same way.
class Joystick : public Engine::MonoBehaviour,
                 public Engine::IPointerDownHandler,
                 public Engine::IDragHandler,
                 public Engine::IPointerUpHandler {
public:
    Engine::Ref<Engine::RectTransform> joystickBackground;
    Engine::Ref<Engine::RectTransform> joystickHandle;
    float handleRange = 60.0f;
    Engine::Vector2 inputVector;
    bool isJoystickActive = false;
    // Whether ring and knob are drawn while touched (the saved "Rocker" switch, set by the HUD).
    bool _showJoystick = false;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;

    void Start() override;
    void OnEnable() override { inputVector = {}; }
    void OnDisable() override { inputVector = {}; }

    // The knob's offset over handleRange (or the scripted stick); zero while disabled.
    Engine::Vector2 GetInputVector() const;
    bool IsTouched() const;
    void SpritesVisibility(bool visible);

private:
    void ShowSprites(bool visible);

    bool _isTouched = false;
};
