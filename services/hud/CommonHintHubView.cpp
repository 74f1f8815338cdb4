/*
 * Hides the line template on enabling, so only its copies are seen.
 */
#include "services/hud/CommonHintHubView.h"

namespace Game::UI::Hud {

void CommonHintHubView::OnEnable() {
    if (_Item) _Item->SetActive(false);
}

} // namespace Game::UI::Hud
