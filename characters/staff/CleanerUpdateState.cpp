/*
 * Supplies the cleaner's part of the upgrade offer: what the offer is built from, when it is
 * allowed and what a payment does. A payment first brings the model to its new level, and only
 * then do the camera, the next offer test and the progress event make use of it.
 */
#include "characters/staff/CleanerUpdateState.h"

#include "characters/camera/CameraController.h"
#include "characters/common/CleanerUnitView.h"
#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/TaskType.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/core/EventManager.h"
#include "places/common/CleanerController.h"
#include "places/common/CleanerView.h"
#include "places/common/ItemController.h"
#include "places/common/UpgradeOffer.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Cleaner::CleanerState {

using Config::ConstConfig;
using Config::TaskType;
using Events::EventManager;

std::unique_ptr<UpgradeOffer> CleanerUpdateState::MakeOffer() const {
    EntityHudView* hud = _cleaner->View->HudView.Get();
    // When there is no sign, the cleaner's transform takes its place, so the last two arguments
    // are then the same transform.
    return std::make_unique<UpgradeOffer>(
        *_gameManager, _gameView, *_cleaner->Model, _cleaner->ItemBuyUpdate(), hud,
        hud ? Engine::Ref<Engine::Transform>(&hud->transform()) : _cleaner->Transform(),
        _cleaner->Transform());
}

bool CleanerUpdateState::IsUpdatableNow(int stars) const {
    const CleanerModel& model = *_cleaner->Model;
    return _cleaner->IsUpdatable(model.IsMaxed, stars, model.TargetUpdateProgress) &&
           _gameManager->IsPreUpdatable(model, model.Type);
}

void CleanerUpdateState::OnUpgradePaid() {
    CleanerModel& model = *_cleaner->Model;
    // The order matters: a cleaner at level 2 goes to 3, 3 is saved under its ID, and UpdateModel
    // then runs with Lvl already at 3. Refreshing first would work from the old level.
    model.Lvl += 1;
    _gameManager->Model->SavePlaceLvl(model.ID, model.Lvl);
    model.UpdateModel();
    if (::CameraController* camera = _gameView ? _gameView->CameraController.Get() : nullptr) {
        CleanerUnitView* figure = _cleaner->UnitView();
        const int lvl = model.Lvl;
        // The callback holds a Ref, which it tests again when it runs, and its own copy of the
        // level, so it shows the level bought by this payment even if the model has moved on
        // since.
        camera->SetTarget(
            figure ? Engine::Ref<Engine::Transform>(&figure->transform()) : _cleaner->Transform(),
            [figure = Engine::Ref<CleanerUnitView>(figure), lvl] {
                if (CleanerUnitView* view = figure.Get()) {
                    view->PlayUnitParticles(lvl);
                    view->PlaySkinView(lvl);
                }
            },
            false);
        camera->ZoomIn(true, 10.0f, 0.8f);
    }
    // Comes after UpdateModel, so the test for a further upgrade reads the refreshed model and not
    // the values of the level just left.
    CheckIsUpdatable(BuildStars());
    if (_gameManager->Player)
        _gameManager->Player->SwitchToState(std::make_unique<Player::PlayerPauseState>());
    // The payment step has deleted the upgrade residue.
    LoadResourceController::GetInstance().AwaitToDayTask(model.IsHorseParkCleaner ? TaskType::UpHorseWaiter
                                                         : model.IsBonfireCleaner ? TaskType::UpBonfireWaiter
                                                                                  : TaskType::UpCleaner);
    _gameManager->FireProgressChanged(BuildStars());
}

} // namespace Game::Level::Cleaner::CleanerState
