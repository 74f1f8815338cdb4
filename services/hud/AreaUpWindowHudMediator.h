#pragma once

#include "data/config/InventoryType.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "services/hud/AreaUpWindowHudView.h"

#include <memory>

namespace Game {
class GameManager;
}
namespace Game::Level {
class AreaModel;
}
namespace Game::UI {
class GameView;
}

namespace Game::UI::Hud {

// The area-upgrade window, opened by the services hub with the area's model when the player stands
// on the area's buy pad and can pay nothing. Pearls meet every condition; an advert (placement:
// entry 64) removes one share of the cash and of each goods. What they paid is saved at once where
// the area's purchase reads it back (the price residue and the goods still wanted), so a restart
// asks nothing more; the area is bought at the pad. A goods entry flies the camera to its maker.
class AreaUpWindowHudMediator : public Game::Core::UI::Mediator<AreaUpWindowHudView> {
public:
    static constexpr int AdvertPlacement = 64;

    explicit AreaUpWindowHudMediator(Game::Level::AreaModel* model) : Model(model) {}
    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnGoodsClick(int index);
    void OnBuyClick();
    void OnAdvClick();
    // Meets every condition (pearls) or one advert's share, saves, then closes or redraws.
    void GetAward(bool all);
    static bool IsUnlock(const Game::Level::AreaModel& area);

    Game::Level::AreaModel* Model = nullptr;
    Game::Config::InventoryType type = Game::Config::InventoryType::None;

private:
    void Connect(bool on);
    void OnGoods0() { OnGoodsClick(0); }
    void OnGoods1() { OnGoodsClick(1); }
    void SaveRemaining();

    Game::GameManager* _gameManager = nullptr;
    Game::UI::GameView* _gameView = nullptr;
    std::shared_ptr<bool> _open = std::make_shared<bool>(false); // read by a late advert answer
};

} // namespace Game::UI::Hud
