#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "places/common/EntityUpdatableController.h"

namespace Injection {
class Context;
class Injector;
} // namespace Injection
namespace Game {
class GameManager;
}
namespace Game::Domain {
class GameModel;
}

namespace Game::Level {

class EntityModel;

// Abstract base of the place controllers: the transform of the place's view, the camera yaw
// sign used while the player is inside, and the steps every place controller's constructor
// takes (a child context holding the controller, the saved values of its entity id).
class EntityController : public EntityUpdatableController {
public:
    EntityController();
    ~EntityController() override;

    virtual Engine::Ref<Engine::Transform> Transform() const = 0;
    int CameraAngleSign = 0;

    // The child context the controller's states are injected from (null until made).
    Injection::Context* ChildContext() const { return _context.get(); }
    Injection::Injector* ChildInjector() const { return _injector.get(); }

    // Saved values are not trusted: a negative level reads 0 (logged).
    static int LoadSavedLevel(const ::Game::Domain::GameModel& game, std::string_view entityId);
    // A price still to pay saved under the residue name, if it is a sensible one (1 up to the
    // table price); absent or anything else (logged) leaves the table price. With zeroIsPaid a
    // saved 0 is honoured as "paid in full" (an area paid in cash whose goods are missing).
    static int LoadPrice(const ::Game::Domain::GameModel& game, std::string_view residueName, int tablePrice,
                         bool zeroIsPaid = false);
    // The purchase flag and the pile's cash of the entity id (a negative cash reads 0, logged)
    // and the part-paid purchase price under the view's name.
    static void LoadSavedPurchase(EntityModel& model, const ::Game::Domain::GameModel& game,
                                  std::string_view viewName);
    // A purchase: the flag saved and read back into the model, which announces the change.
    static void SavePurchase(EntityModel& model, ::Game::Domain::GameModel& game);
    // The build stars of a bought place fly to the top bar from where the player stands (from
    // the origin without a player).
    static void FlyPurchaseStars(GameManager& manager, const EntityModel& model);
    // Logs the one error of a place view that cannot be built (no row, a missing reference).
    static void ReportNotBuilt(std::string_view viewName, std::string_view missingKey);

protected:
    // A child context of the given one, holding this controller (by its runtime type) and an
    // injector on it. Call from the most derived constructor, so the controller is installed
    // under its own class.
    Injection::Context& MakeChildContext(const Injection::Context& parent);

private:
    std::unique_ptr<Injection::Context> _context;
    std::unique_ptr<Injection::Injector> _injector;
};

} // namespace Game::Level
