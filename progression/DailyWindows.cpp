/*
 * Ties the classes of the sign-in and daily-task windows to the names the engine's component
 * registry knows them by. One function makes a run of independent Register calls, and a call can
 * chain Field entries that pair a text name with a pointer to a member. It opens no window itself;
 * it only describes the types.
 */
#include "progression/DailyWindows.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/signin/SignInBoxView.h"
#include "progression/signin/SignInHudView.h"
#include "progression/signin/SignInItemView.h"
#include "progression/task/ToDayTaskBarView.h"
#include "progression/task/ToDayTaskHudView.h"
#include "progression/task/ToDayTaskItemView.h"

namespace Game::UI::Hud {

// The compiler checks the member pointers but not the strings: renaming a member stops the build
// here, while a changed string still compiles. A new member stays unknown to the registry until it
// gets its own Field line.
void RegisterDailyWindows() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<SignInItemView>("SignInItemView")
        .Field("_numText", &SignInItemView::_numText)
        .Field("_icon", &SignInItemView::_icon)
        .Field("_todayMark", &SignInItemView::_todayMark)
        .Field("_signedMark", &SignInItemView::_signedMark)
        .Field("_comeMark", &SignInItemView::_comeMark);
    ComponentRegistry::Register<SignInBoxView>("SignInBoxView")
        .Field("_dayText", &SignInBoxView::_dayText)
        .Field("_button", &SignInBoxView::_button);
    // String and member share the spelling `_dateMesageitem`. Altering the string alone would
    // change the registered name without any compile error.
    ComponentRegistry::Register<SignInHudView>("SignInHudView")
        .Field("_dateMesageitem", &SignInHudView::_dateMesageitem)
        .Field("_closeButton", &SignInHudView::_closeButton)
        .Field("_getButton", &SignInHudView::_getButton)
        .Field("_videoButton", &SignInHudView::_videoButton)
        .Field("_fillImage", &SignInHudView::_fillImage)
        .Field("_timeText", &SignInHudView::_timeText)
        .Field("_itemContainer", &SignInHudView::_itemContainer)
        .Field("_boxContainer", &SignInHudView::_boxContainer)
        .Field("panelType", &SignInHudView::panelType)
        .Field("canvasGroups", &SignInHudView::canvasGroups);
    // ToDayTaskHudView also registers a `_fillImage`; the two do not mix, since each chain points
    // at members of its own class.
    ComponentRegistry::Register<ToDayTaskItemView>("ToDayTaskItemView")
        .Field("_button", &ToDayTaskItemView::_button)
        .Field("_buttonText", &ToDayTaskItemView::_buttonText)
        .Field("_taskText", &ToDayTaskItemView::_taskText)
        .Field("_progressText", &ToDayTaskItemView::_progressText)
        .Field("_awardText", &ToDayTaskItemView::_awardText)
        .Field("_fillImage", &ToDayTaskItemView::_fillImage)
        .Field("_icon", &ToDayTaskItemView::_icon);
    // Registered by name alone: the type becomes known, but none of its members are described.
    ComponentRegistry::Register<ToDayTaskBarView>("ToDayTaskBarView");
    ComponentRegistry::Register<ToDayTaskHudView>("ToDayTaskHudView")
        .Field("_dateMesageitem", &ToDayTaskHudView::_dateMesageitem)
        .Field("_closeButton", &ToDayTaskHudView::_closeButton)
        .Field("_container", &ToDayTaskHudView::_container)
        .Field("_item", &ToDayTaskHudView::_item)
        .Field("_timeText", &ToDayTaskHudView::_timeText)
        .Field("_chestButton", &ToDayTaskHudView::_chestButton)
        .Field("_chestButtonText", &ToDayTaskHudView::_chestButtonText)
        .Field("_bar", &ToDayTaskHudView::_bar)
        .Field("_countText", &ToDayTaskHudView::_countText)
        .Field("_chestAwardText", &ToDayTaskHudView::_chestAwardText)
        .Field("_chestImage", &ToDayTaskHudView::_chestImage)
        .Field("_fillImage", &ToDayTaskHudView::_fillImage)
        .Field("panelType", &ToDayTaskHudView::panelType)
        .Field("canvasGroups", &ToDayTaskHudView::canvasGroups);
}

} // namespace Game::UI::Hud
