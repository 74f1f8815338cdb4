/*
 * Fills the engine's component registry with the developer components, pairing a type with the
 * name it is registered under and, where it has settable members, their names with member
 * pointers. It is one function without state of its own, so it has to run before those names are
 * looked up. A string and the member beside it are separate: the compiler checks the member
 * pointer but not the text.
 */
#include "platform/developer/DeveloperComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/BackKeyClose.h"
#include "platform/assets/TestDemo.h"
#include "platform/developer/DeveloperHudView.h"
#include "platform/developer/DeveloperTestBehaviours.h"
#include "platform/developer/HUDFPS.h"

namespace Game::Developer {

void RegisterDeveloperComponents() {
    // This type brings its own Register, so its name and fields are not listed here.
    Game::UI::BackKeyClose::Register();
    using Engine::ComponentRegistry;
    using Game::UI::Hud::DeveloperHudView;
    // The button, text and slider references are registered, while _progress and _lvl are not: the
    // view derives them from the sliders at run time.
    ComponentRegistry::Register<DeveloperHudView>("DeveloperHudView")
        .Field("_closeButton", &DeveloperHudView::_closeButton)
        .Field("_addCashButton", &DeveloperHudView::_addCashButton)
        .Field("_addDiamondButton", &DeveloperHudView::_addDiamondButton)
        .Field("_addGoldButton", &DeveloperHudView::_addGoldButton)
        .Field("_loadGameplayButton", &DeveloperHudView::_loadGameplayButton)
        .Field("_resetButton", &DeveloperHudView::_resetButton)
        .Field("_progressText", &DeveloperHudView::_progressText)
        .Field("_progressMinText", &DeveloperHudView::_progressMinText)
        .Field("_progressMaxText", &DeveloperHudView::_progressMaxText)
        .Field("_progressSlider", &DeveloperHudView::_progressSlider)
        .Field("_lvlText", &DeveloperHudView::_lvlText)
        .Field("_lvlMinText", &DeveloperHudView::_lvlMinText)
        .Field("_lvlMaxText", &DeveloperHudView::_lvlMaxText)
        .Field("_lvlSlider", &DeveloperHudView::_lvlSlider);
    // Just the four settings are exposed. startRect keeps its initializer until the window is
    // drawn, and sFPS and color are results of the measurement.
    ComponentRegistry::Register<HUDFPS>("HUDFPS")
        .Field("updateColor", &HUDFPS::updateColor)
        .Field("allowDrag", &HUDFPS::allowDrag)
        .Field("frequency", &HUDFPS::frequency)
        .Field("nbDecimal", &HUDFPS::nbDecimal);
    ComponentRegistry::Register<Test>("Test")
        .Field("button1", &Test::button1)
        .Field("button2", &Test::button2)
        .Field("button3", &Test::button3)
        .Field("button4", &Test::button4);
    // No fields: the event name is a constant and the subscription count is private run-time
    // state.
    ComponentRegistry::Register<TestController>("TestController");
    ComponentRegistry::Register<HardwareDetection>("HardwareDetection");
    ComponentRegistry::Register<Game::Platform::TestDemo>("TestDemo")
        .Field("BeginBtn", &Game::Platform::TestDemo::BeginBtn)
        .Field("NeedUpdate1Btn", &Game::Platform::TestDemo::NeedUpdate1Btn)
        .Field("NeedUpdate2Btn", &Game::Platform::TestDemo::NeedUpdate2Btn)
        .Field("NeedUpdate3Btn", &Game::Platform::TestDemo::NeedUpdate3Btn)
        .Field("Lab", &Game::Platform::TestDemo::Lab)
        .Field("Content", &Game::Platform::TestDemo::Content);
}

} // namespace Game::Developer
