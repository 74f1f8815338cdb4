#pragma once

#include <concepts>

#include "places/venue/VenueHidden.h"
#include "places/venue/VenueState.h"

namespace Game::Level::Venue {

// A venue's hidden state (VenueHidden) over the kind's family base.
template <class Base>
requires std::derived_from<Base, VenueState>
class VenueHiddenState : public Base {
public:
    void Initialize() override { _hidden.Initialize(); }
    void Dispose() override { _hidden.Dispose(); }

protected:
    VenueHidden _hidden{*this};
};

} // namespace Game::Level::Venue
