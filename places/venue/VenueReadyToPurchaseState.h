#pragma once

#include <concepts>

#include "framework/core/Inject.h"
#include "flow/GameView.h"
#include "places/venue/VenuePurchase.h"
#include "places/venue/VenueState.h"

namespace Game::Level::Venue {

// A venue's ready-to-purchase state (VenuePurchase) over the kind's family base; the game
// view (its camera) is injected.
template <class Base>
requires std::derived_from<Base, VenueState>
class VenueReadyToPurchaseState : public Base {
public:
    void Initialize() override { _purchase.Initialize(_gameView); }
    void Dispose() override { _purchase.Dispose(); }
    Injection::InjectFieldList InjectFields() const override {
        return Injection::Inject<&VenueReadyToPurchaseState::_gameView>(Base::InjectFields());
    }

    int Price() const { return _purchase.Price; }

protected:
    UI::GameView* _gameView = nullptr;
    VenuePurchase _purchase{*this};
};

} // namespace Game::Level::Venue
