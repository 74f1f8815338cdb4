#pragma once

#include <memory>
#include <vector>

#include "flow/Module.h"
#include "places/entity/EntityModuleView.h"

namespace Injection {
class Context;
}
namespace Game {
class GameManager;
}
namespace Game::Core {
class Timer;
}
namespace Game::Config {
class GameConfig;
}
class LevelView;

namespace Game::Level {
class AreaController;
class BarController;
class BonfireController;
class BonfirePlaceController;
class HorseMewsController;
class HorseParkController;
class CanteenController;
class CanteenRepastController;
class ElevatorController;
class ParkingController;
class CleanerController;
class WaiterController;
class RoomController;
class VipController;
} // namespace Game::Level

namespace Game::Level::Entity {

// The first level module: builds the level's areas and rooms from their views, registers them
// in the game manager and lets each start its states; at the end of the level it disposes
// every controller of the level, those other modules created included. A view whose row is
// missing is reported once and skipped; the level runs without that place.
class EntityModule : public Module<EntityModuleView> {
public:
    explicit EntityModule(Engine::Ref<EntityModuleView> view);
    ~EntityModule() override;

    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

private:
    void BuildAreas();
    void BuildRooms();
    // Hotel 1's horse parking, from the first parking view.
    void BuildParking();
    // The elevator of the first elevator view; the other elevator views are destroyed.
    void BuildElevator();
    void BuildCleaners();
    void BuildWaiter();
    // The hotel's VIP guest, from the first VIP view.
    void BuildVip();
    // The bar of hotels 2 and up, from the first bar view.
    void BuildBar();
    // Hotel 2's horse park and hotel 3's bonfire yard, from their first views; their stalls and
    // seats once they are bought (the first three bought with them).
    void BuildHorsePark();
    void BuildBonfire();
    void OnHorseParkPurchased();
    void OnBonfirePurchased();
    void DisposeVenues();
    // The canteen hall of hotels 2 and up, from the first canteen view; its tables once it is
    // bought (at once when it starts bought).
    void BuildCanteen();
    void BuildCanteenRepasts();
    void DisposeCanteen();

    Injection::Context* _context = nullptr;
    GameManager* _gameManager = nullptr;
    Core::Timer* _timer = nullptr;
    Config::GameConfig* _config = nullptr;
    LevelView* _levelView = nullptr;

    std::vector<std::unique_ptr<AreaController>> _areas;
    std::vector<std::unique_ptr<RoomController>> _rooms;
    std::unique_ptr<ParkingController> _parking;
    std::unique_ptr<BarController> _bar;
    std::unique_ptr<HorseParkController> _horsePark;
    std::vector<std::unique_ptr<HorseMewsController>> _horsesMews;
    std::unique_ptr<BonfireController> _bonfire;
    std::vector<std::unique_ptr<BonfirePlaceController>> _bonfirePlaces;
    std::unique_ptr<CanteenController> _canteen;
    std::vector<std::unique_ptr<CanteenRepastController>> _canteenRepasts;
    std::unique_ptr<ElevatorController> _elevator;
    std::vector<std::unique_ptr<CleanerController>> _cleaners;
    std::unique_ptr<WaiterController> _waiter;
    std::unique_ptr<VipController> _vip;
    bool _disposed = false;
};

} // namespace Game::Level::Entity
