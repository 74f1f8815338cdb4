/*
 * Makes the start scene's four window views known to the component registry by name, each with the
 * fields a scene may fill. It only describes types; no window is created or opened here.
 */
#include "services/hud/LaunchWindows.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/BackKeyClose.h"
#include "services/hud/AffirmHudView.h"
#include "services/hud/CommonHintHubView.h"
#include "services/hud/LoadingHudView.h"
#include "services/hud/SplashScreenHudView.h"

namespace Game::UI::Hud {

void RegisterLaunchWindows() {
    // RegisterPlayWindows makes the same call, so this registration has to bear being repeated, in
    // either order.
    Game::UI::BackKeyClose::Register();
    using Engine::ComponentRegistry;
    // _hint is optional in a scene: LoadingHudView::SetHintActive does nothing when it is unset.
    ComponentRegistry::Register<LoadingHudView>("LoadingHudView")
        .Field("_fillBarImage", &LoadingHudView::_fillBarImage)
        .Field("_fillBarImageText", &LoadingHudView::_fillBarImageText)
        .Field("_loadingTipText", &LoadingHudView::_loadingTipText)
        .Field("_hint", &LoadingHudView::_hint);
    ComponentRegistry::Register<SplashScreenHudView>("SplashScreenHudView")
        .Field("_icon", &SplashScreenHudView::_icon)
        .Field("_fillBarImage", &SplashScreenHudView::_fillBarImage)
        .Field("_fillBarImageText", &SplashScreenHudView::_fillBarImageText)
        .Field("_appVersionText", &SplashScreenHudView::_appVersionText)
        .Field("_deviceIDText", &SplashScreenHudView::_deviceIDText);
    ComponentRegistry::Register<AffirmHudView>("AffirmHudView")
        .Field("_titleText", &AffirmHudView::_titleText)
        .Field("_msgText", &AffirmHudView::_msgText)
        .Field("_affirmButton", &AffirmHudView::_affirmButton)
        .Field("_cancelButton", &AffirmHudView::_cancelButton);
    // _Item has a capital I, unlike the other keys here, and the scene's key must match it.
    ComponentRegistry::Register<CommonHintHubView>("CommonHintHubView")
        .Field("_container", &CommonHintHubView::_container)
        .Field("_Item", &CommonHintHubView::_Item);
}

} // namespace Game::UI::Hud
