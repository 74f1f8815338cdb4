#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::Level::Interface {

// One pooled level notice: rises from where the locked place shows on screen, scaling in,
// and raises ON_REMOVE when the rise is over. Two layouts: with a level (Bg, _text,
// _lvlText) and plain (NoStarBg, _noStarText) for a caller's own message.
class UINotificationView : public Engine::MonoBehaviour {
public:
    static constexpr float _duartionMove = 2.5f;
    static constexpr float _initialScale = 0.5f;
    static constexpr float _duartionScale = 0.25f;
    static constexpr float _amplitudeScaleIn = 2.0f;
    static constexpr float _minRise = 100.0f; // canvas units
    static constexpr float _maxRise = 150.0f;

    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Text> _lvlText;
    Engine::Ref<Engine::GameObject> Bg;
    Engine::Ref<Engine::GameObject> NoStarBg;
    Engine::Ref<Engine::Text> _noStarText;
    Engine::Ref<Engine::RectTransform> _rectTransform;

    Engine::Event<UINotificationView*> ON_REMOVE;

    // Lays the notice out at a viewport point (x, y from 0 to 1 across the screen) and starts
    // its rise and scale-in. Level 0 picks the plain layout.
    void Initialize(Engine::Vector3 startPoint, const std::string& message, int lvl);
    void FireRemove();

    // A pooled notice that is put away stops moving.
    void OnDisable() override;

private:
    void ShowLayout(const std::string& message, int lvl);
    void PlaceAt(Engine::Vector3 viewportPoint);
    void StartRise();
    void StopTweens();
};

} // namespace Game::Level::Interface
