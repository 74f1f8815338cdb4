/*
 * Draws the settings window: the toggles' faces, the texts, the swap between the switch panel and
 * the contact panel, and the opening and closing animations. Enabling the view connects the
 * buttons it handles itself and starts the opening; disabling it releases them and puts the groups
 * at rest. The contacts come from the config, which SetGameConfig has to supply first. Both
 * animations use one sequence handle and one list of resting positions, so each begins with
 * GroupFadeSlide::Restart.
 */
#include "services/hud/SettingsHudView.h"

#include "data/config/GameConfig.h"
#include "engine/device/SystemInfo.h"
#include "engine/tween/Tweens.h"
#include "platform/device/AndroidHelper.h"
#include "services/LoadResourceController.h"
#include "services/hud/GroupFadeSlide.h"

namespace Game::UI::Hud {

void SettingsHudView::ShowOffFace(const Engine::Toggle& toggle, bool on) {
    // A toggle without a child of this name is left as it is.
    if (Engine::Ref<Engine::Transform> off = toggle.transform().Find("Off")) off->gameObject().SetActive(!on);
}

void SettingsHudView::OnRefToggleStateClick(bool sound, bool music, bool haptic, bool glass, bool rocker) {
    const std::pair<Engine::Toggle*, bool> switches[] = {{_soundToggle.Get(), sound},
                                                         {_musicToggle.Get(), music},
                                                         {_hapticToggle.Get(), haptic},
                                                         {_glassToggle.Get(), glass},
                                                         {_rockerToggle.Get(), rocker}};
    for (const auto& [toggle, on] : switches) {
        if (toggle == nullptr) continue;
        toggle->SetIsOn(on);
        // Needed for a toggle that already held this value: nothing changes, so no handler can be
        // relied on to set its face.
        ShowOffFace(*toggle, on);
    }
}

void SettingsHudView::OnRefVersionsClick(const std::string& version) {
    if (_versionsText) _versionsText->text = version;
}

void SettingsHudView::SetDeviceId() {
    if (_deviceId) _deviceId->text = Engine::SystemInfo::deviceUniqueIdentifier();
}

void SettingsHudView::SetLoginText(bool loggedIn, const std::string& userId) {
    // Logged out, the account text is emptied whatever id was passed.
    if (_userText) _userText->text = loggedIn ? userId : std::string();
    if (_loginText) _loginText->text = loggedIn ? "退出登录" : "登录";
}

void SettingsHudView::OnLinkButtonClick() {
    if (IsLinkShown()) return;
    if (_linkUI) _linkUI->SetActive(true);
    if (_settingUI) _settingUI->SetActive(false);
    // The panels have been swapped by now; without a config the two contact texts just keep what
    // they held.
    if (_config == nullptr) return;
    if (_linkPhoneText) _linkPhoneText->text = _config->KF_Phone;
    if (_linkQQText) _linkQQText->text = _config->QQ_Number;
}

void SettingsHudView::OnCopyPhoneButtonClick() {
    CopyContact(_config != nullptr ? _config->KF_Phone : std::string());
}

void SettingsHudView::OnCopyQQButtonClick() {
    CopyContact(_config != nullptr ? _config->QQ_Number : std::string());
}

// Shared by both contacts: the text goes to the clipboard, the switch panel comes back and a toast
// confirms the copy.
void SettingsHudView::CopyContact(const std::string& text) {
    AndroidHelper::SetClipboard(text);
    ShowSettings();
    LoadResourceController::GetInstance().OnCommonHintClick(CopiedToast);
}

void SettingsHudView::OnCloseLinkUIClick() {
    ShowSettings();
}

void SettingsHudView::ShowSettings() {
    // Besides skipping needless work, this check establishes that _linkUI is set, which the next
    // line relies on.
    if (!IsLinkShown()) return;
    _linkUI->SetActive(false);
    if (_settingUI) _settingUI->SetActive(true);
}

// Group 0 is the background; 1 and 2 sit above the middle, 3 below.
void SettingsHudView::TweenOnClick() {
    Engine::SequenceHandle sequence = GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
    for (size_t i = 0; i < canvasGroups.size() && i < 4; ++i) {
        // An empty entry is skipped but keeps its index, so the groups after it keep their roles
        // and resting positions.
        if (!canvasGroups[i]) continue;
        // Group 1 gets +200 and group 3 gets -200; both start at 0.2 s and end at 0.7 s. Group 0
        // stays in place and starts at once.
        const float offset = i == 0 ? 0.0f : (i == 3 ? -SlideDistance : SlideDistance);
        GroupFadeSlide{0.0f, 1.0f, offset, i == 0 ? 0.0f : PanelsDelay, TweenSeconds, Engine::Ease::OutExpo}
            .InsertInto(sequence, *canvasGroups[i], _rest[i]);
    }
}

void SettingsHudView::TweenOffClick(std::function<void()> onClosed) {
    Engine::SequenceHandle sequence = GroupFadeSlide::Restart(_tween, canvasGroups, _rest, *this);
    for (size_t i = 0; i < canvasGroups.size() && i < 4; ++i) {
        if (!canvasGroups[i]) continue;
        // The panels move into place from the other side while they fade out.
        const float offset = i == 0 ? 0.0f : (i == 3 ? SlideDistance : -SlideDistance);
        // The fade starts from the alpha the group has at this point, not from a fixed value as in
        // the opening. No group is delayed, so all end together at 0.5 s.
        GroupFadeSlide{canvasGroups[i]->alpha, 0.0f, offset, 0.0f, TweenSeconds, Engine::Ease::OutExpo}
            .InsertInto(sequence, *canvasGroups[i], _rest[i]);
    }
    sequence.OnComplete([this, onClosed = std::move(onClosed)] {
        // The callback, which hides the window, comes before the groups are restored; the other
        // order would bring the faded window back into view first.
        if (onClosed) onClosed();
        GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
    });
}

void SettingsHudView::OnEnable() {
    if (_userText) _userText->text.clear();
    // Only the buttons the view handles itself; the mediator connects the toggles and the close,
    // log-in and privacy buttons.
    if (_copyPhoneButton) _copyPhoneButton->onClick += {this, &SettingsHudView::OnCopyPhoneButtonClick};
    if (_copyQQButton) _copyQQButton->onClick += {this, &SettingsHudView::OnCopyQQButtonClick};
    if (_linkButton) _linkButton->onClick += {this, &SettingsHudView::OnLinkButtonClick};
    if (_closeLinkButton) _closeLinkButton->onClick += {this, &SettingsHudView::OnCloseLinkUIClick};
    TweenOnClick();
}

void SettingsHudView::OnDisable() {
    // Mirrors OnEnable: a button connected there needs its line here, so that repeated openings do
    // not pile up handlers.
    if (_copyPhoneButton) _copyPhoneButton->onClick -= {this, &SettingsHudView::OnCopyPhoneButtonClick};
    if (_copyQQButton) _copyQQButton->onClick -= {this, &SettingsHudView::OnCopyQQButtonClick};
    if (_linkButton) _linkButton->onClick -= {this, &SettingsHudView::OnLinkButtonClick};
    if (_closeLinkButton) _closeLinkButton->onClick -= {this, &SettingsHudView::OnCloseLinkUIClick};
    // A window hidden mid-animation rests in place, fully shown, for its next opening.
    _tween.Kill();
    GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
}

} // namespace Game::UI::Hud
