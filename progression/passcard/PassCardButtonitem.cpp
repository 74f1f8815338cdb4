/*
 * Keeps the pass-card button's bar and level text in step with the player's record. The bar's fill
 * arrives with the event, while the level is read afresh from the model, so a sender must store
 * the new level before dispatching, as PassCardList::BuyLevel does.
 */
#include "progression/passcard/PassCardButtonitem.h"

#include <any>
#include <string>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/PassCardStorage.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "progression/passcard/PassCardTrack.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::ConstConfig;

void PassCardButtonitem::OnEnable() {
    Events::EventManager::Instance().onEvent(ConstConfig::Event_PassCardStatus, this, [this](const std::any& data) {
        // The pointer form of any_cast gives null for a payload of another type, so an int or
        // double is ignored rather than throwing.
        if (const auto* fill = std::any_cast<float>(&data)) OnPassCardStatus(*fill);
    });
}

void PassCardButtonitem::OnDisable() {
    Events::EventManager::Instance().offEvent(ConstConfig::Event_PassCardStatus, this);
}

void PassCardButtonitem::OnPassCardStatus(float fill) {
    if (_imgFill) _imgFill->SetFillAmount(fill);
    const GameManager* manager = LoadResourceController::GetInstance().mGameManager;
    // The bar is already set here; without a model only the level text keeps its old value.
    if (!_passlv || manager == nullptr || !manager->Model) return;
    _passlv->text = std::to_string(PassCardTrack::Standard().ShownLevel(manager->Model->PassCardStorage().lvl));
}

} // namespace Game::UI::Hud
