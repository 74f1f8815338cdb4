/*
 * Gathers the registration of the progression windows behind one entry point. The helpers in the
 * unnamed namespace describe the map, the hotel card, the hotel switch, the knapsack and the
 * character screen, while the remaining groups come from functions declared in the included
 * headers. Each helper pairs text names with member pointers and hands nothing on to the next, so
 * the registry is all they share. RegisterProgressionComponents has to run before anything looks
 * these components up by name.
 */
#include "progression/ProgressionComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/BackKeyClose.h"
#include "progression/knapsack/KnapsackHudView.h"
#include "progression/knapsack/SlotUI.h"
#include "progression/knapsack/TooltipSystem.h"
#include "progression/levelprogress/FundWindows.h"
#include "progression/map/HotelSlotView.h"
#include "progression/map/HotelsHudView.h"
#include "progression/map/Map3DController.h"
#include "progression/map/MapHudView.h"
#include "progression/map/MapInfoView.h"
#include "progression/map/MapPopHudView.h"
#include "progression/map/MapPopIncomeItemView.h"
#include "progression/map/mapObjItem.h"
#include "progression/passcard/PassCardWindows.h"
#include "progression/DailyWindows.h"
#include "progression/activity/OfferWindows.h"
#include "progression/person/PersonHudView.h"
#include "progression/person/PersonPowerScrollViewMgr.h"
#include "progression/person/PersonPowerView.h"
#include "progression/person/personPifuView.h"
#include "progression/shop/ShopWindows.h"
#include "progression/showcase/ShowcaseComponents.h"
#include "progression/survey/SurveyWindow.h"

namespace Game::UI::Hud {

namespace {

// The helpers here have internal linkage and are reached only through
// RegisterProgressionComponents. A new helper that is not called there registers nothing.
void RegisterMap() {
    using Engine::ComponentRegistry;
    // As plain text "mapObjItem" and "MapObjItem" are different names, so the small first letter
    // has to stay the same in the class and in the string.
    ComponentRegistry::Register<mapObjItem>("mapObjItem")
        .Field("_Hotel", &mapObjItem::_Hotel)
        .Field("_Vector3", &mapObjItem::_Vector3)
        .Field("_unlock", &mapObjItem::_unlock)
        .Field("_lock", &mapObjItem::_lock);
    // Three of these names start with a small letter and `MapObjs` with a capital. Each string
    // follows its member, so copy the member's spelling when adding one.
    ComponentRegistry::Register<Map3DController>("Map3DController")
        .Field("rectCamera", &Map3DController::rectCamera)
        .Field("mapCamera", &Map3DController::mapCamera)
        .Field("build", &Map3DController::build)
        .Field("MapObjs", &Map3DController::MapObjs);
    // `_Unlock` has a capital here, while mapObjItem above registers `_unlock`. A line copied from
    // one chain to the other needs both its string and its pointer adjusted.
    ComponentRegistry::Register<MapInfoView>("MapInfoView")
        .Field("_lock", &MapInfoView::_lock)
        .Field("_Unlock", &MapInfoView::_Unlock)
        .Field("_topic", &MapInfoView::_topic)
        .Field("_topichear", &MapInfoView::_topichear)
        .Field("_strsSprite", &MapInfoView::_strsSprite)
        .Field("_starText", &MapInfoView::_starText)
        .Field("_topicNameText", &MapInfoView::_topicNameText)
        .Field("_iconImg", &MapInfoView::_iconImg);
    // The closing pair `panelType` and `canvasGroups` returns in MapPopHudView and in both daily
    // windows, but not in every window of this group: the hotel switch and the knapsack register
    // neither.
    ComponentRegistry::Register<MapHudView>("MapHudView")
        .Field("CloseButton", &MapHudView::CloseButton)
        .Field("MapInfos", &MapHudView::MapInfos)
        .Field("_rolerayImg", &MapHudView::_rolerayImg)
        .Field("panelType", &MapHudView::panelType)
        .Field("canvasGroups", &MapHudView::canvasGroups);
}

// The row view is registered before the card, but neither chain refers to the other type, so no
// data depends on the order of the two calls.
void RegisterHotelCard() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<MapPopIncomeItemView>("MapPopIncomeItemView")
        .Field("_nameText", &MapPopIncomeItemView::_nameText)
        .Field("_typeText", &MapPopIncomeItemView::_typeText)
        .Field("_needtypeText", &MapPopIncomeItemView::_needtypeText)
        .Field("_needspr", &MapPopIncomeItemView::_needspr)
        .Field("_awardspr", &MapPopIncomeItemView::_awardspr)
        .Field("_sureButton", &MapPopIncomeItemView::_sureButton);
    // The members are spelled `BuyButon`, `AdsButon`, `WangButon` and `CloseButon`, but
    // `JoinButton` with a double t. Nothing except care keeps string and member alike: correcting
    // only the text would compile and still change the registered name.
    ComponentRegistry::Register<MapPopHudView>("MapPopHudView")
        .Field("_wang", &MapPopHudView::_wang)
        .Field("_wangup", &MapPopHudView::_wangup)
        .Field("_lvlstarimg", &MapPopHudView::_lvlstarimg)
        .Field("_lvlstarText", &MapPopHudView::_lvlstarText)
        .Field("_lvlstarNameText", &MapPopHudView::_lvlstarNameText)
        .Field("_lvlstarNeedTypeText", &MapPopHudView::_lvlstarNeedTypeText)
        .Field("_lvlstarNameExpnText", &MapPopHudView::_lvlstarNameExpnText)
        .Field("_buytypeImg", &MapPopHudView::_buytypeImg)
        .Field("_buytypeText", &MapPopHudView::_buytypeText)
        .Field("_fillBarImage", &MapPopHudView::_fillBarImage)
        .Field("_unlockText", &MapPopHudView::_unlockText)
        .Field("_inComespr", &MapPopHudView::_inComespr)
        .Field("_inComeText", &MapPopHudView::_inComeText)
        .Field("BuyButon", &MapPopHudView::BuyButon)
        .Field("AdsButon", &MapPopHudView::AdsButon)
        .Field("WangButon", &MapPopHudView::WangButon)
        .Field("CloseButon", &MapPopHudView::CloseButon)
        .Field("JoinButton", &MapPopHudView::JoinButton)
        .Field("Btnupjoin", &MapPopHudView::Btnupjoin)
        .Field("Btnupclose", &MapPopHudView::Btnupclose)
        .Field("Btnupwait", &MapPopHudView::Btnupwait)
        .Field("Shouruupitem1", &MapPopHudView::Shouruupitem1)
        .Field("Shouruupitem2", &MapPopHudView::Shouruupitem2)
        .Field("WangGroup", &MapPopHudView::WangGroup)
        .Field("_awardNumText", &MapPopHudView::_awardNumText)
        .Field("panelType", &MapPopHudView::panelType)
        .Field("canvasGroups", &MapPopHudView::canvasGroups);
}

// Registers the slot and the window that holds its template as two separate types; the
// `HotelSlotTemplate` entry below describes a member of the window and does not replace the slot's
// own Register call.
void RegisterHotelSwitch() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<HotelSlotView>("HotelSlotView")
        .Field("_icon", &HotelSlotView::_icon)
        .Field("_labelText", &HotelSlotView::_labelText)
        .Field("_button", &HotelSlotView::_button)
        .Field("_youAreHereHolder", &HotelSlotView::_youAreHereHolder);
    // The close button is `CloseButton` here and `CloseButon` on the hotel card, so the two
    // strings cannot be exchanged.
    ComponentRegistry::Register<HotelsHudView>("HotelsHudView")
        .Field("CloseButton", &HotelsHudView::CloseButton)
        .Field("Container", &HotelsHudView::Container)
        .Field("HotelSlotTemplate", &HotelsHudView::HotelSlotTemplate);
}

