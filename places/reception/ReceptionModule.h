#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Vector3.h"
#include "framework/core/IObserver.h"
#include "flow/Module.h"
#include "places/reception/ReceptionModuleView.h"

class LevelView;

namespace Injection {
class Context;
}
namespace Game {
class GameManager;
}
namespace Game::Core {
class Timer;
}
namespace Game::UI {
class GameView;
}

namespace Game::Level {
class ItemController;
class ItemReceptionController;
class LineController;
class ReceptionController;
class RoomController;
class UnitController;
class UnitView;
} // namespace Game::Level

namespace Game::Level::Reception {

// The reception's level module: builds the reception, staffs its desks, keeps the queues in
// use filled with new guests, reserves a free room per desk, times each desk and checks the
// front guest in for the entrance fee.
//
// Ownership: the module owns the reception, the receptionists and the guests it creates (the
// game manager's Customers only lists them). A guest that has left is disposed at once and
// freed at the next frame, since its own state is still running when it reports its removal.
class ReceptionModule : public Module<ReceptionModuleView>, public ::Core::IObserver {
public:
    explicit ReceptionModule(Engine::Ref<ReceptionModuleView> view);
    ~ReceptionModule() override;

    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnTick();
    void HasCustomerToPlace(const std::function<void(bool)>& action);
    bool IsCustomerToPlace() const;
    void OnPlayerWalk(const std::any& payload);
    void OnObjectChanged(::Core::IObservable& observable) override;
    void UpdateReceptionistsCount(bool isShowEffect);
    void CreateReceptionist(ItemReceptionController* item, Engine::Vector3 position, bool isShowEffect);
    void AddCustomerToLine();
    UnitController* CreateCustomer();
    void OnCustomerRemove(UnitController* unit);
    void OnItemFinished(ItemController* item);
    void OnCustomerWalkIn(LineController* line, RoomController* room);

    // Check-ins counted towards the next parking horse; the first check-in with a bought
    // parking raises one.
    int CustomerCount_Parking = 8;
    static constexpr int CustomerCount_ParkingTarget = 8;
    int CustomerCount_SpecialNeed = 0;

    // The entrance fee with the income addition, in single precision, truncated.
    static int EntranceIncome(int entranceFee, float additionIncome);
    // Counts one check-in towards the parking's horses; true when a horse is due.
    static bool CountParkingCheckIn(int& counter);
    // Where the receptionist of a desk stands, by hotel.
    static Engine::Vector3 ReceptionistOffset(int hotel);
    // The cash label shows within this distance of the player.
    static constexpr float MaxCashLabelDistance = 3.0f;

    ReceptionController* Reception() const { return _reception.get(); }
    RoomController* ReservedRoom(ItemReceptionController* desk) const;
    UnitController* Receptionist(ItemReceptionController* desk) const;
    LineController* LineOf(ItemReceptionController* desk) const;
    int ActiveDeskCount() const { return static_cast<int>(_itemsMap.size()); }
    int ReceptionistCount() const { return static_cast<int>(_receptionistMap.size()); }
    int CheckInCount() const { return _checkIns; }

private:
    Engine::Coroutine CustomerToPlace();
    void SendCustomerToPlace(UnitController& unit, Engine::Vector3 position);
    void AdmitGuest(UnitController& unit);
    void ForgetCustomer(UnitController* unit);
    void StopFilling();
    bool IsDeskActive(ItemReceptionController* desk) const;

    Core::Timer* _timer = nullptr;
    Injection::Context* _context = nullptr;
    GameManager* _gameManager = nullptr;
    LevelView* _levelView = nullptr;
    UI::GameView* _gameView = nullptr;

    std::unique_ptr<ReceptionController> _reception;
    // Desk order (insertion order) is the order the Parts walk these maps in.
    std::vector<std::pair<ItemReceptionController*, RoomController*>> _itemsMap;
    std::vector<std::pair<ItemReceptionController*, std::unique_ptr<UnitController>>> _receptionistMap;
    std::vector<std::pair<ItemReceptionController*, LineController*>> _lineMap;
    int _receptionLvl = 0;

    std::vector<std::unique_ptr<UnitController>> _customers;
    std::vector<std::unique_ptr<UnitController>> _removed; // freed at the next frame
    std::vector<Engine::CoroutineHandle> _fillRoutines;
    int _checkIns = 0;
    bool _initialized = false;
    bool _disposed = false;
};

} // namespace Game::Level::Reception
