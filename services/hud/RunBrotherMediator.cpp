/*
 * Reads the courier's pearl price before the window shows and sets the pay buttons by whether a
 * courier exists. The same stored price is then drawn and charged, and the reward goes to the
 * courier through OverServeRun.
 */
#include "services/hud/RunBrotherMediator.h"

#include "characters/courier/RunBrotherController.h"
#include "data/config/GameConfig.h"

namespace Game::UI::Hud {

void RunBrotherMediator::BeforeShow() {
    // The window's own config wins, then the resource controller's; with neither the price is 0.
    const Game::Config::GameConfig* config =
        _config != nullptr ? _config : LoadResourceController::GetInstance().Config();
    _pearlPrice = config != nullptr ? config->AdsComPearlPrice : 0;
    const bool courier = _gameManager != nullptr && _gameManager->RunBrother != nullptr;
    RunBrotherHudView* view = View();
    for (const Engine::Ref<Engine::Button>* pay :
         {&view->_buyByGemButton, &view->_playAdsButton, &view->_playShareButton})
        if (*pay) (*pay)->interactable = courier;
}

void RunBrotherMediator::OverServeRun() {
    // This runs even without a courier; only the notification below needs one.
    LoadResourceController::GetInstance().HasRunBrotherGuest(false);
    if (_gameManager != nullptr && _gameManager->RunBrother != nullptr) _gameManager->RunBrother->FireStaffPurchased();
}

} // namespace Game::UI::Hud
