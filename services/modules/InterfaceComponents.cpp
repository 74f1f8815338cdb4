/*
 * Describes the interface components to the component registry. Each type is registered under a
 * name, and its listed members are added as pairs of a name and a member pointer. The function
 * keeps no state of its own, and a member left out of the list is not made known by it.
 */
#include "services/modules/InterfaceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/hud/DateMesageitem.h"
#include "services/modules/EnableRefMesh.h"
#include "services/modules/SpriteView.h"
#include "services/modules/UINotificationModuleView.h"
#include "services/modules/UINotificationView.h"
#include "services/modules/UISpritesModuleView.h"

namespace Game::Level::Interface {

// The names are plain strings that the compiler does not compare with the members. Renaming a
// member breaks the pointer beside it at compile time, but the string stays as it was, so check
// both when changing either.
void RegisterInterfaceComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<UINotificationModuleView>("UINotificationModuleView")
        .Field("UINotification", &UINotificationModuleView::UINotification);
    // The member pointers are formed here, outside the class, so the listed members must stay
    // accessible to this function.
    ComponentRegistry::Register<UINotificationView>("UINotificationView")
        .Field("_text", &UINotificationView::_text)
        .Field("_lvlText", &UINotificationView::_lvlText)
        .Field("Bg", &UINotificationView::Bg)
        .Field("NoStarBg", &UINotificationView::NoStarBg)
        .Field("_noStarText", &UINotificationView::_noStarText)
        .Field("_rectTransform", &UINotificationView::_rectTransform);
    // Besides the layer, the fields come in five pairs of a sprite and its pool: progress, pass,
    // cash, dia and gold.
    ComponentRegistry::Register<UISpritesModuleView>("UISpritesModuleView")
        .Field("_layer", &UISpritesModuleView::_layer)
        .Field("_progressSprite", &UISpritesModuleView::_progressSprite)
        .Field("_progressSpritePool", &UISpritesModuleView::_progressSpritePool)
        .Field("_passSprite", &UISpritesModuleView::_passSprite)
        .Field("_passSpritePool", &UISpritesModuleView::_passSpritePool)
        .Field("_cashSprite", &UISpritesModuleView::_cashSprite)
        .Field("_cashSpritePool", &UISpritesModuleView::_cashSpritePool)
        .Field("_diaSprite", &UISpritesModuleView::_diaSprite)
        .Field("_diaSpritePool", &UISpritesModuleView::_diaSpritePool)
        .Field("_goldSprite", &UISpritesModuleView::_goldSprite)
        .Field("_goldSpritePool", &UISpritesModuleView::_goldSpritePool);
    ComponentRegistry::Register<SpriteView>("SpriteView")
        .Field("_rectTransform", &SpriteView::_rectTransform)
        .Field("_vfx", &SpriteView::_vfx);
    // Only the settings are listed; the state of a running turn is private and set by OnEnable.
    // The order of _Items matters for type 1, where index 0 belongs to hotel 1.
    ComponentRegistry::Register<EnableRefMesh>("EnableRefMesh")
        .Field("type", &EnableRefMesh::type)
        .Field("_Items", &EnableRefMesh::_Items)
        .Field("rotationDuration", &EnableRefMesh::rotationDuration);
    using Game::UI::Hud::DateMesageitem;
    // The class lives in the HUD namespace, but its registered name carries none. The string
    // repeats the class's spelling letter for letter.
    ComponentRegistry::Register<DateMesageitem>("DateMesageitem")
        .Field("_cashText", &DateMesageitem::_cashText)
        .Field("_goldText", &DateMesageitem::_goldText)
        .Field("_diamondText", &DateMesageitem::_diamondText)
        .Field("_lvlNameText", &DateMesageitem::_lvlNameText)
        .Field("_lvlText", &DateMesageitem::_lvlText)
        .Field("_progressText", &DateMesageitem::_progressText)
        .Field("_progressFillImage", &DateMesageitem::_progressFillImage)
        .Field("_cash", &DateMesageitem::_cash)
        .Field("_gold", &DateMesageitem::_gold)
        .Field("_diamond", &DateMesageitem::_diamond)
        .Field("temp", &DateMesageitem::temp)
        .Field("canvasGroups", &DateMesageitem::canvasGroups);
}

} // namespace Game::Level::Interface
