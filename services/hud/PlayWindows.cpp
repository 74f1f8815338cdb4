#include "services/hud/PlayWindows.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/hud/ComAwardHudView.h"
#include "services/hud/ComAwardItemView.h"
#include "services/hud/LevelUpHudView.h"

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
    ComponentRegistry::Register<LevelUpHudView>("LevelUpHudView")
        .Field("_lvlText", &LevelUpHudView::_lvlText)
        .Field("_getButton", &LevelUpHudView::_getButton)
        .Field("_diaGetButtonDia", &LevelUpHudView::_diaGetButtonDia)
        .Field("_videoGetButton", &LevelUpHudView::_videoGetButton)
        .Field("_container", &LevelUpHudView::_container)
        .Field("_awardItem", &LevelUpHudView::_awardItem)
        .Field("_rideItem", &LevelUpHudView::_rideItem)
        .Field("_itemRideSprite", &LevelUpHudView::_itemRideSprite)
        .Field("_wallItem", &LevelUpHudView::_wallItem)
        .Field("_itemWallSprite", &LevelUpHudView::_itemWallSprite)
        .Field("_doublePriceText", &LevelUpHudView::_doublePriceText)
        .Field("canvasGroups", &LevelUpHudView::canvasGroups);
}

} // namespace Game::UI::Hud
