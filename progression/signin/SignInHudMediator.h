#pragma once

#include <memory>
#include <vector>

#include "data/tables/progression/l_SignInConfig.h"
#include "engine/core/Ref.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "progression/signin/SignInBoxView.h"
#include "progression/signin/SignInHudView.h"
#include "progression/signin/SignInItemView.h"

namespace Game {
class GameManager;
}
namespace Game::Config {
struct SignInStorage;
}
namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class HudManager;
}

namespace Game::UI::Hud {

// The daily sign-in calendar, opened by the services hub once a day (from midnight; in the
// default hotel only above level 3). Today's day of the week gives its reward plainly or doubled
// after an advert; every sign-in counts towards the cycle of 30, whose boxes open by themselves
// when the count reaches their days. A sign-in is saved with its reward.
class SignInHudMediator : public Game::Core::UI::Mediator<SignInHudView> {
public:
    static constexpr int CycleLength = 30;
    static constexpr int GuideStep = SignInHudView::GuideStep;
    static constexpr const char* AdvertPlacement = "ads_TapDB_incent_signdouble";

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    // Signs today's day in with its reward times `multiple` (nothing when no day can be signed).
    void GetAwardClick(int multiple);
    void OnGetClick();
    void OnGetVideoClick();
    void OnCloseClick();

    const std::vector<Engine::Ref<SignInItemView>>& Days() const { return _days; }
    const std::vector<Engine::Ref<SignInBoxView>>& Boxes() const { return _boxes; }
    bool isAwarding = false;

private:
    void Subscribe(bool on);
    void RefreshBar(int level);
    void DrawCounter();
    void OpenBox(SignInBoxView& box);
    void UpdateTime();
    void Close();
    Game::Config::SignInStorage& Storage() const;

    Game::Managers::HudManager* _hudManager = nullptr;
    Game::GameManager* _gameManager = nullptr;
    Game::Core::Timer* _timer = nullptr;
    std::vector<Game::Config::l_SignInConfig> SignInData;    // the week's days, in table order
    std::vector<Game::Config::l_SignInConfig> SignInAccData; // the cycle's boxes, in table order
    std::vector<Engine::Ref<SignInItemView>> _days;
    std::vector<Engine::Ref<SignInBoxView>> _boxes;
    std::shared_ptr<bool> _open = std::make_shared<bool>(false); // read by a late advert answer
};

} // namespace Game::UI::Hud
