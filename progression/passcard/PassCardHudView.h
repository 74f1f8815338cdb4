#pragma once

#include "engine/core/Vector3.h"
#include "engine/tween/SequenceHandle.h"
#include "progression/passcard/PassCardWindowView.h"

namespace Game::UI::Hud {

// The pass card's view: besides what both pass-card windows show, two close buttons, the
// season countdown, the track-open marks, the high-track unlock button and the help panel,
// which the help button turns in (the main panel folds to `v3_close`, then the help panel
// unfolds, each over `tweenTime`) and the back button turns out again.
class PassCardHudView : public PassCardWindowView {
public:
    Engine::Ref<Engine::Button> _closeButton1;
    Engine::Ref<Engine::Button> _closeButton2;
    Engine::Ref<Engine::Button> _hintButton1;
    Engine::Ref<Engine::Button> _backHintButton;
    Engine::Ref<Engine::RectTransform> _bgImg;
    Engine::Ref<Engine::RectTransform> _innotationImg;
    Engine::Ref<Engine::GameObject> _freeUnLock;
    Engine::Ref<Engine::GameObject> _highUnLock;
    Engine::Ref<Engine::Button> _buyHighButton;
    Engine::Ref<Engine::Text> _cardTimeText;
    Engine::Vector3 v3_close{0.0f, 1.0f, 1.0f};
    float tweenTime = 0.5f;

    // The header with the track marks: the high track's mark and unlock button by the record.
    void RefGameViewClick(const PassCardTrack& track, const Game::Config::PassCardStorage& card);
    // The main panel shows (the help panel folded) unless the window was left on its help.
    void ShowMainPanel();
    void HintClick();
    void BackHintClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Turn(const Engine::Ref<Engine::RectTransform>& fold, const Engine::Ref<Engine::RectTransform>& unfold);

    Engine::SequenceHandle _hint;
};

} // namespace Game::UI::Hud
