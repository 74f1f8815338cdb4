/*
 * Runs the countdown on the pad the player stands on. Initialize starts the looped sound,
 * subscribes OnTick to the clock and sets the stance. A tick looks at the joystick first, then
 * pulses the haptic, then hands over to the virtual PlayerOnItem, which lowers the Duration in the
 * pad's model until OnItemFinished retires the pad. Progress lives in that model and not in the
 * state, so time taken off by another worker counts here too.
 */
#include "characters/player/PlayerItemState.h"

#include <string>

#include "characters/common/PlayerController.h"
#include "data/config/ConstConfig.h"
#include "engine/core/Quaternion.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "framework/sound/SoundLoaderManager.h"
#include "places/common/ItemController.h"
#include "places/common/ItemModel.h"

namespace Game::Level::Player {

using Config::ConstConfig;

namespace {

SoundLoaderManager* Sound() {
    return SoundLoaderManager::ExistInstance() ? SoundLoaderManager::I().Get() : nullptr;
}

const std::string kCleaning(ConstConfig::Audio_Cleaning);
const std::string kServing(ConstConfig::Audio_reception_ing);
const std::string kCleaned(ConstConfig::Audio_completion_cleaningr);
const std::string kServed(ConstConfig::Audio_reception_bell);

} // namespace

bool PlayerItemState::IsDone() const {
    return _item->Model().Duration <= 0.0f;
}

void PlayerItemState::Initialize() {
    if (!IsDone()) {
        if (SoundLoaderManager* sound = Sound()) {
            if (_item->Type() == ItemType::Clean) sound->AddFxSound(kCleaning, true);
            else if (_item->Type() == ItemType::ReceptionDesk) sound->AddFxSound(kServing, true);
        }
    }
    _timer->TICK() += {this, &PlayerItemState::OnTick};
    Pose();
}

void PlayerItemState::OnTick() {
    // Leaving is tested first and returns, so the frame that touches the stick does no work on the
    // pad.
    if (IsJoystickTouched()) {
        if (!IsDone()) PutItemBack();
        SwitchToWalk();
        return;
    }
    _hapticTimer += _timer->DeltaTime();
    // The timer restarts from zero and drops the surplus: with frames of 0.016 s the pulse comes
    // on the 13th frame, at 0.208 s.
    if (!IsDone() && _hapticTimer > _hapticInterval) {
        _hapticTimer = 0.0f;
        if (SoundLoaderManager* sound = Sound()) sound->AddHapticVoulme(kCleaning, false);
    }
    PlayerOnItem();
}

void PlayerItemState::PutItemBack() {
    // The test keeps a pad that is still registered from being added twice.
    if (!_gameManager->ContainsItem(_item)) _gameManager->AddItem(_item, true);
}

void PlayerItemState::PlayerOnItem() {
    ItemModel& model = _item->Model();
    // Finished once per cycle: a pad someone else completed meanwhile is not finished again.
    if (IsDone()) {
        SwitchToIdle();
        return;
    }
    // The value may end below zero: 0.01 s left and a frame of 0.016 s give -0.006, and the finish
    // runs in this same tick.
    model.Duration -= _timer->DeltaTime();
    model.SetChanged();
    if (IsDone()) OnItemFinished();
}

void PlayerItemState::OnItemFinished() {
    _gameManager->RemoveItem(_item);
    _item->FireItemFinished();
    SwitchToIdle();
}

void PlayerItemState::Face(float worldYaw) {
    if (_player->View) _player->View->transform().SetRotation(Engine::Quaternion::Euler(0.0f, worldYaw, 0.0f));
}

// The Duration left tells a finished pad from an abandoned one: both stop the loop, but only a
// finished pad gets the completion sound.
void PlayerItemState::Dispose() {
    SoundLoaderManager* sound = Sound();
    if (sound && _item->Type() == ItemType::Clean) {
        sound->StopFxSounds();
        if (IsDone()) sound->AddFxSound(kCleaned, false);
    } else if (sound && _item->Type() == ItemType::ReceptionDesk) {
        sound->StopFxSounds();
        if (IsDone()) sound->AddFxSound(kServed, false);
    }
    _timer->TICK() -= {this, &PlayerItemState::OnTick};
}

} // namespace Game::Level::Player
