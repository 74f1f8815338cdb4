/*
 * Shares one view among several dialogs. Claim gives it to the first and queues the rest, and
 * Leave passes it on in order of arrival. The dialogs are held by plain pointer, so each must call
 * Leave before it is destroyed.
 */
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

bool AffirmHudView::Claim(AffirmDialog& dialog) {
    if (_showing == nullptr || _showing == &dialog) {
        _showing = &dialog;
        return true;
    }
    _waiting.push_back(&dialog);
    return false;
}

void AffirmHudView::Leave(AffirmDialog& dialog) {
    // A dialog may close while still waiting; it then only drops out of the line.
    std::erase(_waiting, &dialog);
    if (_showing != &dialog) return;
    _showing = nullptr;
    if (_waiting.empty()) return;
    _showing = _waiting.front();
    _waiting.pop_front();
    SetIsActive(true); // the closing dialog hid the view; this opening resets its texts
    _showing->TakeView();
}

void AffirmHudView::SetCancelVisible(bool visible) {
    if (_cancelButton) _cancelButton->gameObject().SetActive(visible);
}

} // namespace Game::UI::Hud
