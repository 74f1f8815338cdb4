/*
 * Keeps the VIP out of sight at the exit and adds up frame time until it may walk home. Initialize
 * clears the last visit's flags, reads the interval once and subscribes to the timer and the guide
 * event. OnTick makes the switch to the walk home, and the guide event only prepares it by filling
 * the counter.
 */
#include "characters/vip/VipHiddenState.h"

#include <memory>

#include "characters/player/Joystick.h"
#include "characters/vip/VipController.h"
#include "characters/vip/VipWalkToHomeState.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"

namespace Game::Level::Vip {

using Config::ConstConfig;

float VipHiddenState::ShowInterval(const Config::GameConfig& config, int hotel, int hotelLevel) {
    // With no interval configured this gives 0, so a VIP free to show leaves on the first tick
    // with a positive delta.
    return static_cast<float>(config.VipShowTime(hotel, hotelLevel).value_or(0));
}

void VipHiddenState::Initialize() {
    _vip->IsWork = false;
    _vip->IsPlayAd = false;
    _vip->IsLeave = false;
    Events::EventManager::Instance().onEvent(ConstConfig::Event_guidvip, this,
                                             [this](const std::any& payload) { OnGuideVip(payload); });
    const Domain::GameModel& model = *_gameManager->Model;
    _showTime = ShowInterval(*_config, model.Hotel(), model.LoadLvl(0));
    ShowMarker(false);
    if (VipUnitView* figure = Figure()) {
        figure->Hide();
        figure->SetPosition(ExitPosition());
    }
    // Read once per hiding. While it is false the counter still runs, but only OnGuideVip can let
    // the VIP out.
    _isShow = GuideSettled();
    _listening = true;
    _timer->TICK() += {this, &VipHiddenState::OnTick};
}

void VipHiddenState::Dispose() {
    if (!_listening) return;
    _listening = false;
    Events::EventManager::Instance().offEvent(ConstConfig::Event_guidvip, this);
    _timer->TICK() -= {this, &VipHiddenState::OnTick};
}

void VipHiddenState::OnGuideVip(const std::any&) {
    _isShow = true;
    // OnTick wants strictly more than the interval, so the next tick tips it over: for 30 s, 30 +
    // 0.02 passes.
    _elapsed = _showTime;
    if (::Joystick* joystick = PlayerJoystick()) joystick->SetEnabled(false);
}

void VipHiddenState::OnTick() {
    if (!_listening) return;
    _elapsed += _timer->DeltaTime();
    if (!_isShow || _elapsed <= _showTime) return;
    _elapsed = 0.0f;
    _vip->SwitchToState(std::make_unique<VipWalkToHomeState>(_vip->InitialPosition));
}

} // namespace Game::Level::Vip
