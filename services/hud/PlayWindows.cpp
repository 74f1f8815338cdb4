#include "services/hud/PlayWindows.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/hud/ComAwardHudView.h"
#include "services/hud/ComAwardItemView.h"

namespace Game::UI::Hud {

void RegisterPlayWindows() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<ComAwardItemView>("ComAwardItemView")
        .Field("_typenumimg", &ComAwardItemView::_typenumimg)
        .Field("_typenumtext", &ComAwardItemView::_typenumtext)
        .Field("_starvfx", &ComAwardItemView::_starvfx)
        .Field("_guang", &ComAwardItemView::_guang);
    ComponentRegistry::Register<ComAwardHudView>("ComAwardHudView")
        .Field("_container", &ComAwardHudView::_container)
        .Field("_awardItem", &ComAwardHudView::_awardItem)
        .Field("_sureButton", &ComAwardHudView::_sureButton)
        .Field("_panelType", &ComAwardHudView::_panelType)
        .Field("canvasGroups", &ComAwardHudView::canvasGroups);
}

} // namespace Game::UI::Hud
