/*
 * Joins the settings window's controls to the saved settings and the running game. Show subscribes
 * to panel-state events, connects the controls and then loads the saved values into the view; Hide
 * takes back the subscription and the connections. A toggle's handler redraws its off face, passes
 * the value to the part of the game it governs and saves it. Closing waits for the view's
 * animation before the window is hidden, whereas logging out hides it at once.
 */
#include "services/hud/SettingsHudMediator.h"

#include "characters/player/Joystick.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/device/Application.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/sound/SoundLoaderManager.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/PanelStateListener.h"
#include "framework/ui/WidgetBinding.h"
#include "platform/login/SocialManager.h"
#include "platform/sdk/U8SDKInterface.h"

namespace Game::UI::Hud {

using Game::Config::ConstConfig;

namespace {
// Null stands for logged out: OnRefDate then shows the log-in wording and OnLoginButtonClick does
// nothing.
const U8LoginResult* LoginResult() {
    if (!SocialManager::CanGetInstance()) return nullptr;
    Engine::Ref<SocialManager> social = SocialManager::Instance();
    return social ? social->GetChinaLoginData() : nullptr;
}

} // namespace

Injection::InjectFieldList SettingsHudMediator::InjectFields() const {
    return Injection::Inject<&SettingsHudMediator::_hudManager, &SettingsHudMediator::_gameManager,
                             &SettingsHudMediator::_config, &SettingsHudMediator::_gameView>();
}

void SettingsHudMediator::Show() {
    // Registered under this object, which is the key Hide uses to remove it.
    Events::EventManager::Instance().onEvent(ConstConfig::Event_UiPanelState, this,
                                             [this](const std::any&) { ListenPanelSatte(); });
    Connect(true);
    OnRefDate();
}

// One list serves both directions, so a control added here is connected by Show and released by
// Hide. The link and copy buttons are absent because the view connects them itself in OnEnable.
void SettingsHudMediator::Connect(bool on) {
    SettingsHudView* view = View();
    if (view == nullptr) return;
    BindClick(view->_closeBtnButton, on, this, &SettingsHudMediator::OnCloseButtonClick);
    BindClick(view->_loginButton, on, this, &SettingsHudMediator::OnLoginButtonClick);
    BindClick(view->_privacyButton, on, this, &SettingsHudMediator::OnPrivacyButtonClick);
    BindToggle(view->_soundToggle, on, this, &SettingsHudMediator::OnSoundToggleClick);
    BindToggle(view->_musicToggle, on, this, &SettingsHudMediator::OnMusicToggleClick);
    BindToggle(view->_hapticToggle, on, this, &SettingsHudMediator::OnHapticToggleClick);
    BindToggle(view->_glassToggle, on, this, &SettingsHudMediator::OnGlassToggleClick);
    BindToggle(view->_rockerToggle, on, this, &SettingsHudMediator::OnRockerToggleClick);
}

void SettingsHudMediator::OnRefDate() {
    SettingsHudView* view = View();
    if (view == nullptr) return;
    if (_config != nullptr) view->SetGameConfig(*_config);
    // The handlers are connected: a toggle that changes runs its handler with the saved value.
    view->OnRefToggleStateClick(Domain::GameModel::LoadSound(), Domain::GameModel::LoadMusic(),
                                Domain::GameModel::LoadHaptic(), Domain::GameModel::LoadGlass(),
                                Domain::GameModel::LoadRocker());
    view->OnRefVersionsClick(Engine::Application::version());
    view->SetDeviceId();
    if (view->_loginButton) view->_loginButton->gameObject().SetActive(true);
    const U8LoginResult* login = LoginResult();
    // Login data may lack a user id; the account text is then empty but the button still offers
    // logging out.
    view->SetLoginText(login != nullptr, login != nullptr ? login->userID.value_or("") : std::string());
}

void SettingsHudMediator::OnSoundToggleClick(bool on) {
    if (SettingsHudView* view = View(); view && view->_soundToggle)
        SettingsHudView::ShowOffFace(*view->_soundToggle, on);
    // The switch maps to full volume or silence, 1 or 0. Without a sound manager the choice is
    // still saved.
    if (auto sound = SoundLoaderManager::Instance()) sound->SetFXVoulme(on ? 1.0f : 0.0f);
    Domain::GameModel::SaveSound(on);
}

void SettingsHudMediator::OnMusicToggleClick(bool on) {
    if (SettingsHudView* view = View(); view && view->_musicToggle)
        SettingsHudView::ShowOffFace(*view->_musicToggle, on);
    if (auto sound = SoundLoaderManager::Instance()) sound->SetMusicVoulme(on ? 1.0f : 0.0f);
    Domain::GameModel::SaveMusic(on);
}

void SettingsHudMediator::OnHapticToggleClick(bool on) {
    if (SettingsHudView* view = View(); view && view->_hapticToggle)
        SettingsHudView::ShowOffFace(*view->_hapticToggle, on);
    // Vibration takes the switch's bool itself, not a 1 or 0 volume as sound and music do.
    if (auto sound = SoundLoaderManager::Instance()) sound->SetHapticVoulme(on);
    Domain::GameModel::SaveHaptic(on);
}

void SettingsHudMediator::OnGlassToggleClick(bool on) {
    if (SettingsHudView* view = View(); view && view->_glassToggle)
        SettingsHudView::ShowOffFace(*view->_glassToggle, on);
    // Saved before the event goes out: the event carries no value, so a listener that loads the
    // setting must already find the new one.
    Domain::GameModel::SaveGlass(on);
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_GlassState);
}

void SettingsHudMediator::OnRockerToggleClick(bool on) {
    if (SettingsHudView* view = View(); view && view->_rockerToggle)
        SettingsHudView::ShowOffFace(*view->_rockerToggle, on);
    // Without a game view or joystick there is nothing to update now, and the choice is only
    // saved.
    if (_gameView != nullptr && _gameView->Joystick) _gameView->Joystick->_showJoystick = on;
    Domain::GameModel::SaveRocker(on);
}

void SettingsHudMediator::OnCloseButtonClick() {
    SettingsHudView* view = View();
    // Once closing has begun, another press or panel-state event is ignored; otherwise the
    // animation would restart and the window could be hidden twice.
    if (view == nullptr || _closing) return;
    _closing = true;
    // Returns from the contact panel, if it is shown, so that the window does not reopen on it.
    view->OnCloseLinkUIClick();
    view->TweenOffClick([this] {
        if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
    });
}

void SettingsHudMediator::OnLoginButtonClick() {
    if (LoginResult() == nullptr) return;
    if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
    U8SDKInterface::Instance().Logout();
}

void SettingsHudMediator::OnPrivacyButtonClick() {
    U8SDKInterface& sdk = U8SDKInterface::Instance();
    if (sdk.ChannelName() == PrivacyChannel) sdk.ShowPrivacyPolicy();
}

// Runs on every panel-state event while the window is subscribed. The view's panel type decides
// whether it closes, and it then takes the close button's path, including the guard against
// closing twice.
void SettingsHudMediator::ListenPanelSatte() {
    SettingsHudView* view = View();
    if (view != nullptr && PanelStateListener::ClosesOnPanelState(view->_panelType)) OnCloseButtonClick();
}

void SettingsHudMediator::Hide() {
    // The event handler and the controls all refer to this object, so both kinds of connection are
    // released here.
    Events::EventManager::Instance().offEvent(ConstConfig::Event_UiPanelState, this);
    Connect(false);
}

} // namespace Game::UI::Hud
