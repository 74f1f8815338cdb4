/*
 * Draws one skin cell from its table row and passes its button's press on as an event that carries
 * the cell. Initialize can run again on a reused cell, because it sets the head, badge and both
 * markers anew. OnEnable and OnDisable add and remove the press handler as a pair.
 */
#include "progression/person/personPifuView.h"

#include <algorithm>
#include <string>

#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

namespace {
constexpr const char* kHeadPath = "UITexture/PersonPifu/head_";
constexpr const char* kStylePath = "UITexture/PersonPifu/headstyle_";
} // namespace

void personPifuView::Initialize(const Config::l_PersonPifuConfig& row, const std::vector<int>& owned, int worn) {
    // Only the address is kept, so the row has to outlive the cell's use of it.
    Config = &row;
    const bool has = std::find(owned.begin(), owned.end(), row.Id) != owned.end();
    if (_head) _head->sprite = kHeadPath + std::to_string(row.Uid);
    if (style) {
        const bool badge = row.Style != Config::RoleStyle::None;
        style->gameObject().SetActive(badge);
        if (badge) style->sprite = kStylePath + std::to_string(static_cast<int>(row.Style));
    }
    if (_isHave) _isHave->SetActive(!has);
    // A worn id that is missing from `owned` shows no worn marker.
    if (_hashave) _hashave->SetActive(has && row.Id == worn);
}

void personPifuView::ButtonClick() {
    ON_PIFU_CLICK.Invoke(this);
}

void personPifuView::OnEnable() {
    if (_button) _button->onClick += {this, &personPifuView::ButtonClick};
}

void personPifuView::OnDisable() {
    if (_button) _button->onClick -= {this, &personPifuView::ButtonClick};
}

} // namespace Game::UI::Hud
