#pragma once

#include <memory>
#include <vector>

#include "data/tables/l_AreaConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/core/IDisposable.h"
#include "places/area/AreaView.h"
#include "places/common/AreaModel.h"
#include "places/common/ItemController.h"

namespace Injection {
class Context;
class Injector;
} // namespace Injection
namespace Game::Config {
class GameConfig;
}
namespace Game::Core {
template <class T> class StateManager;
}
namespace Game {
class GameManager;
}

namespace Game::Level {

namespace Area {
class AreaState;
}
class ItemAdsBoxController;

// An area of the hotel: its model, view, buy pad, advert prize-box pads and
// state machine (a plain object, not a place controller). Built by the entity
// module before every other place; it enters no state until the module has
// built every area (an area's first state looks at the others).
class AreaController : public Engine::Object, public IDisposable {
public:
    // Builds the area of a view, or nothing when the view lacks its table row or
    // a reference the area needs (one error naming the view and what is missing).
    static std::unique_ptr<AreaController> Create(Engine::Ref<AreaView> view, Injection::Context& context);
    // An area with no view and an empty model (the registry's own tests).
    AreaController();
    ~AreaController() override;

    std::unique_ptr<AreaModel> Model;
    Engine::Ref<AreaView> View;
    std::unique_ptr<ItemController> ItemBuyUpdate;
    std::vector<std::unique_ptr<ItemAdsBoxController>> ItemAdsBoxs;
    int Area = 0;
    const Config::l_AreaConfig* Config = nullptr;

    void SwitchToState(std::unique_ptr<Area::AreaState> state);
    Area::AreaState* CurrentState() const;
    void Dispose() override;

private:
    AreaController(Engine::Ref<AreaView> view, Injection::Context& context, const Config::l_AreaConfig& row);
    void LoadSavedValues();

    std::unique_ptr<Injection::Context> _context;
    std::unique_ptr<Injection::Injector> _injector;
    std::unique_ptr<Core::StateManager<Area::AreaState>> _stateManager;
    GameManager* _gameManager = nullptr;
    Config::GameConfig* _config = nullptr;
};

} // namespace Game::Level
