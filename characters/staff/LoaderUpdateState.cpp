/*
 * Fills in the three parts of the shared staff upgrade that differ for loaders: the offer, the
 * test for showing it and the effect of a finished payment. StaffUpdateState builds the offer
 * through MakeOffer on entry and hands it the other two as callbacks. Payment is taken for one
 * loader, but the effect reaches the hired loaders of its area together, after which the offer is
 * tested again.
 */
#include "characters/staff/LoaderUpdateState.h"

#include <vector>

#include "characters/camera/CameraController.h"
#include "characters/common/LoaderUnitView.h"
#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/TaskType.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/core/EventManager.h"
#include "places/common/EntityHudView.h"
#include "places/common/ItemController.h"
#include "places/common/LoaderController.h"
#include "places/common/LoaderView.h"
#include "places/common/UpgradeOffer.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Loader::LoaderStates {

using Config::ConstConfig;
using Config::TaskType;
using Events::EventManager;

std::unique_ptr<UpgradeOffer> LoaderUpdateState::MakeOffer() const {
    // A loader without a sign uses its own transform instead, so the offer still has a place to
    // point at. The same transform fills both of the offer's position arguments.
    EntityHudView* hud = _loader->View->HudView.Get();
    const Engine::Ref<Engine::Transform> sign =
        hud ? Engine::Ref<Engine::Transform>(&hud->transform()) : _loader->Transform();
    return std::make_unique<UpgradeOffer>(*_gameManager, _gameView, *_loader->Model, _loader->ItemBuyUpdate(),
                                          hud, sign, sign);
}

bool LoaderUpdateState::IsUpdatableNow(int stars) const {
    // With a base of 1, loader number 3 passes the first test at level 2 and fails it at level 1
    // or 3. The later tests are skipped once one fails.
    const LoaderModel& model = *_loader->Model;
    // Only the area's most recently hired loader (number = level + base) offers the upgrade.
    return model.Lvl == model.Number - Base() &&
           _loader->IsUpdatable(model.IsMaxed, stars, model.TargetUpdateProgress) &&
           _gameManager->IsPreUpdatable(model, Config::EntityType::None);
}

void LoaderUpdateState::OnUpgradePaid() {
    LoaderModel& model = *_loader->Model;
    ::CameraController* camera = _gameView ? _gameView->CameraController.Get() : nullptr;
    // A snapshot: each raised level re-tests places and loaders, which may hire or switch.
    const std::vector<LoaderController*> hired = _gameManager->FindPurchasedLoaderByArea(model.Area);
    for (LoaderController* loader : hired) {
        LoaderModel& raised = *loader->Model;
        // The new level is set and saved before the model is refreshed and progress is fired, so
        // listeners read the raised value. Progress fires once per loader: during the first pass,
        // loaders later in the list still have their old level.
        raised.Lvl += 1;
        _gameManager->Model->SavePlaceLvl(raised.ID, raised.Lvl);
        raised.UpdateModel();
        if (camera) camera->ZoomIn(true, 10.0f, 0.8f);
        raised.SetChanged();
        _gameManager->FireProgressChanged(BuildStars());
    }
    if (camera) {
        LoaderUnitView* figure = _loader->UnitView();
        // Both lists are filled in one loop and share an index, so a missing figure still takes
        // its slot. The camera callback copies them and touches no controller; a figure gone by
        // then is skipped.
        std::vector<Engine::Ref<LoaderUnitView>> figures;
        std::vector<int> levels;
        for (LoaderController* loader : hired) {
            figures.emplace_back(loader->UnitView());
            levels.push_back(loader->Model->Lvl);
        }
        camera->SetTarget(
            figure ? Engine::Ref<Engine::Transform>(&figure->transform()) : _loader->Transform(),
            [figures, levels] {
                for (std::size_t i = 0; i < figures.size(); ++i)
                    if (LoaderUnitView* view = figures[i].Get()) {
                        view->PlayUnitParticles(levels[i]);
                        view->PlaySkinView(levels[i]);
                    }
            },
            false);
    }
    // The levels have just moved, so the offer must be tested again: number 3 with base 1 matched
    // at level 2 and no longer does at level 3.
    CheckIsUpdatable(BuildStars());
    if (_gameManager->Player)
        _gameManager->Player->SwitchToState(std::make_unique<Player::PlayerPauseState>());
    // The payment step has deleted the upgrade residue.
    LoadResourceController::GetInstance().AwaitToDayTask(model.IsCanteenWriter ? TaskType::UpWaiter
                                                                               : TaskType::UpLoader);
}

} // namespace Game::Level::Loader::LoaderStates
