#pragma once

#include <vector>

#include "data/tables/progression/l_AwardConfig.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "services/hud/ComAwardHudView.h"

namespace Game {
class GameManager;
}
namespace Game::Managers {
class HudManager;
}

namespace Game::UI::Hud {

// What the award window does at the confirm: grant the rewards, or only show them flying to
// the bar because whoever opened the window has granted them already.
enum class ComAwardMode { Grant, ShowOnly };

// The award window: shows the rewards, each appearing with its sparkle, and grants them all at
// the confirm (before the 0.5 s fade that closes it). The purchase pads hold back while it is
// open. Granting saves the model, so what the player was given survives a kill.
class ComAwardHudMediator : public Game::Core::UI::Mediator<ComAwardHudView> {
public:
    static constexpr float FadeOutSeconds = 0.5f;
    static constexpr int GuideStepAfterFirstLevel = 9;

    explicit ComAwardHudMediator(std::vector<Game::Config::l_AwardConfig> awards,
                                 ComAwardMode mode = ComAwardMode::Grant)
        : Awards(std::move(awards)), Mode(mode) {}

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    // The press of the confirm button.
    void OnSureClick();

    std::vector<Game::Config::l_AwardConfig> Awards;
    ComAwardMode Mode = ComAwardMode::Grant;
    const std::vector<Engine::Ref<ComAwardItemView>>& Slots() const { return _slots; }

private:
    void Close();
    void Grant();
    void FlyCurrencies() const;
    static Engine::Vector3 ScreenPointOf(const ComAwardItemView& item);

    Game::Managers::HudManager* _hudManager = nullptr;
    Game::GameManager* _gameManager = nullptr;
    std::vector<Engine::Ref<ComAwardItemView>> _slots;
    bool isRideAward = false;
    Game::Config::l_AwardConfig rideAward;
    bool _confirmed = false;
    Engine::TweenHandle _fadeOut;
};

} // namespace Game::UI::Hud
