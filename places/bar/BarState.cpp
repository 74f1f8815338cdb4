/*
 * Gives the bar's states their bar and one shared offer test, so the first choice and later star
 * changes follow the same rule.
 */
#include "places/bar/BarState.h"

#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/bar/BarController.h"

namespace Game::Level::Bar::BarStates {

// Overrides must pass this list on, or _bar stays null.
Injection::InjectFieldList BarState::InjectFields() const {
    return Injection::Inject<&BarState::_bar>(EntityState::InjectFields());
}

bool BarState::IsPurchasable(const AreaController* area, int stars) const {
    return IsPurchasableIn(*_bar, *_bar->Model, area, stars);
}

} // namespace Game::Level::Bar::BarStates
