#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "services/intro/TweenMode.h"

namespace Game::Intro {

class TweenCameraSpecial;

// A hotel scene's intro. When the scene starts it plays the hotel's music and, the first time the
// hotel is entered on this device with the fly-over switch on, flies the flight camera over the
// hotel (a skip button is offered 5 s later, unscaled) and brings it to the end pose. Then, or one
// frame after starting when there is no flight, it opens the main HUD and enables the joystick:
// the first playable frame. The intro ends once, whichever of the skip, the end of the flight or
// the one-frame path comes first. The flight never moves the game camera.
//
// The device remembers a started flight ("TweenCamera" + hotel = 1, flushed at once), so a flight
// cut short by closing the application is not played again.
class TweenCamera : public Engine::MonoBehaviour {
public:
    static constexpr std::string_view key = "TweenCamera";
    static constexpr float SkipOfferSeconds = 5.0f;

    int Hotel = 1;
    Engine::Ref<Engine::GameObject> CameraTra; // the flight camera, inactive but while flying
    TweenMode twenMode;

    // "TweenCamera" + hotel.
    static std::string PrefKey(int hotel);

    void Start() override;
    // The final move to the end pose (the flight's completion).
    void PlayTween();
    // The end of the intro: the main HUD opens and the joystick comes on. Runs once.
    void OnTweenOver();
    // The skip offer, 5 s into the flight.
    void OpenJumpOverClick();
    // The skip button: the running camera animation stops without its completion; the intro ends.
    void Skip();

    bool IsOver() const { return _over; }
    bool IsFlying() const { return _flying; }

    void OnDestroy() override;

private:
    void CloseSkipWindow();

    Engine::Ref<TweenCameraSpecial> _special;
    Engine::TweenHandle _skipOffer;
    Engine::TweenHandle _oneFrame;
    Engine::SequenceHandle _finalMove;
    bool _flying = false;
    bool _over = false;
};

} // namespace Game::Intro
