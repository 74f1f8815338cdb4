/*
 * Builds the hotel's places from the views collected on the level object, publishes them in the
 * game manager and takes them down again. Each controller built here is owned by a unique_ptr in
 * the module, while the game manager holds raw pointers to the same objects. Initialize runs the
 * builders in an order that later places rely on; a place whose constructor throws is logged and
 * left out. Stalls, seats and canteen tables wait until their venue is bought. Dispose clears the
 * game manager's pointers to these places, but the controllers themselves live until the module is
 * destroyed.
 */
#include "places/entity/EntityModule.h"

#include <exception>
#include <string>

#include "characters/common/PetController.h"
#include "characters/common/UnitController.h"
#include "characters/vip/VipController.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/Context.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/LevelView.h"
#include "places/area/AreaController.h"
#include "places/area/AreaInitializeState.h"
#include "places/area/AreaView.h"
#include "places/bar/BarController.h"
#include "places/bar/BarView.h"
#include "places/bonfire/BonfireController.h"
#include "places/bonfire/BonfirePlaceController.h"
#include "places/bonfire/BonfirePlaceView.h"
#include "places/bonfire/BonfirePurchasedState.h"
#include "places/bonfire/BonfireView.h"
#include "places/canteen/CanteenController.h"
#include "places/canteen/CanteenPurchaseState.h"
#include "places/canteen/CanteenRepastController.h"
#include "places/canteen/CanteenRepastView.h"
#include "places/canteen/CanteenView.h"
#include "places/common/ItemRepastController.h"
#include "places/common/CleanerController.h"
#include "places/common/CleanerView.h"
#include "places/common/ItemRoomController.h"
#include "places/common/RoomView.h"
#include "places/common/WaiterController.h"
#include "places/elevator/ElevatorController.h"
#include "places/elevator/ElevatorView.h"
#include "places/horse/HorseMewsController.h"
#include "places/horse/HorseMewsView.h"
#include "places/horse/HorseParkController.h"
#include "places/horse/HorseParkPurchasedState.h"
#include "places/horse/HorseParkView.h"
#include "places/parking/ParkingController.h"
#include "places/parking/ParkingView.h"
#include "places/reception/ReceptionController.h"
#include "places/room/RoomController.h"
#include "places/venue/VenuePlaces.h"

