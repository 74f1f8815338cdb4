/*
 * Fills a booster card from its table row and reports presses of its button through ON_CLICK,
 * passing the card itself so that a listener can read Config.
 */
#include "progression/map/MapPopIncomeItemView.h"

#include <string>

#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

void MapPopIncomeItemView::RefGameView(const Config::l_IncomeAdditionConfig& row) {
    // Only a pointer is kept, so the row has to outlive the card's use of it.
    Config = &row;
    const LoadResourceController& hub = LoadResourceController::GetInstance();
    if (_nameText) _nameText->text = row.Name;
    if (_typeText) _typeText->text = row.Explain;
    if (_needtypeText) _needtypeText->text = std::to_string(row.NeedCount);
    if (_needspr)
        if (auto icon = hub.GetMoneyIcon(row.NeedCode, 0)) _needspr->sprite = icon->path;
    if (_awardspr)
        if (auto icon = hub.GetMoneyIcon(row.AwardCode, 0)) _awardspr->sprite = icon->path;
}

void MapPopIncomeItemView::OnBackClick() {
    ON_CLICK.Invoke(this);
}

void MapPopIncomeItemView::OnEnable() {
    if (_sureButton) _sureButton->onClick += {this, &MapPopIncomeItemView::OnBackClick};
}

// Removes what OnEnable added, so reopening the card does not leave two handlers on the button.
void MapPopIncomeItemView::OnDisable() {
    if (_sureButton) _sureButton->onClick -= {this, &MapPopIncomeItemView::OnBackClick};
}

} // namespace Game::UI::Hud
