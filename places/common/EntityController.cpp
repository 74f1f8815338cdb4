/*
 * Carries the steps that place controllers share: making a child context, loading an entity's
 * saved values and storing a purchase. Each saved number is checked on the way in, and one that
 * makes no sense is replaced by 0 or the table price before it reaches the model.
 */
#include "places/common/EntityController.h"

#include <limits>
#include <string>

#include "characters/common/PlayerController.h"
#include "data/model/GameModel.h"
#include "engine/core/Log.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "flow/GameManager.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

namespace {
// Passed as the default to LoadUnlockResidue, so that nothing saved can be told from a saved 0,
// which may mean paid in full.
constexpr int kAbsent = std::numeric_limits<int>::min();

void WarnIgnored(std::string_view what, std::string_view key, int value) {
    Engine::Log::Warning("Saved " + std::string(what) + " " + std::to_string(value) + " of " + std::string(key) +
                         " ignored");
}
} // namespace

// Constructor and destructor are defined here because the unique_ptr members need the complete
// Context and Injector types, which the header only forward-declares.
EntityController::EntityController() = default;
EntityController::~EntityController() = default;

Injection::Context& EntityController::MakeChildContext(const Injection::Context& parent) {
    _context = std::make_unique<Injection::Context>(&parent);
    // Built on the context, so it comes second; as the later member it is also destroyed first.
    _injector = std::make_unique<Injection::Injector>(*_context);
    _context->Install(*this, *_injector);
    return *_context;
}

int EntityController::LoadSavedLevel(const ::Game::Domain::GameModel& game, std::string_view entityId) {
    const int level = game.LoadPlaceLvl(entityId);
    if (level >= 0) return level;
    WarnIgnored("level", entityId, level);
    return 0;
}

int EntityController::LoadPrice(const ::Game::Domain::GameModel& game, std::string_view residueName,
                                int tablePrice, bool zeroIsPaid) {
    const int residue = game.LoadUnlockResidue(residueName, kAbsent);
    if (residue == kAbsent) return tablePrice;
    if (residue == 0 && zeroIsPaid) return 0;
    // With a table price of 500, a residue of 120 is kept, while 700 or -5 is logged and gives
    // 500. A 0 without zeroIsPaid gives 500 with no log.
    if (residue >= 1 && residue <= tablePrice) return residue;
    if (residue != 0) WarnIgnored("price", residueName, residue);
    return tablePrice;
}

void EntityController::LoadSavedPurchase(EntityModel& model, const ::Game::Domain::GameModel& game,
                                         std::string_view viewName) {
    model.IsPurchased = game.LoadPlaceIsPurchased(model.ID);
    const int cash = game.LoadPlaceCash(model.ID);
    if (cash < 0) WarnIgnored("cash", model.ID, cash);
    model.Cash = cash < 0 ? 0 : cash;
    // PricePurchase must already hold the table price: it is both the upper limit and the
    // fallback. The key is the view's name, unlike the flag and cash above, which go by ID.
    model.PricePurchase = LoadPrice(game, viewName, model.PricePurchase);
}

void EntityController::SavePurchase(EntityModel& model, ::Game::Domain::GameModel& game) {
    game.SavePlaceIsPurchased(model.ID);
    // Read back before SetChanged, so observers redraw from the flag the game model reports.
    model.IsPurchased = game.LoadPlaceIsPurchased(model.ID);
    model.SetChanged();
}

void EntityController::FlyPurchaseStars(GameManager& manager, const EntityModel& model) {
    const Engine::Vector3 from =
        manager.Player && manager.Player->View ? manager.Player->View->Position() : Engine::Vector3{};
    manager.FireAddGameProgress(from, model.PurchaseProgressReward, 0);
}

void EntityController::ReportNotBuilt(std::string_view viewName, std::string_view missingKey) {
    Engine::Log::Error("Place view " + std::string(viewName) + " not built: no " + std::string(missingKey));
}

} // namespace Game::Level