namespace Game::Level::Entity {

namespace {
// The stalls and seats that come bought with their venue.
constexpr std::size_t VenuePlacesBoughtWithVenue = 3;
} // namespace

EntityModule::EntityModule(Engine::Ref<EntityModuleView> view) : Module(view) {}

// Covers a module destroyed without an explicit Dispose; after one, the flag makes this call do
// nothing. Inside a destructor the call resolves to this class's own Dispose.
EntityModule::~EntityModule() {
    Dispose();
}

// Initialize and the builders dereference the game manager and the context without a check, so
// injection has to come first. The context is also passed on to the controllers' constructors.
Injection::InjectFieldList EntityModule::InjectFields() const {
    return Injection::Inject<&EntityModule::_context, &EntityModule::_gameManager, &EntityModule::_timer,
                             &EntityModule::_config, &EntityModule::_levelView>();
}

void EntityModule::Initialize() {
    if (!_view) {
        Engine::Log::Error("EntityModuleView: not on the level object; the hotel has no places");
        return;
    }
    // Areas come first because each room looks up its area with FindArea while it is being built.
    BuildAreas();
    // Before the rooms: a room saved as used gives its pads the cleaner's time.
    BuildCleaners();
    BuildRooms();
    BuildParking();
    BuildBar();
    BuildHorsePark();
    BuildBonfire();
    BuildCanteen();
    // After its workplace: the waiter is offered only once the parking or bar is bought.
    BuildWaiter();
    BuildElevator();
    BuildVip();
    // Sent after all the builders have run, so listeners receive the saved build stars with the
    // places already registered.
    _gameManager->FireProgressChanged(_gameManager->Model->LoadStar(Config::StarType::Build));
}

void EntityModule::BuildAreas() {
    for (const Engine::Ref<AreaView>& view : _view->AreaViews) {
        if (!view) continue;
        // A view lacking its row or a reference is reported by Create and skipped.
        std::unique_ptr<AreaController> area = AreaController::Create(view, *_context);
        if (!area) continue;
        // The raw pointer is registered before the move: std::move leaves area null, so calling
        // area.get() afterwards would register a null pointer.
        _gameManager->Areas.push_back(area.get());
        _areas.push_back(std::move(area));
    }
    // Only once every area exists: an area's first state may look at the others.
    for (const auto& area : _areas)
        area->SwitchToState(std::make_unique<Area::AreaInitializeState>());
}

void EntityModule::BuildRooms() {
    for (const Engine::Ref<RoomView>& view : _view->RoomViews) {
        if (!view) continue;
        std::unique_ptr<RoomController> room;
        // A constructor that throws leaves room null and nothing registered, so the loop can go on
        // to the next view.
        try {
            room = std::make_unique<RoomController>(view, *_context);
        } catch (const std::exception& error) {
            Engine::Log::Error(error.what());
            continue;
        }
        room->Area = _gameManager->FindArea(room->Model->Area);
        _gameManager->Rooms.push_back(room.get());
        _gameManager->Entities.push_back(room.get());
        _rooms.push_back(std::move(room));
    }
}

void EntityModule::BuildParking() {
    // The empty test has to stand before front(), which is undefined on an empty vector. The last
    // test covers a first view that is missing; a later one is not tried in its place.
    if (_gameManager->Model->Hotel() != 1 || _view->ParkingViews.empty() || !_view->ParkingViews.front()) return;
    try {
        _parking = std::make_unique<ParkingController>(_view->ParkingViews.front(), *_context);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return;
    }
    _gameManager->Parking = _parking.get();
    _gameManager->Entities.push_back(_parking.get());
}

void EntityModule::BuildBar() {
    // The reverse of the parking test: hotel 1 gets the parking and no bar, hotels 2 and 3 get a
    // bar and no parking.
    if (_gameManager->Model->Hotel() == 1 || _view->BarViews.empty() || !_view->BarViews.front()) return;
    try {
        _bar = std::make_unique<BarController>(_view->BarViews.front(), *_context);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return;
    }
    _gameManager->Bar = _bar.get();
    _gameManager->Entities.push_back(_bar.get());
}

void EntityModule::BuildHorsePark() {
    if (_gameManager->Model->Hotel() != 2 || _view->HorseParkViews.empty() || !_view->HorseParkViews.front()) return;
    // Listening first: the park announces its purchase as it starts bought, or later.
    _gameManager->HORSEPARK_PURCHASED += {this, &EntityModule::OnHorseParkPurchased};
    try {
        // While this constructor runs, _horsePark is still null, so a purchase announced from
        // inside it makes OnHorseParkPurchased return early. The state check at the end makes up
        // for that.
        _horsePark = std::make_unique<HorseParkController>(_view->HorseParkViews.front(), *_context);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return;
    }
    _gameManager->HorsePark = _horsePark.get();
    _gameManager->Entities.push_back(_horsePark.get());
    // A park that started bought announced it before it was registered.
    if (dynamic_cast<Horse::HorseParkStates::HorseParkPurchasedState*>(_horsePark->CurrentState()))
        OnHorseParkPurchased();
}

void EntityModule::OnHorseParkPurchased() {
    // Returns when there is no park yet or when the stalls already exist. The second test keeps a
    // repeated announcement from building and registering the stalls twice.
    if (!_horsePark || !_horsesMews.empty()) return;
    // Three lists are passed on: the owning one of this module, then the game manager's stall list
    // and its general Entities list.
    Venue::BuildVenuePlaces(_horsePark->View->HorseViews, VenuePlacesBoughtWithVenue, *_context, _horsesMews,
                            _gameManager->HorsesMews, _gameManager->Entities);
}

void EntityModule::BuildBonfire() {
    // Same steps as for the horse park, in hotel 3: listen, construct, register, then check the
    // state for a yard that began bought.
    if (_gameManager->Model->Hotel() != 3 || _view->BonfireViews.empty() || !_view->BonfireViews.front()) return;
    _gameManager->BONFIRE_PURCHASED += {this, &EntityModule::OnBonfirePurchased};
    try {
        _bonfire = std::make_unique<BonfireController>(_view->BonfireViews.front(), *_context);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return;
    }
    _gameManager->Bonfire = _bonfire.get();
    _gameManager->Entities.push_back(_bonfire.get());
    if (dynamic_cast<Bonfire::BonfireStates::BonfirePurchasedState*>(_bonfire->CurrentState())) OnBonfirePurchased();
}

void EntityModule::OnBonfirePurchased() {
    // An event fired inside the constructor is dropped here because _bonfire is not assigned yet;
    // the direct call from BuildBonfire then does the work.
    if (!_bonfire || !_bonfirePlaces.empty()) return;
    Venue::BuildVenuePlaces(_bonfire->View->BonfirePlaceViews, VenuePlacesBoughtWithVenue, *_context,
                            _bonfirePlaces, _gameManager->BonfirePlaces, _gameManager->Entities);
}

// The handlers are removed first, so a purchase event cannot build new places during the teardown.
// Stalls and seats go before the park and the bonfire they belong to. Pads are reached through
// their controllers, which still exist here because the owning pointers are released only with the
// module.
void EntityModule::DisposeVenues() {
    _gameManager->HORSEPARK_PURCHASED -= {this, &EntityModule::OnHorseParkPurchased};
    _gameManager->BONFIRE_PURCHASED -= {this, &EntityModule::OnBonfirePurchased};
    for (HorseMewsController* stall : _gameManager->HorsesMews) {
        stall->Dispose();
        _gameManager->RemoveItem(stall->Item);
        _gameManager->RemoveItem(stall->ItemBuyUpdate());
    }
    // Drops the raw pointers only; _horsesMews still owns the stalls.
    _gameManager->HorsesMews.clear();
    for (BonfirePlaceController* seat : _gameManager->BonfirePlaces) {
        seat->Dispose();
        _gameManager->RemoveItem(seat->Item);
        _gameManager->RemoveItem(seat->ItemBuyUpdate());
    }
    _gameManager->BonfirePlaces.clear();
    if (_horsePark) {
        _horsePark->Dispose();
        _gameManager->RemoveItem(_horsePark->Item);
        _gameManager->RemoveItem(_horsePark->ItemBuyUpdate());
        _gameManager->RemoveItem(_horsePark->ItemCashPile());
    }
    _gameManager->HorsePark = nullptr;
    if (_bonfire) {
        _bonfire->Dispose();
        _gameManager->RemoveItem(_bonfire->Item);
        _gameManager->RemoveItem(_bonfire->ItemBuyUpdate());
        _gameManager->RemoveItem(_bonfire->ItemCashPile());
    }
    _gameManager->Bonfire = nullptr;
}

void EntityModule::BuildCanteen() {
    if (_gameManager->Model->Hotel() == 1 || _view->CanteenViews.empty() || !_view->CanteenViews.front()) return;
    // Heard before the hall starts: a hall that starts bought announces it from its first state.
    _gameManager->CANTEEN_PURCHASED += {this, &EntityModule::BuildCanteenRepasts};
    try {
        _canteen = std::make_unique<CanteenController>(_view->CanteenViews.front(), *_context);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        // Without a hall there are no tables to build, so the listening ends here.
        _gameManager->CANTEEN_PURCHASED -= {this, &EntityModule::BuildCanteenRepasts};
        return;
    }
    _gameManager->Canteen = _canteen.get();
    _gameManager->Entities.push_back(_canteen.get());
    // Needed for a hall that starts bought: an event fired during its construction reaches
    // BuildCanteenRepasts while _canteen is still null, and that call unsubscribes and returns
    // without building tables.
    if (dynamic_cast<Canteen::CanteenStates::CanteenPurchaseState*>(_canteen->CurrentState())) BuildCanteenRepasts();
}

void EntityModule::BuildCanteenRepasts() {
    // The tables are built once, so the first announcement ends the listening, even when the check
    // below returns early.
    _gameManager->CANTEEN_PURCHASED -= {this, &EntityModule::BuildCanteenRepasts};
    if (!_canteen || !_canteenRepasts.empty()) return;
    // The first six tables come with the hall.
    constexpr size_t BoughtWithTheHall = 6;
    const auto& views = _canteen->View->CanteenRepastViews;
    for (size_t i = 0; i < views.size(); ++i) {
        if (!views[i]) continue;
        std::unique_ptr<CanteenRepastController> table;
        try {
            // The index counts missing views too. With eight views and number 2 missing, tables 0,
            // 1, 3, 4 and 5 come bought, five in all, while 6 and 7 do not.
            table = std::make_unique<CanteenRepastController>(views[i], *_context, i < BoughtWithTheHall);
        } catch (const std::exception& error) {
            Engine::Log::Error(error.what());
            continue;
        }
        _gameManager->CanteenRepasts.push_back(table.get());
        _gameManager->Entities.push_back(table.get());
        _canteenRepasts.push_back(std::move(table));
    }
}

void EntityModule::DisposeCanteen() {
    _gameManager->CANTEEN_PURCHASED -= {this, &EntityModule::BuildCanteenRepasts};
    for (const auto& table : _canteenRepasts) {
        table->Dispose();
        // The cast gives the braced list a single element type, without which the loop could not
        // deduce it.
        for (ItemController* pad : {static_cast<ItemController*>(table->Item), table->ItemBuyUpdate(), table->ItemCashPile})
            _gameManager->RemoveItem(pad);
    }
    _gameManager->CanteenRepasts.clear();
    if (_canteen) {
        _canteen->Dispose();
        _gameManager->RemoveItem(_canteen->ItemBuyUpdate());
    }
    _gameManager->Canteen = nullptr;
}

void EntityModule::BuildElevator() {
    // Starts at 1 to spare the first view. With three views, the objects of 1 and 2 are destroyed;
    // with one or none the loop does not run.
    for (size_t i = 1; i < _view->ElevatorViews.size(); ++i)
        if (ElevatorView* extra = _view->ElevatorViews[i].Get()) Engine::GameObject::Destroy(&extra->gameObject());
    if (_view->ElevatorViews.empty() || !_view->ElevatorViews.front()) return;
    try {
        _elevator = std::make_unique<ElevatorController>(_view->ElevatorViews.front(), *_context);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return;
    }
    // The elevator is reached through this pointer alone; unlike rooms and venues it is not added
    // to Entities.
    _gameManager->Elevator = _elevator.get();
}

void EntityModule::BuildCleaners() {
    for (const Engine::Ref<CleanerView>& view : _view->CleanerViews) {
        if (!view) continue;
        std::unique_ptr<CleanerController> cleaner;
        try {
            cleaner = std::make_unique<CleanerController>(view, *_context);
        } catch (const std::exception& error) {
            Engine::Log::Error(error.what());
            continue;
        }
        // Cleaners get a list of their own and are not added to Entities.
        _gameManager->Cleaners.push_back(cleaner.get());
        _cleaners.push_back(std::move(cleaner));
    }
}

void EntityModule::BuildWaiter() {
    // Further waiter views are left alone here, unlike extra elevator views, whose objects are
    // destroyed.
    if (_view->WaiterViews.empty() || !_view->WaiterViews.front()) return;
    try {
        _waiter = std::make_unique<WaiterController>(_view->WaiterViews.front(), *_context);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return;
    }
    _gameManager->Waiter = _waiter.get();
}

void EntityModule::BuildVip() {
    if (_view->VipViews.empty() || !_view->VipViews.front()) return;
    try {
        _vip = std::make_unique<VipController>(_view->VipViews.front(), *_context);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return;
    }
    _gameManager->Vip = _vip.get();
}

void EntityModule::Dispose() {
    // The game manager is null when the module was never injected, and then there is nothing to
    // take down. The flag is set before the work starts, so a nested or later call, such as the
    // destructor's, returns at once.
    if (_disposed || !_gameManager) return;
    _disposed = true;
    for (AreaController* area : _gameManager->Areas)
        area->Dispose();
    _gameManager->Areas.clear();
    // The pads go with their controllers: none stays registered to outlive them.
    for (RoomController* room : _gameManager->Rooms) {
        // Dispose comes first, then the pads, and the list is cleared last: the pads are reached
        // through the room, so its pointer has to stay valid through both steps.
        room->Dispose();
        for (ItemController* item : room->Items())
            _gameManager->RemoveItem(item);
        _gameManager->RemoveItem(room->ItemBuyUpdate());
        _gameManager->RemoveItem(room->ItemCashPile());
    }
    _gameManager->Rooms.clear();
    for (CleanerController* cleaner : _gameManager->Cleaners) {
        cleaner->Dispose();
        _gameManager->RemoveItem(cleaner->ItemBuyUpdate());
    }
    _gameManager->Cleaners.clear();
    // This module owns none of these units; it disposes them and empties the lists. The three
    // lists share one type, which lets a single braced list of pointers drive the loop.
    for (auto* list :
         {&_gameManager->Customers, &_gameManager->ParkingCustomers, &_gameManager->SpecialCustomers}) {
        for (UnitController* unit : *list)
            unit->Dispose();
        list->clear();
    }
    if (_waiter) {
        _waiter->Dispose();
        _gameManager->RemoveItem(_waiter->ItemBuyUpdate());
    }
    _gameManager->Waiter = nullptr;
    // The pet, like the reception further down, is not built by this module: it is disposed when
    // present and its pointer is left as it is.
    if (_gameManager->Pet) _gameManager->Pet->Dispose();
    if (_vip) {
        _vip->Dispose();
        _gameManager->RemoveItem(_vip->ItemCashPile());
    }
    _gameManager->Vip = nullptr;
    _gameManager->VipCustomerRoomMap.clear();
    _gameManager->AdsBoxViews.clear();
    // Emptied without disposing anything: each entity this module adds is disposed through its own
    // list or pointer, before or after this line.
    _gameManager->Entities.clear();
    if (_gameManager->Reception) _gameManager->Reception->Dispose();
    if (_parking) _parking->Dispose();
    _gameManager->Parking = nullptr;
    if (_bar) {
        _bar->Dispose();
        _gameManager->RemoveItem(_bar->ItemBuyUpdate());
        _gameManager->RemoveItem(_bar->ItemCashPile());
    }
    _gameManager->Bar = nullptr;
    DisposeVenues();
    DisposeCanteen();
    if (_elevator) _elevator->Dispose();
    _gameManager->Elevator = nullptr;
}

} // namespace Game::Level::Entity
