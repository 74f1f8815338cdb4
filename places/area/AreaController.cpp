/*
 * Builds the controller of one area from its scene view and the saved game. Create finds the
 * config row for the current hotel, area and prestige and checks the view's required references;
 * the constructor then sets up a child context, the state manager, the model and the item
 * controllers. Later state changes pass through the state manager until Dispose.
 */
#include "places/area/AreaController.h"

#include <algorithm>
#include <string>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/MathUtil.h"
#include "framework/core/StateManager.h"
#include "flow/GameManager.h"
#include "places/area/AreaState.h"
#include "places/common/EntityController.h"
#include "places/common/ItemAdsBoxController.h"
#include "places/common/ItemAdsBoxView.h"

namespace Game::Level {

using Config::l_AreaConfig;

namespace {

std::string Named(const AreaView& view) {
    return "AreaView '" + view.gameObject().name + "'";
}

} // namespace

// Leaves a model with an empty ID and no state manager, so SwitchToState and Dispose do nothing
// and CurrentState returns null.
AreaController::AreaController()
    : Model(std::make_unique<AreaModel>(std::string(), 0, Config::EntityType::Area, l_AreaConfig{})) {}

// The states are disposed here while the controller's members still exist; those are destroyed
// only after this body.
AreaController::~AreaController() {
    Dispose();
}

std::unique_ptr<AreaController> AreaController::Create(Engine::Ref<AreaView> view,
                                                       Injection::Context& context) {
    // A null view returns null without a report, unlike the failures below.
    if (!view) return nullptr;
    auto& manager = context.Get<GameManager>();
    const int hotel = manager.Model->Hotel();
    const int prestige = manager.Model->LoadPrestige(0);
    const l_AreaConfig* row = l_AreaConfig::Find(hotel, view->Area, prestige);
    if (row == nullptr) {
        EntityController::ReportNotBuilt(Named(*view), "l_AreaConfig row for hotel " + std::to_string(hotel) +
                                                           " area " + std::to_string(view->Area) + " stage " +
                                                           std::to_string(prestige));
        return nullptr;
    }
    // The constructor dereferences both references unchecked, so a view lacking either has to be
    // turned away here. ItemBoxViews is optional and tested where it is used.
    for (const auto& [key, present] : {std::pair{"_itemBuyUpdateView", bool(view->ItemBuyUpdateView)},
                                       std::pair{"_hudView", bool(view->HudView)}}) {
        if (!present) {
            EntityController::ReportNotBuilt(Named(*view), key);
            return nullptr;
        }
    }
    return std::unique_ptr<AreaController>(new AreaController(std::move(view), context, *row));
}

// Area reads the member View because the parameter has been moved from, which needs View to be
// declared before Area. Config points at the table row, so the row must outlive the controller.
AreaController::AreaController(Engine::Ref<AreaView> view, Injection::Context& context,
                               const l_AreaConfig& row)
    : View(std::move(view)), Area(View->Area), Config(&row) {
    _context = std::make_unique<Injection::Context>(&context);
    _injector = std::make_unique<Injection::Injector>(*_context);
    _context->Install(*this, *_injector);
    _stateManager = std::make_unique<Core::StateManager<Area::AreaState>>();
    _injector->Inject(*_stateManager);
    _gameManager = &context.Get<GameManager>();
    _config = &context.Get<Config::GameConfig>();

    Domain::GameModel& saved = *_gameManager->Model;
    const std::string id =
        Utilities::MathUtil::GenerateEntityID(saved.Hotel(), saved.LoadPrestige(0), View->Type, row.Number);
    // The rename must come before LoadSavedValues, which looks up the saved price by this object
    // name and the other values by Model->ID.
    View->gameObject().name = id;
    Model = std::make_unique<AreaModel>(id, EntityController::LoadSavedLevel(saved, id), View->Type, row);
    LoadSavedValues();
    View->HudView->SetModel(Model.get());

    ItemBuyUpdate = std::make_unique<ItemController>(
        Engine::Ref<Engine::Transform>(&View->ItemBuyUpdateView->transform()), _config->PlayerBuyUpdateRadius,
        View->ItemBuyUpdateView->Type());
    // The advert prize boxes of the area, in child order.
    if (View->ItemBoxViews) {
        for (int i = 0; i < View->ItemBoxViews->childCount(); ++i) {
            Engine::Ref<ItemAdsBoxView> box =
                View->ItemBoxViews->GetChild(i).gameObject().GetComponent<ItemAdsBoxView>();
            // Children without a box view are skipped, so list positions can differ from child
            // positions: with box, plain object, box, the third child becomes entry 1.
            if (!box) continue;
            ItemAdsBoxs.push_back(std::make_unique<ItemAdsBoxController>(
                Engine::Ref<Engine::Transform>(&box->transform()), _config->PlayerBuyUpdateRadius,
                box->Type(), box, Area));
            box->SetArea(Area);
            _gameManager->AdsBoxViews.push_back(box.Get());
        }
    }
}

// Saved values are not trusted (the place controllers' rules): a level below 0 reads 0; a
// part-paid price outside 1 ... the table price is ignored, except 0, which an area keeps once
// its cash is paid while goods are missing (so it starts at price 0 instead of asking for the
// cash again); goods still wanted never exceed the table's count.
void AreaController::LoadSavedValues() {
    Domain::GameModel& saved = *_gameManager->Model;
    const std::string& id = Model->ID;
    Model->IsPurchased = saved.LoadPlaceIsPurchased(id);
    Model->PricePurchase =
        EntityController::LoadPrice(saved, View->gameObject().name, Config->PricePurchase, true);
    // Num holds the table's count on entry and is overwritten with what is still wanted. For a
    // count of 5, a saved 3 stays 3, 9 becomes 5 and -2 becomes 0. A second run would take the
    // lowered number as its limit.
    for (auto& goods : Model->purchase) {
        const int remaining = saved.LoadAreaGoodsRemaining(id, goods.Type, goods.Num);
        goods.Num = std::clamp(remaining, 0, goods.Num);
    }
}

void AreaController::SwitchToState(std::unique_ptr<Area::AreaState> state) {
    // Without a state manager the passed state is simply destroyed on return.
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

Area::AreaState* AreaController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void AreaController::Dispose() {
    // The manager is kept, so after an explicit Dispose the destructor calls this again, and the
    // manager's Dispose must tolerate a repeat.
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level
