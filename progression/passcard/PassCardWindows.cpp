/*
 * Tells the engine's component registry which named fields the pass-card views have. Four
 * templates add the fields that a standard view shares with its advert counterpart, and
 * RegisterPassCardWindows applies each of them to both types, then chains on what a single type
 * has in addition. The names are plain strings, so the compiler does not notice when one no longer
 * matches its member.
 */
#include "progression/passcard/PassCardWindows.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/passcard/AdsVerPassCardHudView.h"
#include "progression/passcard/AdsVerPassCardItemItemView.h"
#include "progression/passcard/AdsVerPassCardItemLevelView.h"
#include "progression/passcard/AdsVerPassCardItemView.h"
#include "progression/passcard/PassCardButtonitem.h"
#include "progression/passcard/PassCardHudView.h"

namespace Game::UI::Hud {

namespace {

using Engine::ComponentRegistry;
using Engine::ComponentTypeBuilder;

// Takes its member pointers from the standard level view and applies them to either type, so a
// field added here reaches both. It returns nothing because neither level view adds fields of its
// own.
template <class T> void LevelStripFields(ComponentTypeBuilder<T> type) {
    type.Field("_slider", &PassCardItemLevelView::_slider)
        .Field("_jiantou", &PassCardItemLevelView::_jiantou)
        .Field("_statetog", &PassCardItemLevelView::_statetog)
        .Field("_fire", &PassCardItemLevelView::_fire);
}

// Hands the builder back so that the advert item can chain its extra fields onto these seven.
template <class T> ComponentTypeBuilder<T> RewardFields(ComponentTypeBuilder<T> type) {
    return type.Field("_priceType", &PassCardItemItemView::_priceType)
        .Field("_priceTypeText", &PassCardItemItemView::_priceTypeText)
        .Field("_show", &PassCardItemItemView::_show)
        .Field("_yet", &PassCardItemItemView::_yet)
        .Field("_suo", &PassCardItemItemView::_suo)
        .Field("_buttonGet", &PassCardItemItemView::_buttonGet)
        .Field("_buttonGetText", &PassCardItemItemView::_buttonGetText);
}

// Both row types name their parts through the standard row's members; like the level strip, it
// ends the chain.
template <class T> void RowFields(ComponentTypeBuilder<T> type) {
    type.Field("_lvText", &PassCardItemView::_lvText)
        .Field("_lvView", &PassCardItemView::_lvView)
        .Field("_itemView1", &PassCardItemView::_itemView1)
        .Field("_itemView2", &PassCardItemView::_itemView2);
}

// The fields come from the common window base, so both windows get the same twelve. `Configs` is
// public in that base too but is not registered.
template <class T> ComponentTypeBuilder<T> WindowFields(ComponentTypeBuilder<T> type) {
    return type.Field("_freeImgName", &PassCardWindowView::_freeImgName)
        .Field("_hifhImgName", &PassCardWindowView::_hifhImgName)
        .Field("_lvltext", &PassCardWindowView::_lvltext)
        .Field("_highProgress", &PassCardWindowView::_highProgress)
        .Field("_highProgressText", &PassCardWindowView::_highProgressText)
        .Field("_content", &PassCardWindowView::_content)
        .Field("_cardItem", &PassCardWindowView::_cardItem)
        .Field("_progressLock", &PassCardWindowView::_progressLock)
        .Field("_dateMesageitem", &PassCardWindowView::_dateMesageitem)
        .Field("_buyUpButton", &PassCardWindowView::_buyUpButton)
        .Field("_panelType", &PassCardWindowView::_panelType)
        .Field("canvasGroups", &PassCardWindowView::canvasGroups);
}

} // namespace

// Each type is registered under a string equal to its class name. The order goes from the parts of
// a row, through the rows, to the windows and the HUD button.
void RegisterPassCardWindows() {
    LevelStripFields(ComponentRegistry::Register<PassCardItemLevelView>("PassCardItemLevelView"));
    LevelStripFields(ComponentRegistry::Register<AdsVerPassCardItemLevelView>("AdsVerPassCardItemLevelView"));
    RewardFields(ComponentRegistry::Register<PassCardItemItemView>("PassCardItemItemView"));
    // The advert item ends up with ten fields: the seven shared ones and these three.
    RewardFields(ComponentRegistry::Register<AdsVerPassCardItemItemView>("AdsVerPassCardItemItemView"))
        .Field("_color_an", &AdsVerPassCardItemItemView::_color_an)
        .Field("_arrow", &AdsVerPassCardItemItemView::_arrow)
        .Field("_buttonAdsGet", &AdsVerPassCardItemItemView::_buttonAdsGet);
    RowFields(ComponentRegistry::Register<PassCardItemView>("PassCardItemView"));
    RowFields(ComponentRegistry::Register<AdsVerPassCardItemView>("AdsVerPassCardItemView"));
    // Twelve fields from the shared base, then twelve that the standard window alone registers,
    // among them its two close buttons, the hint buttons and the unlock parts.
    WindowFields(ComponentRegistry::Register<PassCardHudView>("PassCardHudView"))
        .Field("_closeButton1", &PassCardHudView::_closeButton1)
        .Field("_closeButton2", &PassCardHudView::_closeButton2)
        .Field("_hintButton1", &PassCardHudView::_hintButton1)
        .Field("_backHintButton", &PassCardHudView::_backHintButton)
        .Field("_bgImg", &PassCardHudView::_bgImg)
        .Field("_innotationImg", &PassCardHudView::_innotationImg)
        .Field("_freeUnLock", &PassCardHudView::_freeUnLock)
        .Field("_highUnLock", &PassCardHudView::_highUnLock)
        .Field("_buyHighButton", &PassCardHudView::_buyHighButton)
        .Field("_cardTimeText", &PassCardHudView::_cardTimeText)
        .Field("v3_close", &PassCardHudView::v3_close)
        .Field("tweenTime", &PassCardHudView::tweenTime);
    // The advert window adds a single close button to the shared fields.
    WindowFields(ComponentRegistry::Register<AdsVerPassCardHudView>("AdsVerPassCardHudView"))
        .Field("_closeButton", &AdsVerPassCardHudView::_closeButton);
    // The HUD button is neither a row nor a window, so it uses none of the templates and lists its
    // two fields directly.
    ComponentRegistry::Register<PassCardButtonitem>("PassCardButtonitem")
        .Field("_imgFill", &PassCardButtonitem::_imgFill)
        .Field("_passlv", &PassCardButtonitem::_passlv);
}

} // namespace Game::UI::Hud
