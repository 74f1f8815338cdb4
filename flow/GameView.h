#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "framework/ui/IHudViews.h"

class Joystick;
class CameraController;

namespace Engine {
class RectTransform;
}
namespace Game::UI::Hud {
class BaseHud;
class IHud;
} // namespace Game::UI::Hud

namespace Game::UI {

// The start scene's root view, beside the start behaviour: the editor switches, the object
// templates of characters, pets, rides and advert boxes, every window view, the joystick, the
// camera controller and the HUD background. It only holds references; the code reads them.
class GameView : public Engine::MonoBehaviour, public Game::UI::Hud::IHudViews {
public:
    using InstalledAlsoAs = Game::UI::Hud::IHudViews;

    bool IsTestPattern = false;            // test mode: the device counts as a developer device
    bool IsCloseBeginTween = false;        // ticked: no intro camera flight
    bool IsGuidPattern = false;            // ticked: the newbie guide does not run
    bool IsAutoPop = false;                // ticked: advert offers do not pop up by themselves
    bool IsCloseAds = false;               // ticked: no real adverts; advert rewards are granted at once
    bool IsHotFix = true;                  // ticked: hotel scenes are part of the build
    std::vector<Engine::Template> Players; // skin n uses entry n - 1
    std::vector<Engine::Template> Pets;
    std::vector<Engine::Template> Ride; // ride type t uses entry t - 1
    std::vector<Engine::Template> Box;  // hotel h uses entry h - 1
    Engine::Template ChickenBlood;
    Engine::Template RunBrother;
    std::vector<Engine::Ref<Game::UI::Hud::BaseHud>> Huds; // every window view, each once
    Engine::Ref<::Joystick> Joystick;
    Engine::Ref<::CameraController> CameraController;
    Engine::Ref<Engine::RectTransform> HudBG;

    // The window views of Huds, in order, as a fresh sequence.
    std::vector<Engine::Ref<Game::UI::Hud::IHud>> AllHuds() const override;

    // Copies the editor switches into the services hub's flags, which hold the positive sense.
    void CopySwitchesToHub() const;

    void Awake() override;

private:
    void SetHudBG();
    void Show3DMdoe();
};

} // namespace Game::UI
