#include "services/hud/AffirmHudView.h"

#include "engine/core/GameObject.h"

namespace Game::UI::Hud {

void AffirmHudView::OnEnable() {
    if (_titleText) _titleText->text = DefaultTitle;
    if (_msgText) _msgText->text = DefaultMsg;
}

void AffirmHudView::RefMsg(const std::string& title, const std::string& msg) {
    if (!title.empty() && _titleText) _titleText->text = title;
    if (!msg.empty() && _msgText) _msgText->text = msg;
}

void AffirmHudView::SetCancelVisible(bool visible) {
    if (_cancelButton) _cancelButton->gameObject().SetActive(visible);
}

} // namespace Game::UI::Hud
