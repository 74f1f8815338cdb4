#pragma once

#include "data/config/AdsType.h"
#include "framework/ui/Mediator.h"
#include "services/hud/AdsCashPropView.h"

namespace Game::UI::Hud {

// The advert-boost window, opened with the kind of boost it offers (the ride on offer is the
// hub's RideId_checke). Declared here with its argument and its closing duty (the automatic
// pop-ups may go on); the window is not built yet.
class AdsCashPropMediator : public Game::Core::UI::Mediator<AdsCashPropView> {
public:
    explicit AdsCashPropMediator(Game::Config::AdsType type) : Type(type) {}
    void Show() override {}
    void Hide() override;

    Game::Config::AdsType Type = Game::Config::AdsType::None;
};

} // namespace Game::UI::Hud