void RegisterKnapsack() {
    using Engine::ComponentRegistry;
    // No Field entries follow: the registry learns the type's name and nothing about its members.
    ComponentRegistry::Register<SlotUI>("SlotUI");
    // The sell entries come in near twins, `sellImage` with `sellCashImage` and `sellText` with
    // `sellCashText`. Where two members have the same type, swapped pointers still compile, so
    // check each string against its pointer after an edit.
    ComponentRegistry::Register<TooltipSystem>("TooltipSystem")
        .Field("tooltipPanel", &TooltipSystem::tooltipPanel)
        .Field("itemNameText", &TooltipSystem::itemNameText)
        .Field("itemDescriptionText", &TooltipSystem::itemDescriptionText)
        .Field("sellImage", &TooltipSystem::sellImage)
        .Field("sellText", &TooltipSystem::sellText)
        .Field("sellCashImage", &TooltipSystem::sellCashImage)
        .Field("sellCashText", &TooltipSystem::sellCashText)
        .Field("minusButton", &TooltipSystem::minusButton)
        .Field("plusButton", &TooltipSystem::plusButton)
        .Field("sellButton", &TooltipSystem::sellButton);
    // Buttons are shortened to `Btn` in this class, where other windows write `Button`. Names
    // belong to the class they are registered for, so the same role can go by another name in the
    // next window.
    ComponentRegistry::Register<KnapsackHudView>("KnapsackHudView")
        .Field("slotContainer", &KnapsackHudView::slotContainer)
        .Field("capacityCurText", &KnapsackHudView::capacityCurText)
        .Field("capacityMaxText", &KnapsackHudView::capacityMaxText)
        .Field("capacityAddText", &KnapsackHudView::capacityAddText)
        .Field("capacityCostText", &KnapsackHudView::capacityCostText)
        .Field("slotTemplate", &KnapsackHudView::slotTemplate)
        .Field("buyBtn", &KnapsackHudView::buyBtn)
        .Field("closeBtn", &KnapsackHudView::closeBtn)
        .Field("blankBtn", &KnapsackHudView::blankBtn);
}

