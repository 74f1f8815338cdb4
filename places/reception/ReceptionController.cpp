/*
 * Builds the reception from its scene view, the saved game and the config row for the hotel and
 * prestige, and keeps its cash within a limit. The constructor gathers the building data, adopts a
 * model, makes the pads and queues and finally enters the idle state that sells upgrades. The
 * limit is cached in max, which SetCash refreshes and the label methods read, so the label can lag
 * behind a level change until SetCash runs.
 */
#include "places/reception/ReceptionController.h"

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_AreaConfig.h"
#include "data/tables/l_PrestigeConfig.h"
#include "data/tables/l_ReceptionConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/MathUtil.h"
#include "framework/core/StateManager.h"
#include "places/common/ItemPads.h"
#include "places/common/ItemReceptionController.h"
#include "places/common/LineController.h"
#include "places/common/PlaceControllerImpl.h"
#include "places/common/ReceptionView.h"
#include "places/common/RouteView.h"
#include "places/reception/ReceptionIdleState.h"

namespace Game::Level {

// Instantiates the base template here, where the includes above have completed the view, model and
// state types it works with.
template class PlaceController<ReceptionView, ReceptionModel, Reception::ReceptionState::ReceptionState>;

using Utilities::MathUtil;

// The model has an empty id and level 0, and gameManager stays null, which makes GetMaxCash answer
// 0, meaning no limit.
ReceptionController::ReceptionController()
    : PlaceController(std::make_unique<ReceptionModel>(std::string(), 0, Config::EntityType::Reception,
                                                       Config::l_ReceptionConfig{})) {}

ReceptionController::ReceptionController(Engine::Ref<ReceptionView> view, const Injection::Context& context)
    : PlaceController(view) {
    const Building built = BeginBuilding(context);
    gameManager = &built.gameManager;
    _config = &built.config;
    // Needs gameManager, set just above; before that the result would be 0.
    max = GetMaxCash();

    const Domain::GameModel& saved = built.saved;
    const int hotel = saved.Hotel();
    const int prestige = saved.LoadPrestige(0);
    const std::string id = MathUtil::GenerateEntityID(hotel, prestige, view->Type, 0);
    const int lvl = LoadSavedLevel(saved, id);
    // A reception still at level 0 in hotel 2 or 3 turns this flag on; ReceptionIdleState turns it
    // off again when an upgrade is paid.
    if (lvl == 0 && (hotel == 2 || hotel == 3)) gameManager->SetIsSpecialNeedhighProbability(true);

    const Config::l_ReceptionConfig* row = Config::l_ReceptionConfig::Find(hotel, prestige);
    // The throw leaves the object unbuilt; ReceptionModule::Initialize catches it, logs the text
    // and goes on without a reception.
    if (!row)
        throw std::runtime_error("Place view " + view->gameObject().name +
                                 " not built: no l_ReceptionConfig row");
    // The reception is always bought; its bare view name keeps its purchase and upgrade price.
    const std::string& viewName = view->gameObject().name;
    AdoptModel(std::make_unique<ReceptionModel>(id, lvl, view->Type, *row), saved, viewName);
    Model->IsPurchased = true;
    Model->PriceUpdate = LoadPrice(saved, viewName, Model->PriceUpdate);
    ShowOnSign();

    for (const Engine::Ref<ItemFillBarView>& desk : view->Items) {
        _items.push_back(std::make_unique<ItemReceptionController>(
            Engine::Ref<Engine::Transform>(&desk->transform()), _config->PlayerReceptionItemRadius,
            desk->Type(), desk.Get()));
        // The raw list mirrors _items for callers. Its pointers survive growth of _items because
        // each controller has its own heap allocation.
        _itemViews.push_back(_items.back().get());
    }
    _itemCashPile = MakePad(view->ItemCashPileView.Get(), _config->PlayerCashPileRadius);
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), _config->PlayerBuyUpdateRadius);

    for (const Engine::Ref<RouteView>& route : view->Lines) {
        // Skipped routes leave no gap: routes A, null, C give C index 1, and ReceptionModule pairs
        // it with desk 1.
        if (!route) continue;
        _lines.push_back(std::make_unique<LineController>(*route));
        _lineViews.push_back(_lines.back().get());
    }

    // Entered last, since the state's Initialize reads the model, the view and the upgrade pad.
    SwitchToState(std::make_unique<Reception::ReceptionState::ReceptionIdleState>());
}

ReceptionController::~ReceptionController() {
    Dispose();
}

int ReceptionController::GetMaxCash() const {
    if (!gameManager) return 0;
    const Domain::GameModel& saved = *gameManager->Model;
    const int hotel = saved.Hotel();
    const int prestige = saved.LoadPrestige(0);
    const int lv = saved.LoadLvl(0);
    const int a = gameManager->LoadlvPrestige(lv);
    const Config::l_PrestigeConfig* stage = Config::l_PrestigeConfig::Find(hotel, prestige);
    // From the stage's level on, the area before the one LoadlvPrestige names sets the limit. With
    // a stage level of 10 and a value of 3, level 9 reads area 3 and level 10 reads area 2.
    const int area = stage && lv >= stage->Level ? a - 1 : a;
    const Config::l_AreaConfig* row = Config::l_AreaConfig::Find(hotel, area, prestige);
    return row ? row->MaxCash : 0;
}

void ReceptionController::SetCash() {
    max = GetMaxCash();
    // Cash of 120 under a limit of 100 becomes 100; with a limit of 0 it stays 120.
    Model->Cash = CapCash(Model->Cash, max);
    SetMaxCashText();
}

void ReceptionController::SetMaxCash(bool active) {
    Engine::Text* label = View ? View->MaxCashText.Get() : nullptr;
    if (!label) return;
    const Engine::Ref<Engine::Transform> holder = label->transform().parent();
    const bool shown = active && max > 0;
    // The label's parent is switched, so whatever else sits under that holder appears and
    // disappears with the label.
    if (holder) holder->gameObject().SetActive(shown);
    if (shown) SetMaxCashText();
}

void ReceptionController::SetMaxCashText() {
    Engine::Text* label = View ? View->MaxCashText.Get() : nullptr;
    if (!label) return;
    label->text = MathUtil::NiceCash(Model->Cash) + "/" + MathUtil::NiceCash(max);
}

} // namespace Game::Level
