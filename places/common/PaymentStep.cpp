/*
 * Turns a player standing on a pad into chunked payments against either the purchase or the
 * upgrade price. Begin arms the step; each pad event or direct caller then goes through NextChunk,
 * which tests the gates, and SaveChunk, which lowers purse, residue and price together. Reaching 0
 * in Pay branches on _atZero. Remaining reads the model, while _price stays at the amount Begin
 * found, and _active decides whether there is anything to pay or undo.
 */
#include "places/common/PaymentStep.h"

#include <algorithm>
#include <utility>

#include "data/model/GameModel.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "places/common/EntityModel.h"
#include "places/common/ItemController.h"

namespace Game::Level {

PaymentStep::PaymentStep(GameManager& manager, EntityModel& model, ItemController& pad,
                         std::string residueName, PriceKind kind, Engine::Ref<Engine::Transform> hud)
    : _manager(manager), _model(model), _pad(pad), _residueName(std::move(residueName)), _kind(kind),
      _hud(hud) {}

PaymentStep::~PaymentStep() {
    End();
}

std::string PaymentStep::UpdateResidueName(std::string_view viewName) {
    return std::string(viewName) + "Update";
}

void PaymentStep::Begin(Completed completed, Allowed allowed, AtZero atZero, Registration registration) {
    // Has to precede the assignments below: End undoes an earlier run by the old _registration, so
    // a second Begin does not leave the listener added twice.
    End();
    _completed = std::move(completed);
    _allowed = std::move(allowed);
    _atZero = atZero;
    _registration = registration;
    // With a price of 100 and 40 paid in an earlier run, _price becomes 60 and the chunk rule
    // works from 60.
    _price = Remaining();
    // This branch returns while _active is still false, so the pad is not registered and a later
    // End does nothing.
    if (_price <= 0 && _atZero == AtZero::Complete) {
        Engine::PrefsCommitScope commit;
        Complete();
        return;
    }
    _active = true;
    if (_registration == Registration::Register) _manager.AddItem(&_pad, true);
    if (_registration != Registration::CallerDrives)
        _pad.PLAYER_ON_ITEM.Add({this, &PaymentStep::OnPlayerOnItem});
    if (_price > 0) return;
    Engine::PrefsCommitScope commit;
    if (_atZero == AtZero::KeepResidue) {
        if (_completed) _completed();
    } else {
        Complete();
    }
}

void PaymentStep::End() {
    if (!_active) return;
    _active = false;
    if (_registration != Registration::CallerDrives)
        _pad.PLAYER_ON_ITEM.Remove({this, &PaymentStep::OnPlayerOnItem});
    if (_registration == Registration::Register) _manager.RemoveItem(&_pad);
}

void PaymentStep::OnPlayerOnItem(ItemController*) {
    Pay();
}

int PaymentStep::Remaining() const {
    return _kind == PriceKind::Purchase ? _model.PricePurchase : _model.PriceUpdate;
}

void PaymentStep::SetRemaining(int value) {
    (_kind == PriceKind::Purchase ? _model.PricePurchase : _model.PriceUpdate) = value;
}

int PaymentStep::NextChunk() {
    // A KeepResidue step stays active at 0, and the price test here keeps Pay from reporting
    // Completed again.
    if (!_active || Remaining() <= 0) return 0;
    const int purse = _manager.Model->LoadCash();
    if (purse <= 0 || _manager.IsPanelHoldProgress) return 0;
    if (_allowed && !_allowed()) return 0;
    const Engine::Vector3 target = _hud               ? _hud->position()
                                   : _pad.Transform() ? _pad.Transform()->position()
                                                      : Engine::Vector3{};
    _manager.FireFlyToRemoveCash(target);
    return Utilities::MathUtil::CashFlyToRemoveCount(purse, Remaining(), _price);
}

bool PaymentStep::Pay() {
    const int chunk = NextChunk();
    if (chunk <= 0) return false;
    // This chunk and the completion it may bring reach the disk together.
    Engine::PrefsCommitScope commit;
    SaveChunk(chunk);
    if (Remaining() > 0) return false;
    switch (_atZero) {
    case AtZero::KeepResidue:
        if (_completed) _completed();
        break;
    case AtZero::CompleteAndContinue:
        Complete();
        break;
    case AtZero::Complete:
        // End goes first, so the pad is withdrawn and the listener gone before Completed runs,
        // which may switch the state.
        End();
        Complete();
        break;
    }
    return true;
}

bool PaymentStep::PayChunkOnly() {
    const int chunk = NextChunk();
    if (chunk <= 0) return false;
    Engine::PrefsCommitScope commit;
    SaveChunk(chunk);
    return true;
}

void PaymentStep::SaveChunk(int chunk) {
    auto& game = *_manager.Model;
    // With a purse of 50, 30 remaining and a chunk of 10, the residue is saved as 20 and the purse
    // as 40, then the model's price follows.
    const int remaining = Remaining() - chunk;
    game.SaveUnlockResidue(_residueName, remaining);
    game.SaveCash(game.LoadCash() - chunk);
    game.SetChanged();
    game.Save();
    SetRemaining(remaining);
    _model.SetChanged();
}

void PaymentStep::Complete() {
    _manager.Model->DelKeyUnlockResidue(_residueName);
    if (_completed) _completed();
}

} // namespace Game::Level
