/*
 * Describes the growth-fund components to the engine's registry, tying each type and its fields to
 * text names. Three templates hold the field lists that windows, cells and rows have in common, so
 * both funds register those alike. The window and cell templates hand back their builder, and
 * RegisterFundWindows chains the fields that only one type has onto it.
 */
#include "progression/levelprogress/FundWindows.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/levelprogress/AdsVerLevelProgressHudView.h"
#include "progression/levelprogress/AdsVerLevelProgressItemItemView.h"
#include "progression/levelprogress/AdsVerLevelProgressItemView.h"
#include "progression/levelprogress/LevelProgressHudView.h"
#include "progression/levelprogress/LevelProgressItemItemView.h"
#include "progression/levelprogress/LevelProgressItemView.h"
#include "progression/levelprogress/LevelProgressPopItemView.h"
#include "progression/levelprogress/LevelProgressPopView.h"
#include "progression/levelprogress/LevelProgressVersionView.h"

namespace Game::UI::Hud {

namespace {

// TView must offer the members of FundHudView under the same names. The private tween and rest
// positions are left out, being working state of the animations. The names are plain strings, so
// renaming a member breaks the build at the pointer but leaves the old text in the name unnoticed.
template <class TView> Engine::ComponentTypeBuilder<TView> RegisterFundHud(const char* name) {
    Engine::ComponentTypeBuilder<TView> type = Engine::ComponentRegistry::Register<TView>(name);
    type.Field("_dateMsgitem", &TView::_dateMsgitem)
        .Field("_closeRedButton", &TView::_closeRedButton)
        .Field("_fundNameText", &TView::_fundNameText)
        .Field("_levelTypeConText", &TView::_levelTypeConText)
        .Field("_content", &TView::_content)
        .Field("_progressItemTemplate", &TView::_progressItemTemplate)
        .Field("_progressLock", &TView::_progressLock)
        .Field("_btnLock", &TView::_btnLock)
        .Field("_btnBanner", &TView::_btnBanner)
        .Field("_wanghint", &TView::_wanghint)
        .Field("_sliderBanner", &TView::_sliderBanner)
        .Field("_sliderlv", &TView::_sliderlv)
        .Field("_panelType", &TView::_panelType)
        .Field("canvasGroups", &TView::canvasGroups);
    // Returned so that a window with fields of its own can append them to the same registration.
    return type;
}

// Lists the widgets of FundCellView but not ids or isCanGet, which are run-time state of the cell
// rather than part of its layout.
template <class TCell> Engine::ComponentTypeBuilder<TCell> RegisterCell(const char* name) {
    Engine::ComponentTypeBuilder<TCell> type = Engine::ComponentRegistry::Register<TCell>(name);
    type.Field("_priceType", &TCell::_priceType)
        .Field("_priceTypeText", &TCell::_priceTypeText)
        .Field("_yet", &TCell::_yet)
        .Field("_suo", &TCell::_suo)
        .Field("_buttonGet", &TCell::_buttonGet)
        .Field("_showbutton", &TCell::_showbutton);
    return type;
}

// Returns nothing, unlike the other two templates: a row type with an extra field would need the
// builder handed back first.
template <class TRow> void RegisterRow(const char* name) {
    Engine::ComponentRegistry::Register<TRow>(name)
        .Field("_lvText", &TRow::_lvText)
        .Field("_lvbgobj", &TRow::_lvbgobj)
        .Field("_itemView1", &TRow::_itemView1)
        .Field("_itemView2", &TRow::_itemView2)
        .Field("_itemView3", &TRow::_itemView3);
}

} // namespace

// A new field on one of these views needs a line here as well, in the shared template if both
// funds have it, otherwise in the chain of its own type.
void RegisterFundWindows() {
    using Engine::ComponentRegistry;
    RegisterCell<LevelProgressItemItemView>("LevelProgressItemItemView");
    RegisterRow<LevelProgressItemView>("LevelProgressItemView");
    ComponentRegistry::Register<LevelProgressVersionView>("LevelProgressVersionView")
        .Field("_topicText", &LevelProgressVersionView::_topicText)
        .Field("_awardTypeTra", &LevelProgressVersionView::_awardTypeTra)
        .Field("_ishave", &LevelProgressVersionView::_ishave)
        .Field("_button", &LevelProgressVersionView::_button);
    // Adds a fifteenth field to the fourteen shared ones. The order of _versionArray matters,
    // since LevelProgressHudMediator pairs its entries with the hotel's tracks by index.
    RegisterFundHud<LevelProgressHudView>("LevelProgressHudView")
        .Field("_versionArray", &LevelProgressHudView::_versionArray);

    ComponentRegistry::Register<LevelProgressPopItemView>("LevelProgressPopItemView")
        .Field("_button", &LevelProgressPopItemView::_button)
        .Field("_buttonText", &LevelProgressPopItemView::_buttonText)
        .Field("_valueText", &LevelProgressPopItemView::_valueText)
        .Field("_loadingItem", &LevelProgressPopItemView::_loadingItem)
        .Field("_awardTra", &LevelProgressPopItemView::_awardTra)
        .Field("_rolerayImg", &LevelProgressPopItemView::_rolerayImg);
    ComponentRegistry::Register<LevelProgressPopView>("LevelProgressPopView")
        .Field("_dateMsgitem", &LevelProgressPopView::_dateMsgitem)
        .Field("_closeButton", &LevelProgressPopView::_closeButton)
        .Field("_topicNameText", &LevelProgressPopView::_topicNameText)
        .Field("_itemgaoji", &LevelProgressPopView::_itemgaoji)
        .Field("_itemzhuanye", &LevelProgressPopView::_itemzhuanye)
        .Field("canvasGroups", &LevelProgressPopView::canvasGroups);

    // Ten fields in all: the six of every fund cell and four that only the advert cell has.
    RegisterCell<AdsVerLevelProgressItemItemView>("AdsVerLevelProgressItemItemView")
        .Field("_color", &AdsVerLevelProgressItemItemView::_color)
        .Field("_arrow_r", &AdsVerLevelProgressItemItemView::_arrow_r)
        .Field("_arrow_d", &AdsVerLevelProgressItemItemView::_arrow_d)
        .Field("_buttonAdsGet", &AdsVerLevelProgressItemItemView::_buttonAdsGet);
    RegisterRow<AdsVerLevelProgressItemView>("AdsVerLevelProgressItemView");
    // The advert window registers only the shared fields, so the returned builder is dropped.
    RegisterFundHud<AdsVerLevelProgressHudView>("AdsVerLevelProgressHudView");
}

} // namespace Game::UI::Hud