// Four types make up this screen and each has its own Register call. The `_powerScrollMgr` entry
// of PersonHudView only describes a member; the scroll manager type is registered separately.
void RegisterCharacterScreen() {
    using Engine::ComponentRegistry;
    // `uplvText` and `uplvTextxiao` are two different members, as are `bg` and `treebg`; neither
    // entry is a leftover of the other.
    ComponentRegistry::Register<PersonPowerView>("PersonPowerView")
        .Field("lvText", &PersonPowerView::lvText)
        .Field("uplvText", &PersonPowerView::uplvText)
        .Field("uplvTextxiao", &PersonPowerView::uplvTextxiao)
        .Field("lvcontentText", &PersonPowerView::lvcontentText)
        .Field("bg", &PersonPowerView::bg)
        .Field("treebg", &PersonPowerView::treebg)
        .Field("commonImg", &PersonPowerView::commonImg)
        .Field("unlockImg", &PersonPowerView::unlockImg)
        .Field("_line", &PersonPowerView::_line)
        .Field("_perupVfx", &PersonPowerView::_perupVfx)
        .Field("lineTypeArray", &PersonPowerView::lineTypeArray);
    ComponentRegistry::Register<PersonPowerScrollViewMgr>("PersonPowerScrollViewMgr")
        .Field("mLoopListView", &PersonPowerScrollViewMgr::mLoopListView);
    // `_isHave` and `_hashave` look like one name spelled twice but are separate members, and both
    // entries are needed to describe them.
    ComponentRegistry::Register<personPifuView>("personPifuView")
        .Field("_button", &personPifuView::_button)
        .Field("_head", &personPifuView::_head)
        .Field("_bgdi", &personPifuView::_bgdi)
        .Field("style", &personPifuView::style)
        .Field("_isHave", &personPifuView::_isHave)
        .Field("_hashave", &personPifuView::_hashave);
    // This class registers `_panelType` with a leading underscore, while the map windows use
    // `panelType`. Text that refers to the field has to use the form of the class at hand.
    // `_container` and `_containerPifu` are likewise two members.
    ComponentRegistry::Register<PersonHudView>("PersonHudView")
        .Field("_closeButton", &PersonHudView::_closeButton)
        .Field("_pifutog", &PersonHudView::_pifutog)
        .Field("_capacitytog", &PersonHudView::_capacitytog)
        .Field("_pifuObj", &PersonHudView::_pifuObj)
        .Field("_capacityObj", &PersonHudView::_capacityObj)
        .Field("_pifuitemTemplate", &PersonHudView::_pifuitemTemplate)
        .Field("_personitemTemplate", &PersonHudView::_personitemTemplate)
        .Field("_pifuAwardTip", &PersonHudView::_pifuAwardTip)
        .Field("_perAwardTip", &PersonHudView::_perAwardTip)
        .Field("_container", &PersonHudView::_container)
        .Field("_PerLvText", &PersonHudView::_PerLvText)
        .Field("_perNeedText", &PersonHudView::_perNeedText)
        .Field("_perTypeIcon", &PersonHudView::_perTypeIcon)
        .Field("_useUpButton", &PersonHudView::_useUpButton)
        .Field("_uphint", &PersonHudView::_uphint)
        .Field("_powerScrollMgr", &PersonHudView::_powerScrollMgr)
        .Field("_containerPifu", &PersonHudView::_containerPifu)
        .Field("_chooseHand", &PersonHudView::_chooseHand)
        .Field("_rolerayImg", &PersonHudView::_rolerayImg)
        .Field("_roleNameText", &PersonHudView::_roleNameText)
        .Field("_rolelock", &PersonHudView::_rolelock)
        .Field("_roleContent", &PersonHudView::_roleContent)
        .Field("_roleContentText", &PersonHudView::_roleContentText)
        .Field("_priceContent", &PersonHudView::_priceContent)
        .Field("_priceContentText", &PersonHudView::_priceContentText)
        .Field("_buyButton", &PersonHudView::_buyButton)
        .Field("_useButton", &PersonHudView::_useButton)
        .Field("_noUseButton", &PersonHudView::_noUseButton)
        .Field("_pifucomVfx", &PersonHudView::_pifucomVfx)
        .Field("_panelType", &PersonHudView::_panelType)
        .Field("canvasGroups", &PersonHudView::canvasGroups);
}

} // namespace

// Keeps no flag that it has run, so a second call goes through the whole series again. No call
// passes a result to the next or has one checked here. A new group of windows becomes known only
// once its function is added to this list.
void RegisterProgressionComponents() {
    // This class registers through a static function of its own, so its name and fields are not
    // listed here as those of the map or knapsack views are.
    Game::UI::BackKeyClose::Register();
    // The five calls from here on are the local helpers above; leaving one out would still
    // compile, at most with a warning about an unused function.
    RegisterKnapsack();
    RegisterCharacterScreen();
    RegisterMap();
    RegisterHotelCard();
    RegisterHotelSwitch();
    // From here down the calls go to functions declared in the included headers, so their names
    // and fields are maintained beside those windows.
    RegisterDailyWindows();
    RegisterOfferWindows();
    RegisterFundWindows();
    RegisterShopWindows();
    RegisterShowcases();
    RegisterSurveyWindow();
    RegisterPassCardWindows();
}

} // namespace Game::UI::Hud
