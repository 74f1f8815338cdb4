/*
 * Builds a canteen table from its view and table row, and links it to the hall's queue. The
 * constructor prepares the model, the purchase mark and the pads before the first state starts.
 * Later a table that becomes free calls CheckIfCustomerCanProceedPool, which takes the front guest
 * off the queue.
 */
#include "places/canteen/CanteenRepastController.h"

#include <stdexcept>
#include <string>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitWalkToCanteenRepastState.h"
#include "data/tables/l_SpecialConfig.h"
#include "engine/core/GameObject.h"
#include "places/canteen/CanteenController.h"
#include "places/canteen/CanteenRepastInitializeState.h"
#include "places/canteen/CanteenRepastView.h"
#include "places/common/ItemPads.h"
#include "places/common/ItemRepastController.h"
#include "places/common/LineController.h"
#include "places/common/PlaceControllerImpl.h"

namespace Game::Level {

// Explicit instantiation: the base template's members are generated here, where its implementation
// header is included.
template class PlaceController<CanteenRepastView, CanteenRepastModel,
                               Canteen::CanteenRepastStates::CanteenRepastState>;

using Utilities::MathUtil;

CanteenRepastController::CanteenRepastController()
    : PlaceController(std::make_unique<CanteenRepastModel>(
          std::string(), 0, ::Game::Config::EntityType::CanteenRepast, ::Game::Config::l_SpecialConfig{})) {}

CanteenRepastController::CanteenRepastController(Engine::Ref<CanteenRepastView> view,
                                                 const Injection::Context& context, bool isPurchased)
    : PlaceController(view) {
    const Building built = BeginBuilding(context);
    const ::Game::Config::GameConfig& config = built.config;
    Domain::GameModel& saved = built.saved;
    const int hotel = saved.Hotel();
    const int prestige = saved.LoadPrestige(0);
    const ::Game::Config::l_SpecialConfig* row =
        ::Game::Config::l_SpecialConfig::Find(hotel, view->Type, view->Number);
    // Checked before the row is dereferenced for the id and the model, so a table with no row
    // stops the build with its view name, number and hotel.
    if (!row)
        throw std::runtime_error("Place view " + view->gameObject().name +
                                 " not built: no l_SpecialConfig row for table " +
                                 std::to_string(view->Number) + " in hotel " + std::to_string(hotel));
    // Hotel and prestige are part of the id, and the purchase is saved under that id. The scene
    // object takes the same name.
    const std::string id = MathUtil::GenerateEntityID(hotel, prestige, view->Type, row->Number);
    view->gameObject().name = id;
    AdoptModel(std::make_unique<CanteenRepastModel>(id, 0, view->Type, *row), saved, id);
    // The first tables come with the hall: bought and saved so at once.
    if (isPurchased && !Model->IsPurchased) {
        saved.SavePlaceIsPurchased(id);
        Model->IsPurchased = true;
    }
    ShowOnSign();

    // Each pad is optional. Where the view lacks one, the public pointer stays null and the states
    // have to test it.
    if (ItemCanteenRepastView* dishes = view->Item.Get()) {
        _item = std::make_unique<ItemRepastController>(
            Engine::Ref<Engine::Transform>(&dishes->transform()), config.PlayerRepastItemRadius,
            dishes->Type(), Engine::Ref<ItemCanteenRepastView>(dishes), Model->Area);
        // The public pointer is a plain alias; the unique_ptr beside it owns the pad, so callers
        // must not delete it.
        Item = _item.get();
    }
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);
    if (ItemView* pile = view->ItemCashPileView.Get()) {
        _itemCashPile = std::make_unique<ItemController>(Engine::Ref<Engine::Transform>(&pile->transform()),
                                                         config.PlayerCashPileRadius, pile->Type());
        ItemCashPile = _itemCashPile.get();
    }

    // Comes last so that the first state finds the model and pads ready.
    SwitchToState(std::make_unique<Canteen::CanteenRepastStates::CanteenRepastInitializeState>());
}

CanteenRepastController::~CanteenRepastController() {
    // Called here while the pads, which are members of this class, still exist.
    Dispose();
}

void CanteenRepastController::CheckIfCustomerCanProceedPool(GameManager& gameManager) {
    // No canteen, or an unbuilt one whose Line is null, counts as an empty queue.
    LineController* line = gameManager.Canteen ? gameManager.Canteen->Line : nullptr;
    UnitController* front = line ? line->GetFirstCustomer() : nullptr;
    if (!front) return;
    // The walking state receives this table as its destination, so the table has to outlive the
    // walk.
    front->SwitchToState(std::make_unique<Unit::UnitWalkToCanteenRepastState>(this));
    // Reached just when a guest was sent, so an empty front place leaves the queue untouched.
    line->RearrangeCustomersLine();
}

} // namespace Game::Level
