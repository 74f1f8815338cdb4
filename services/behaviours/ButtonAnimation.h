#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"

namespace Game::Behaviours {

// The press of a button: a click sound and vibration, a quick shrink to 0.9 while the finger is
// down, a springy return when it lifts. Only while the button on the same object can be pressed
// (without a button: always, unless it depends on one).
class ButtonAnimation : public Engine::MonoBehaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static constexpr const char* PressSound = "com_btn";

    bool _depensOnInteactability = true;
    Engine::Ref<Engine::Button> _buttonCached;
    float _animationDurationIn = 0.05f;
    float _animationDurationOut = 0.15f;
    float _toScaleIn = 0.9f;
    float _amplitude = 1.0f; // the spring's overshoot (the tween service's OutBack has its own)
    Engine::Ref<Engine::RectTransform> _rectTransform;

    bool IsInteractable() const;

    void Awake() override;
    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
};

} // namespace Game::Behaviours
