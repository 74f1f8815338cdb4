#pragma once

#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "progression/passcard/PassCardHudView.h"
#include "progression/passcard/PassCardList.h"
#include "progression/passcard/PassCardTrack.h"

namespace Game {
class GameManager;
}
namespace Game::Config {
struct PassCardStorage;
}
namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class HudManager;
}

namespace Game::UI::Hud {

// The pass card: the season's levels from the top (level N) down to level 1, the free and the
// high reward of every level, the points toward the next level and the season countdown. A
// reached level's rewards are claimed one by one (each saved with its reward); the next level
// can be bought for 3 pearls (short of pearls: the shop's pearl packs open), not at the last
// level; the high track opens with the unlock button. Closing plays the window out in 1 s.
class PassCardHudMediator : public Game::Core::UI::Mediator<PassCardHudView> {
public:
    static constexpr int ShopPearlTab = 3;

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnGetAwardBackClick(PassCardItemItemView* item, bool high);
    void BuyUpCardClick();
    // The high-track unlock.
    void OnGetAward();
    void CloseButtonClick();
    void UpdateMaxProgress(int level);
    void UpdateTimeClick();

    const PassCardList& List() const { return _slots; }
    bool isBuyUpIng() const { return _slots.IsBuyingLevel(); } // a level-up animation is running
    PassCardTrack PassCardData{{}};
    Game::Config::PassCardStorage* Storage = nullptr;

private:
    void Subscribe(bool on);

    Game::Managers::HudManager* _hudManager = nullptr;
    Game::GameManager* _gameManager = nullptr;
    Game::Core::Timer* _timer = nullptr;
    PassCardList _slots;
};

} // namespace Game::UI::Hud
