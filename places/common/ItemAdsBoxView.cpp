/*
 * Builds, places and turns the prize of an advert box. Show activates the object, RefRide picks a
 * template by adsType and passes the copy to PlacePrize, and PlayEffect starts the matching
 * particle effect. The copy stays in _adsBoxObj through Hide, so a later Show reuses it unless the
 * prize is a ride. Update turns the stand, which carries the prize as its child.
 */
#include "places/common/ItemAdsBoxView.h"

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "flow/GameView.h"
#include "services/LoadResourceController.h"

namespace Game::Level {

namespace {
using ::Game::Config::AdsType;
using ::Game::Config::RideType;

// A copy of the entry `index` of a template list; null when the list does not reach it.
Engine::Ref<Engine::GameObject> CopyOf(const std::vector<Engine::Template>& templates, int index) {
    // Callers subtract 1 from a hotel or ride number, so a 0 arrives here as -1 and yields no
    // prize instead of a bad index.
    if (index < 0 || index >= static_cast<int>(templates.size())) return {};
    return Engine::Instantiate(templates[static_cast<std::size_t>(index)]);
}
} // namespace

int ItemAdsBoxView::EffectIndex(AdsType type) {
    switch (type) {
    case AdsType::Ride:
        return 1;
    case AdsType::Pet:
        return 2;
    case AdsType::ChickenBlood:
    case AdsType::RunBrother:
        return 3;
    default:
        return 0;
    }
}

void ItemAdsBoxView::Show() {
    gameObject().SetActive(true);
    RefRide();
    PlayEffect();
}

void ItemAdsBoxView::Hide() {
    gameObject().SetActive(false);
}

void ItemAdsBoxView::HideRef() {
    gameObject().SetActive(false);
}

void ItemAdsBoxView::PlayEffect() {
    const int shown = EffectIndex(adsType);
    // If the list is too short to hold the shown index, every effect is stopped and none plays.
    for (int i = 0; i < static_cast<int>(rideVfx.size()); ++i) {
        const auto& effect = rideVfx[static_cast<std::size_t>(i)];
        if (!effect) continue;
        if (i == shown) effect->Play();
        else effect->Stop();
    }
}

void ItemAdsBoxView::RefRide() {
    // Reset before any early exit, so GetRideType reports None for the other kinds and when there
    // is no game view.
    _ridetype = RideType::None;
    auto& hub = LoadResourceController::GetInstance();
    const UI::GameView* gameView = hub.mGameView;
    if (!gameView) return;
    switch (adsType) {
    case AdsType::Money:
        // Hotel 1 takes entry 0. An existing box is kept even if OpeningHotel has changed since.
        if (!_adsBoxObj) _adsBoxObj = CopyOf(gameView->Box, LoadResourceController::OpeningHotel - 1);
        break;
    case AdsType::Ride:
        _ridetype = hub.GetRandomRide();
        // The old ride is destroyed before its reference is overwritten; otherwise it would stay
        // on the stand beside the new one.
        if (_adsBoxObj) Engine::SceneObject::Destroy(_adsBoxObj.Get());
        _adsBoxObj = CopyOf(gameView->Ride, static_cast<int>(_ridetype) - 1);
        break;
    case AdsType::Pet:
        if (!_adsBoxObj) {
            _adsBoxObj = CopyOf(gameView->Pets, 0);
            // The prize pet shows its second child; switched on the copy, the template stays as it is.
            if (_adsBoxObj && _adsBoxObj->transform().childCount() > 1)
                _adsBoxObj->transform().GetChild(1).gameObject().SetActive(true);
            if (_adsBoxObj) _adsBoxObj->transform().SetLocalScale(Engine::Vector3::one() * 0.4f);
        }
        break;
    case AdsType::ChickenBlood:
        if (!_adsBoxObj) _adsBoxObj = Engine::Instantiate(gameView->ChickenBlood);
        break;
    case AdsType::RunBrother:
        if (!_adsBoxObj) {
            _adsBoxObj = Engine::Instantiate(gameView->RunBrother);
            if (_adsBoxObj) _adsBoxObj->transform().SetLocalScale(Engine::Vector3::one() * 0.8f);
        }
        break;
    default:
        break;
    }
    PlacePrize();
}

void ItemAdsBoxView::PlacePrize() {
    if (!_adsBoxObj || !_adsParent) return;
    Engine::Transform& prize = _adsBoxObj->transform();
    // Parenting comes first because the rotation and position set next are relative to the stand:
    // unrotated, 0.5 above its origin.
    prize.SetParent(&_adsParent->transform(), false);
    prize.SetLocalRotation(Engine::Quaternion::identity());
    prize.SetLocalPosition({0.0f, 0.5f, 0.0f});
}

void ItemAdsBoxView::Update() {
    if (!_adsBoxObj || !_adsParent) return;
    Engine::Transform& stand = _adsParent->transform();
    // Multiplying on the left turns the stand about the world's up axis even if it is tilted. A
    // frame of 0.5 s turns it 5 degrees.
    stand.SetRotation(Engine::Quaternion::AngleAxis(Engine::Time::deltaTime * TurnSpeed, Engine::Vector3::up()) *
                      stand.rotation());
}

} // namespace Game::Level
