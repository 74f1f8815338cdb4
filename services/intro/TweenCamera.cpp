/*
 * Chooses at scene start between a flight and a one-frame wait, and brings both to OnTweenOver. A
 * flight passes from Start through the legs of the special component, if the camera has one, to
 * PlayTween's move to the end pose, whose completion ends the intro. Skip stops whichever
 * animation runs and goes to the same end. The waiting callbacks hold this object, so OnDestroy
 * kills their handles and stops the legs.
 */
#include "services/intro/TweenCamera.h"

#include "characters/player/Joystick.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "flow/GameView.h"
#include "framework/sound/SoundLoaderManager.h"
#include "framework/ui/HudManager.h"
#include "services/LoadResourceController.h"
#include "services/hud/GamePlayHudMediator.h"
#include "services/hud/JumpOverHudMediator.h"
#include "services/intro/TweenCameraSpecial.h"

namespace Game::Intro {

std::string TweenCamera::PrefKey(int hotel) {
    return std::string(key) + std::to_string(hotel);
}

void TweenCamera::Start() {
    if (auto sound = SoundLoaderManager::Instance()) sound->AddMusic("Music" + std::to_string(Hotel), true, true);
    // Switched off first, so the path without a flight leaves it off.
    if (CameraTra) CameraTra->SetActive(false);
    const bool flownBefore = Engine::PlayerPrefs::GetInt(PrefKey(Hotel)) != 0;
    // With the switch off and no earlier flight nothing is stored, so the first entry with the
    // switch on still flies.
    if (!LoadResourceController::IsBeginTween || flownBefore) {
        if (flownBefore) gameObject().SetActive(false);
        Engine::Log::Info("intro: hotel " + std::to_string(Hotel) + " without a flight; the main HUD opens next frame");
        // The object may be inactive now: the delay lives on the component, not on its activity.
        _oneFrame = Engine::Tweens::DelayedCall(Engine::Time::deltaTime, [this] { OnTweenOver(); });
        _oneFrame.SetTarget(Engine::Tweens::TargetOf(*this));
        return;
    }
    _skipOffer = Engine::Tweens::DelayedCall(SkipOfferSeconds, [this] { OpenJumpOverClick(); }, true);
    _skipOffer.SetTarget(Engine::Tweens::TargetOf(*this));
    Engine::PlayerPrefs::SetInt(PrefKey(Hotel), 1);
    Engine::PlayerPrefs::Save();
    _flying = true;
    _special = CameraTra ? CameraTra->GetComponent<TweenCameraSpecial>() : nullptr;
    if (CameraTra) CameraTra->SetActive(true);
    Engine::Log::Info("intro: hotel " + std::to_string(Hotel) + " flight begins");
    if (_special)
        _special->PlayTween([this] { PlayTween(); });
    else
        PlayTween(); // a flight camera without legs goes straight to the end pose
}

void TweenCamera::PlayTween() {
    // The offer's timer goes as well as its window: a camera without legs gets here at once, and
    // the offer would otherwise open 5 s later. With both legs (7 + 8 s) it has normally been on
    // screen for about 10 s.
    CloseSkipWindow();
    _skipOffer.Kill();
    Engine::Transform* camera = CameraTra ? &CameraTra->transform() : nullptr;
    // With no camera or no end pose there is nothing to move, yet the intro must still end for the
    // main HUD to open.
    if (camera == nullptr || !twenMode.Tra) {
        OnTweenOver();
        return;
    }
    _finalMove = Engine::Tweens::NewSequence();
    // The move is joined to the turn, so the two run side by side and take Times together (2 s by
    // default), not twice that.
    _finalMove.Append(Engine::Tweens::DOLocalRotate(*camera, twenMode.Tra->localEulerAngles(), twenMode.Times))
        .Join(Engine::Tweens::DOMove(*camera, twenMode.Tra->position(), twenMode.Times))
        .SetTarget(Engine::Tweens::TargetOf(*this))
        .OnComplete([this] { OnTweenOver(); });
}

void TweenCamera::OpenJumpOverClick() {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    // A timer that fires after the end must not lay the skip window over the main HUD.
    if (hub.mHudManager == nullptr || _over) return;
    Engine::Log::Info("intro: hotel " + std::to_string(Hotel) + " skip offered");
    hub.OpenWindow<UI::Hud::JumpOverHudMediator>([this] { Skip(); });
}

void TweenCamera::Skip() {
    CloseSkipWindow();
    _skipOffer.Kill();
    // The skip can come during the legs or the final move, so both are stopped.
    if (_special) _special->Stop();
    _finalMove.Kill();
    Engine::Log::Info("intro: hotel " + std::to_string(Hotel) + " flight skipped");
    OnTweenOver();
}

void TweenCamera::OnTweenOver() {
    if (_over) return;
    // Raised before the HUD opens, so a call that comes back here meanwhile returns at once.
    _over = true;
    _flying = false;
    gameObject().SetActive(false);
    LoadResourceController& hub = LoadResourceController::GetInstance();
    if (hub.mHudManager != nullptr) {
        hub.OpenWindow<UI::Hud::GamePlayHudMediator>();
        Engine::Log::Info("intro: hotel " + std::to_string(Hotel) + " over; the main HUD opens");
    }
    // Does not depend on the HUD manager: the player gets the joystick back even when no window
    // could be opened.
    if (hub.mGameView != nullptr && hub.mGameView->Joystick) hub.mGameView->Joystick->SetEnabled(true);
}

void TweenCamera::CloseSkipWindow() {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    if (hub.mHudManager != nullptr) hub.mHudManager->HideAdditional<UI::Hud::JumpOverHudMediator>();
}

void TweenCamera::OnDestroy() {
    _skipOffer.Kill();
    _oneFrame.Kill();
    _finalMove.Kill();
    if (_special) _special->Stop();
}

} // namespace Game::Intro
