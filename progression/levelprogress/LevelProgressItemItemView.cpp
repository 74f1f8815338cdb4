/*
 * Draws one reward cell from its award, its track and whether its level is reached, then turns a
 * press into the receive event. RefGameViewClick sets the marks, and OnButtonClick later reads
 * them back from the widgets instead of from stored flags, so a cell has to be drawn before a
 * press on it means anything.
 */
#include "progression/levelprogress/LevelProgressItemItemView.h"

#include "data/config/ConstConfig.h"
#include "engine/ui/Image.h"
#include "framework/core/EventManager.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

namespace {
Engine::Image* LockImage(const Engine::Ref<Engine::GameObject>& lock) {
    return lock ? lock->GetComponent<Engine::Image>().Get() : nullptr;
}
} // namespace

void LevelProgressItemItemView::RefGameViewClick(const Config::l_AwardConfig& award, Config::LevelType type,
                                                 bool reached) {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    Config = award;
    levelType = type;
    ids = award.Id;
    const bool open = hub.LevelIsGetVersion(type);
    const bool claimed = hub.LevelIsReceive(award.Id);
    SetShown(_yet, claimed);
    SetShown(_suo, !(open && reached));
    // The image's enabled flag doubles as the memory of `reached`: a reached level of a closed
    // track keeps _suo active with its image off, and OnButtonClick relies on that.
    if (Engine::Image* lock = LockImage(_suo)) lock->SetEnabled(!reached);
    SetShown(_buttonGet, reached && open && !claimed);
    DrawReward(award.AwardCode, award.AwardCount);
}

void LevelProgressItemItemView::SetClaimed() {
    isCanGet = false;
    SetShown(_buttonGet, false);
    SetShown(_yet, true);
}

void LevelProgressItemItemView::OnButtonClick() {
    const Engine::Image* lock = LockImage(_suo);
    const bool reached = lock == nullptr || !lock->enabled();
    if (reached && !(_yet && _yet->activeSelf())) {
        // The button is active only on an open track, so a press on a reached cell of a closed
        // track sends the event with false here.
        isCanGet = _buttonGet && _buttonGet->gameObject().activeSelf();
        Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_LevelProgressReceive, this);
    }
    LoadResourceController::GetInstance().CloseGuidStep(GuideStep);
}

} // namespace Game::UI::Hud
