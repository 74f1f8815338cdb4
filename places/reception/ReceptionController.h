#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "places/common/PlaceController.h"
#include "places/common/ReceptionModel.h"

namespace Injection {
class Context;
class Injector;
} // namespace Injection
namespace Game {
class GameManager;
}
namespace Game::Config {
class GameConfig;
}

namespace Game::Level {

class ItemController;
class ItemReceptionController;
class LineController;
class ReceptionView;

namespace Reception::ReceptionState {
class ReceptionState;
}

// The reception: always bought; it owns its model, its desk pads (one per desk view, in the
// view's order), its cash-pile and upgrade pads, one queue per route of the view, and the
// state machine of its one state. The reception module builds it and owns it.
class ReceptionController
    : public PlaceController<ReceptionView, ReceptionModel, Reception::ReceptionState::ReceptionState> {
public:
    // An unbuilt reception (no view, no pads, no states): what the game manager reads.
    ReceptionController();
    ReceptionController(Engine::Ref<ReceptionView> view, const Injection::Context& context);
    ~ReceptionController() override;
    ReceptionController(const ReceptionController&) = delete;
    ReceptionController& operator=(const ReceptionController&) = delete;

    const std::vector<ItemReceptionController*>& Items() const { return _itemViews; }
    ItemController* ItemCashPile() const { return _itemCashPile.get(); }
    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }
    const std::vector<LineController*>& Lines() const { return _lineViews; }

    // The cash limit for the hotel's level and stage (0: no limit).
    int GetMaxCash() const;
    // Recomputes the limit, cuts the cash to it and refreshes the label.
    void SetCash();
    // Shows the cash/limit label exactly when asked and a limit exists.
    void SetMaxCash(bool active);
    void SetMaxCashText();
    int max = 0;

    // The cash kept after a check-in: the limit applies only when there is one.
    static int CapCash(int cash, int limit) { return limit > 0 && cash > limit ? limit : cash; }

private:
    GameManager* gameManager = nullptr;
    Config::GameConfig* _config = nullptr;
    std::vector<std::unique_ptr<ItemReceptionController>> _items;
    std::vector<ItemReceptionController*> _itemViews;
    std::unique_ptr<ItemController> _itemCashPile;
    std::unique_ptr<ItemController> _itemBuyUpdate;
    std::vector<std::unique_ptr<LineController>> _lines;
    std::vector<LineController*> _lineViews;
};

} // namespace Game::Level
