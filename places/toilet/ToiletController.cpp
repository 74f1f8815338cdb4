/*
 * Builds a toilet from its view and keeps track of which cabins are free. The constructor works in
 * a fixed order: table row, model with its saved values, cabins, pads, queue, and finally the
 * first state. Afterwards CabinesMap is what the states work with: GetAvailableCabine reads its
 * flags and SetCabineFree writes them. Its pointers are plain ones into _cabines, which owns the
 * cabins.
 */
#include "places/toilet/ToiletController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/tables/l_RestConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "places/common/ItemPads.h"
#include "places/common/LineController.h"
#include "places/common/PlaceControllerImpl.h"
#include "places/toilet/ToiletInitializeState.h"
#include "places/toilet/ToiletView.h"

namespace Game::Level {

// Instantiates the template's members here, where their definitions are included.
template class PlaceController<ToiletView, ToiletModel, Toilet::ToiletState::ToiletState>;

ToiletController::ToiletController()
    : PlaceController(std::make_unique<ToiletModel>(std::string(), 0, ::Game::Config::EntityType::WC,
                                                    ::Game::Config::l_RestConfig{}, 0, 0)) {}

ToiletController::ToiletController(Engine::Ref<ToiletView> view, const Injection::Context& context)
    : PlaceController(view) {
    CameraAngleSign = view->CameraAngleSign;
    const Building built = BeginBuilding(context);
    const ::Game::Config::GameConfig& config = built.config;
    const Domain::GameModel& saved = built.saved;
    // Also sets Config, which the next statement dereferences, and yields the id under which the
    // saved values are looked up.
    const std::string id = FindNumberedRow(saved, Config, "l_RestConfig", "toilet");
    AdoptModel(std::make_unique<ToiletModel>(id, LoadSavedLevel(saved, id), view->Type, *Config,
                                             saved.LoadPlaceVisualIndex(id), CameraAngleSign),
               saved, id);
    ShowOnSign();

    // Needs the adopted model, whose ID, area and stay duration go into each cabin.
    BuildCabines(config, saved);
    _itemCashPile = MakePad(view->ItemCashPileView.Get(), config.PlayerCashPileRadius);
    _itemBuyUpdate = MakePad(view->ItemBuyUpdateView.Get(), config.PlayerBuyUpdateRadius);
    // A view without a route leaves Line null even on a built toilet.
    if (const RouteView* route = view->Line.Get()) {
        _line = std::make_unique<LineController>(*route);
        Line = _line.get();
    }

    // Last, so the state finds cabins, pads and queue in place.
    SwitchToState(std::make_unique<Toilet::ToiletState::ToiletInitializeState>());
}

void ToiletController::BuildCabines(const ::Game::Config::GameConfig& config,
                                    const Domain::GameModel& saved) {
    const int visitsMax = config.ToiletVisitsCountMax;
    for (size_t i = 0; i < View->Items.size(); ++i) {
        const Engine::Ref<ItemToiletCabineView>& cabineView = View->Items[i];
        // A skipped view still uses up its index: with view 1 missing, the cabins end in _0 and
        // _2, so each keeps its own saved count.
        if (!cabineView) continue;
        auto cabine = std::make_unique<ItemToiletController>(
            Engine::Ref<Engine::Transform>(&cabineView->transform()), config.PlayerToiletItemRadius,
            cabineView->Type(), cabineView, Model->ID + "_" + std::to_string(i), Model->Area);
        cabine->StayDuration = Model->StayDuration;
        cabine->VisitsCountMax = visitsMax;
        // A cabin never restocked starts dry; a count saved outside 0 ... max is clamped.
        const int visits = saved.LoadVisitsCount(cabine->ID, visitsMax);
        // With a maximum of 5, a saved 9 becomes 5 and -1 becomes 0. The inner max keeps the upper
        // bound from falling below 0, which std::clamp does not allow.
        cabine->VisitsCount = std::clamp(visits, 0, std::max(visitsMax, 0));
        if (visits != cabine->VisitsCount)
            Engine::Log::Warning("Saved visit count " + std::to_string(visits) + " of cabin " + cabine->ID +
                                 " is outside 0 ... " + std::to_string(visitsMax) + "; clamped");
        // The flag is a copy taken now; later changes in the cabin reach it only when someone
        // writes it, as SetCabineFree does.
        CabinesMap.emplace_back(cabine.get(), cabine->IsAvailable());
        _cabines.push_back(std::move(cabine));
    }
}

ToiletController::~ToiletController() {
    // Runs while cabins, pads and queue still exist, since members are destroyed after this body.
    Dispose();
}

ItemToiletController* ToiletController::GetAvailableCabine() const {
    for (const auto& [cabine, isFree] : CabinesMap)
        if (isFree && cabine) return cabine;
    return nullptr;
}

void ToiletController::SetCabineFree(const ItemToiletController* cabine, bool isFree) {
    for (auto& [pad, flag] : CabinesMap)
        if (pad == cabine) flag = isFree;
}

bool ToiletController::IsCabineFree(const ItemToiletController* cabine) const {
    for (const auto& [pad, flag] : CabinesMap)
        if (pad == cabine) return flag;
    // An unknown cabin counts as taken.
    return false;
}

} // namespace Game::Level
