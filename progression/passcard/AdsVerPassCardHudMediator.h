#pragma once

#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "progression/passcard/AdsVerPassCardHudView.h"
#include "progression/passcard/PassCardList.h"
#include "progression/passcard/PassCardTrack.h"

namespace Game {
class GameManager;
}
namespace Game::Config {
struct PassCardStorage;
}
namespace Game::Managers {
class HudManager;
}

namespace Game::UI::Hud {

// The advert pass card, opened by the main HUD's pass-card button: the same levels and record
// as the pass card, over the advert table. Its high track is open to every player (the first
// opening opens it for the pass card too); high rewards with an arrow open in level order, and a
// row whose high reward is claimed by advert shows only the advert button. A level costs 3
// pearls ("珍珠不足!" when short), not at the last level; a tap during the row animation is
// ignored.
class AdsVerPassCardHudMediator : public Game::Core::UI::Mediator<AdsVerPassCardHudView> {
public:
    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnGetAwardBackClick(PassCardItemItemView* item, bool high);
    void BuyUpCardClick();
    void CloseButtonClick();
    void UpdateMaxProgress(int level);

    const PassCardList& List() const { return _slots; }
    bool isBuyUpIng() const { return _slots.IsBuyingLevel(); } // a level-up animation is running
    PassCardTrack PassCardData{{}};
    Game::Config::PassCardStorage* Storage = nullptr;

private:
    void Subscribe(bool on);

    Game::Managers::HudManager* _hudManager = nullptr;
    Game::GameManager* _gameManager = nullptr;
    PassCardList _slots;
};

} // namespace Game::UI::Hud
