/*
 * Runs an award window from opening to close. Show fills one pooled item per award; the confirm
 * press starts the fade, grants the awards unless the mode is ShowOnly, and sends the currencies
 * flying from their items; the end of the fade closes the window. Hide undoes what Show set up,
 * returns the items to the pool and sends the level and progress events. Granting and flying
 * belong to the press, while _slots is still filled, not to the end of the fade.
 */
#include "services/hud/ComAwardHudMediator.h"

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "framework/sound/SoundLoaderManager.h"
#include "framework/ui/HudManager.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::AwardType;
using Game::Config::l_AwardConfig;

namespace {
constexpr const char* kOpenSound = "com_getaward";

// The kinds that fly at the confirm; other kinds are granted without a flight.
bool IsFlownCurrency(AwardType type) {
    return type == AwardType::Cash || type == AwardType::FamePlate || type == AwardType::Pearl;
}
} // namespace

Injection::InjectFieldList ComAwardHudMediator::InjectFields() const {
    return Injection::Inject<&ComAwardHudMediator::_hudManager, &ComAwardHudMediator::_gameManager>();
}

void ComAwardHudMediator::Show() {
    // Heard while open, with no effect: the award window stays whatever the panel state says.
    Events::EventManager::Instance().onEvent(Config::ConstConfig::Event_UiPanelState, this,
                                             [](const std::any&) {});
    if (_gameManager != nullptr) _gameManager->IsPanelHoldProgress = true;
    if (auto sound = SoundLoaderManager::Instance()) sound->AddFxSound(kOpenSound, false);

    isRideAward = false;
    ComAwardHudView* view = View();
    if (view != nullptr && view->_awardItem) view->_awardItem->gameObject().SetActive(false);
    if (view != nullptr && view->_sureButton)
        view->_sureButton->onClick += {this, &ComAwardHudMediator::OnSureClick};

    // With nothing to show the window closes at once; the hold and the subscriptions above are
    // already in place for Hide to undo.
    if (Awards.empty()) {
        Close();
        return;
    }
    for (const l_AwardConfig& award : Awards) {
        if (view != nullptr && view->_awardItem && view->_container) {
            if (Engine::Ref<ComAwardItemView> item = view->items.Take(*view->_awardItem, view->_container.Get())) {
                // Filled while still hidden, so a reused copy does not flash its previous reward.
                item->RefGameView(award);
                _slots.push_back(item);
                item->gameObject().SetActive(true);
            }
        }
        // Noted even when no item could be shown for it. With several carriers in the list the
        // last one wins.
        if (award.AwardCode == AwardType::Carrier) {
            isRideAward = true;
            rideAward = award;
        }
    }
}

void ComAwardHudMediator::OnSureClick() {
    if (_confirmed) return; // one grant per window, however often the button is pressed
    _confirmed = true;
    ComAwardHudView* view = View();
    if (Engine::CanvasGroup* group = view != nullptr ? view->FirstGroup() : nullptr) {
        // Held as a reference because the group may be gone by the time the fade ends.
        Engine::Ref<Engine::CanvasGroup> groupRef = group;
        _fadeOut = Engine::Tweens::DOFade(*group, 0.0f, FadeOutSeconds).OnComplete([this, groupRef] {
            // Back to opaque first: closing may open the next award window on this view.
            if (groupRef) groupRef->alpha = 1.0f;
            Close();
        });
    } else {
        // No panel to fade: the window still closes after the fade's time (Hide stops it).
        _fadeOut = Engine::Tweens::DelayedCall(FadeOutSeconds, [this] { Close(); });
    }

    // The guide step opens only in hotel 1 at level 2, and the level is read before the grant
    // below can change the model.
    LoadResourceController& hub = LoadResourceController::GetInstance();
    if (_gameManager != nullptr && _gameManager->Model && _gameManager->Model->Hotel() == 1 &&
        _gameManager->Model->LoadLvl(0) == 2)
        hub.OpenGuidStep(GuideStepAfterFirstLevel);
    if (Mode == ComAwardMode::Grant) Grant();
    FlyCurrencies();
}

// For a carrier, AwardCount names the ride and is not an amount, which is why it goes into
// RideId_checke.
void ComAwardHudMediator::Grant() {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    // The grant itself starts a ride award's ride (with its added time); the window only
    // names the ride on offer, so the time and the daily task count once.
    if (isRideAward) LoadResourceController::RideId_checke = rideAward.AwardCount;
    Domain::GameModel* model = _gameManager != nullptr ? _gameManager->Model.get() : nullptr;
    Engine::PrefsCommitScope commit; // every reward reaches the disk together
    // Without a model the awards are still handed over here, but nothing is marked as changed or
    // saved below.
    hub.OnGetAward(Awards);
    if (model != nullptr) {
        model->SetChanged();
        model->Save();
    }
}

// Reads the items on show, so it has to run before Hide releases them; an award that got no item
// has no flight.
void ComAwardHudMediator::FlyCurrencies() const {
    for (const Engine::Ref<ComAwardItemView>& item : _slots) {
        if (!item || !IsFlownCurrency(item->Award.AwardCode)) continue;
        LoadResourceController::ShoujiTween(item->Award.AwardCode, ScreenPointOf(*item),
                                            item->Award.AwardCount);
    }
}

// The centre of the rectangle is used because a transform's position follows its pivot; without a
// rectangle that position has to do.
Engine::Vector3 ComAwardHudMediator::ScreenPointOf(const ComAwardItemView& item) {
    if (auto rect = item.gameObject().GetComponent<Engine::RectTransform>()) {
        const Engine::Vector2 centre = rect->WorldRect().center();
        return {centre.x, centre.y, 0.0f};
    }
    return item.transform().position();
}

// Only asks the manager to close the window; the undoing itself is in Hide.
void ComAwardHudMediator::Close() {
    if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
}

void ComAwardHudMediator::Hide() {
    // Stopped first, so that a close coming from elsewhere is not followed by the fade's own
    // Close.
    _fadeOut.Kill();
    Events::EventManager::Instance().offEvent(Config::ConstConfig::Event_UiPanelState, this);
    ComAwardHudView* view = View();
    if (view != nullptr && view->_sureButton)
        view->_sureButton->onClick -= {this, &ComAwardHudMediator::OnSureClick};
    // Lifted before the level and progress events below, so their listeners already find the hold
    // gone.
    if (_gameManager != nullptr) _gameManager->IsPanelHoldProgress = false;

    // The view's pool takes the copies back; without a view only the references are dropped.
    if (view != nullptr)
        view->items.Release(_slots);
    else
        _slots.clear();

    LoadResourceController& hub = LoadResourceController::GetInstance();
    hub.RefActionBtn_Jijin();
    if (_gameManager != nullptr && _gameManager->Model) {
        // Sent with the current values whether or not the grant changed them.
        _gameManager->FireLevelChanged(_gameManager->Model->LoadLvl(0));
        _gameManager->FireProgressChanged(_gameManager->Model->LoadStar(Config::StarType::Build));
    }
    hub.PifuUnlockSatate();
}

} // namespace Game::UI::Hud
