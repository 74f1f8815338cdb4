/*
 * Draws the cycle's counter, animates the opening and holds a close that waits for a fly-in.
 * OnEnable and OnDisable form a pair: the listener, the guide's delay and the tween started by the
 * first are dropped by the second.
 */
#include "progression/signin/SignInHudView.h"

#include <any>
#include <string>

#include "data/config/ConstConfig.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventManager.h"
#include "services/LoadResourceController.h"
#include "services/hud/GroupFadeSlide.h"

namespace Game::UI::Hud {

using Config::ConstConfig;

void SignInHudView::DrawCounter(int count, int lastBoxDay) {
    if (!_boxContainer || _boxContainer->childCount() == 0) return;
    Engine::Transform& counter = _boxContainer->GetChild(0);
    if (counter.childCount() > 1) counter.GetChild(1).gameObject().SetActive(false);
    if (counter.childCount() > 2)
        if (auto label = counter.GetChild(2).gameObject().GetComponent<Engine::Text>())
            label->text = std::to_string(count);
    // A count of 15 with the last box at 30 fills 0.5; without boxes lastBoxDay is 0 and the
    // division is avoided.
    if (_fillImage)
        _fillImage->SetFillAmount(lastBoxDay > 0 ? static_cast<float>(count) / static_cast<float>(lastBoxDay)
                                                 : 0.0f);
}

void SignInHudView::OnEnable() {
    Events::EventManager::Instance().onEvent(ConstConfig::Event_ListenCashTwen, this,
                                             [this](const std::any& what) {
                                                 const auto* text = std::any_cast<std::string>(&what);
                                                 // The pointer form of any_cast gives null for
                                                 // another payload type, so only a std::string
                                                 // passes, not a plain C string.
                                                 if (text == nullptr || *text != "all" || !pendingClose)
                                                     return;
                                                 // Moved out and cleared before the call: closing can
                                                 // lead to OnDisable, which resets pendingClose and
                                                 // would otherwise destroy the function while it
                                                 // runs.
                                                 std::function<void()> close = std::move(pendingClose);
                                                 pendingClose = nullptr;
                                                 close();
                                             });

    GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
    for (size_t i = 0; i < canvasGroups.size(); ++i) {
        if (!canvasGroups[i]) continue;
        const GroupFadeSlide step =
            i == 0 ? GroupFadeSlide{0.0f, 1.0f, 0.0f, 0.0f, 1.0f, std::nullopt}
                   : GroupFadeSlide{0.0f, 1.0f, i == 1 ? 200.0f : -200.0f, 0.2f, 0.5f, Engine::Ease::OutExpo};
        step.InsertInto(_tween, *canvasGroups[i], _rest[i]);
    }

    LoadResourceController& hub = LoadResourceController::GetInstance();
    // The delay of 0.7 s ends with the slide, which starts at 0.2 s and lasts 0.5 s, so the guide
    // opens on settled panels.
    if (!hub.IsHasGuid(GuideStep))
        _guide = Engine::Tweens::DelayedCall(
            GuideDelay, [] { LoadResourceController::GetInstance().OpenGuidStep(GuideStep); });
}

void SignInHudView::OnDisable() {
    Events::EventManager::Instance().offEvent(ConstConfig::Event_ListenCashTwen, this);
    pendingClose = nullptr;
    // A guide still waiting must not open after the window has gone.
    _guide.Kill();
    _tween.Kill();
    // A tween killed halfway can leave groups faded or shifted, so they are put back.
    GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
}

} // namespace Game::UI::Hud
