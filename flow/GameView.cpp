/*
 * Copies the start scene's editor switches into static flags on the services hub, then creates the
 * 3D preview stage and starts the sound manager. Awake first settles screen orientation and
 * background, then does the rest. The start behaviour's BuildRootContext reads one of these flags
 * during Start, so the copy has to happen by then.
 */
#include "flow/GameView.h"

#include "engine/device/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameConstants.h"
#include "framework/sound/SoundLoaderManager.h"
#include "framework/ui/BaseHud.h"
#include "services/LoadResourceController.h"

namespace Game::UI {

std::vector<Engine::Ref<Game::UI::Hud::IHud>> GameView::AllHuds() const {
    std::vector<Engine::Ref<Game::UI::Hud::IHud>> huds;
    huds.reserve(Huds.size());
    for (const auto& hud : Huds)
        huds.emplace_back(hud);
    return huds;
}

void GameView::CopySwitchesToHub() const {
    // The view's switches say "off" when ticked; the hub's flags say "on".
    LoadResourceController::IsTestPattern = IsTestPattern;
    // From here on each value is inverted, while the test switch above goes over unchanged.
    LoadResourceController::IsGuidPattern = !IsGuidPattern;
    LoadResourceController::IsBeginTween = !IsCloseBeginTween;
    LoadResourceController::IsAutoPop = !IsAutoPop;
    // Same name, opposite value: a ticked switch arrives in the hub as false.
    LoadResourceController::IsCloseAds = !IsCloseAds;
    LoadResourceController::IsHotFixPattern = !IsHotFix;
}

void GameView::Awake() {
    SetHudBG();
    Show3DMdoe();
}

void GameView::SetHudBG() {
    if (!GameConstants::IsDeveloperIPad()) {
        Engine::Screen::orientation = Engine::ScreenOrientation::Portrait;
        return;
    }
    if (!HudBG) return;
    Engine::Ref<Engine::AspectRatioFitter> fitter = HudBG->GetComponent<Engine::AspectRatioFitter>();
    if (!fitter) return;
    // Ratios are width over height: a 1920 wide background gets about 1080 of height in landscape,
    // and a 1920 high one gets 1080 of width in portrait. A square screen takes the portrait
    // branch.
    if (Engine::Screen::width > Engine::Screen::height)
        fitter->Set(Engine::AspectRatioFitter::AspectMode::WidthControlsHeight, 1.77777f);
    else
        fitter->Set(Engine::AspectRatioFitter::AspectMode::HeightControlsWidth, 0.5625f);
}

void GameView::Show3DMdoe() {
    CopySwitchesToHub();
    // The 3D previews look their stage up by this name.
    if (Engine::Ref<Engine::GameObject> stage = Engine::Instantiate(Engine::Template::Load("3DShow")))
        stage->name = "3DShow";
    // The sound manager plays from this object, both volumes full until the saved switches apply.
    if (Engine::Ref<SoundLoaderManager> sound = SoundLoaderManager::Instance())
        sound->InitializeSoundManager(Engine::Ref<Engine::GameObject>(gameObject()), 1.0f, 1.0f);
}

} // namespace Game::UI
