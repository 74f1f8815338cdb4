/*
 * Describes the windows used during play to the component registry: award and level-up, the
 * offers, the update hint, area and room upgrades, and settings. Each registration gives a view
 * the name a scene uses for it and links keys to its members. The views take no action here; their
 * references are filled when a scene is read and then used by the code that drives each window.
 */
#include "services/hud/PlayWindows.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/BackKeyClose.h"
#include "services/hud/AdsCashPropView.h"
#include "services/hud/AreaUpWindowHudView.h"
#include "services/hud/ComAwardHudView.h"
#include "services/hud/ComAwardItemView.h"
#include "services/hud/HintUpdateHudView.h"
#include "services/hud/LevelUpHudView.h"
#include "services/hud/RoomSlotView.h"
#include "services/hud/RoomUpgradeHudView.h"
#include "services/hud/RunBrotherHudView.h"
#include "services/hud/SettingsHudView.h"
#include "services/hud/VipHubView.h"

namespace Game::UI::Hud {

// A reference added to a view stays empty until it gets a Field line here. That is easy to miss,
// because code such as LevelUpHudMediator skips unset widgets silently: without the _lvlText line
// the level would just not be drawn.
void RegisterPlayWindows() {
    // RegisterLaunchWindows makes the same call, so either function can be used without the other
    // and the back-key component is still registered.
    Game::UI::BackKeyClose::Register();
    using Engine::ComponentRegistry;
    // A component in its own right, not just part of a window: LevelUpHudView::_awardItem refers
    // to one and uses it as the pattern its pool copies.
    ComponentRegistry::Register<ComAwardItemView>("ComAwardItemView")
        .Field("_typenumimg", &ComAwardItemView::_typenumimg)
        .Field("_typenumtext", &ComAwardItemView::_typenumtext)
        .Field("_starvfx", &ComAwardItemView::_starvfx)
        .Field("_guang", &ComAwardItemView::_guang);
    // _container, _awardItem and canvasGroups also appear as keys of LevelUpHudView. Keys belong
    // to one component, so changing one here leaves the other view alone.
    ComponentRegistry::Register<ComAwardHudView>("ComAwardHudView")
        .Field("_container", &ComAwardHudView::_container)
        .Field("_awardItem", &ComAwardHudView::_awardItem)
        .Field("_sureButton", &ComAwardHudView::_sureButton)
        .Field("_panelType", &ComAwardHudView::_panelType)
        .Field("canvasGroups", &ComAwardHudView::canvasGroups);
    // The view's items pool has no key because it is filled at run time with copies of _awardItem.
    // Both _awardItem and _container have to be set for rewards to be drawn; without either,
    // LevelUpHudMediator shows no slots but still hands the rewards on.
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
    // Several keys differ by a few letters (_timeObj and _timeTest, _petDesc and _petRewardText),
    // and a key paired with another member still compiles. Compare the string with the pointer on
    // each line after an edit.
    ComponentRegistry::Register<AdsCashPropView>("AdsCashPropView")
        .Field("_closeButton", &AdsCashPropView::_closeButton)
        .Field("_buyByGemButton", &AdsCashPropView::_buyByGemButton)
        .Field("_playAdsButton", &AdsCashPropView::_playAdsButton)
        .Field("_playShareButton", &AdsCashPropView::_playShareButton)
        .Field("_rolerayImg", &AdsCashPropView::_rolerayImg)
        .Field("_payGemNumTest", &AdsCashPropView::_payGemNumTest)
        .Field("_titleText", &AdsCashPropView::_titleText)
        .Field("_moneyRewardText", &AdsCashPropView::_moneyRewardText)
        .Field("_rideRewardText", &AdsCashPropView::_rideRewardText)
        .Field("_petRewardText", &AdsCashPropView::_petRewardText)
        .Field("_cbRewardText", &AdsCashPropView::_cbRewardText)
        .Field("_timeObj", &AdsCashPropView::_timeObj)
        .Field("_timeTest", &AdsCashPropView::_timeTest)
        .Field("_type", &AdsCashPropView::_type)
        .Field("_content", &AdsCashPropView::_content)
        .Field("_petDesc", &AdsCashPropView::_petDesc)
        .Field("_petUnderButton", &AdsCashPropView::_petUnderButton)
        .Field("_yellovfx", &AdsCashPropView::_yellovfx)
        .Field("_bluevfx", &AdsCashPropView::_bluevfx)
        .Field("_panelType", &AdsCashPropView::_panelType);
    // The four button names and _panelType are the ones OfferHudMediator looks for on its view
    // type. Renaming one of these members breaks that template's build, while changing only the
    // string leaves the reference unset at run time.
    ComponentRegistry::Register<VipHubView>("VipHubView")
        .Field("_closeButton", &VipHubView::_closeButton)
        .Field("_buyByGemButton", &VipHubView::_buyByGemButton)
        .Field("_playAdsButton", &VipHubView::_playAdsButton)
        .Field("_playShareButton", &VipHubView::_playShareButton)
        .Field("_payGemNumTest", &VipHubView::_payGemNumTest)
        .Field("_panelType", &VipHubView::_panelType);
    // Repeats the button names and _panelType that OfferHudMediator expects, and adds _bgImg,
    // which that shared template does not touch.
    ComponentRegistry::Register<RunBrotherHudView>("RunBrotherHudView")
        .Field("_closeButton", &RunBrotherHudView::_closeButton)
        .Field("_buyByGemButton", &RunBrotherHudView::_buyByGemButton)
        .Field("_playAdsButton", &RunBrotherHudView::_playAdsButton)
        .Field("_playShareButton", &RunBrotherHudView::_playShareButton)
        .Field("_payGemNumTest", &RunBrotherHudView::_payGemNumTest)
        .Field("_bgImg", &RunBrotherHudView::_bgImg)
        .Field("_panelType", &RunBrotherHudView::_panelType);
    // Keys such as _topicnamelab and _updatemsglab are all lower case after the underscore, unlike
    // _closeButton beside them; a scene has to copy them as they are.
    ComponentRegistry::Register<HintUpdateHudView>("HintUpdateHudView")
        .Field("_topicnamelab", &HintUpdateHudView::_topicnamelab)
        .Field("_updatemsglab", &HintUpdateHudView::_updatemsglab)
        .Field("_imgSlider", &HintUpdateHudView::_imgSlider)
        .Field("_closeButton", &HintUpdateHudView::_closeButton)
        .Field("_updateButton", &HintUpdateHudView::_updateButton)
        .Field("_hotelImg", &HintUpdateHudView::_hotelImg);
    // _consumebtn, _buttonbuy and _buttonadv are three separate keys despite their similar names,
    // as are _consumeCash and _consumeCashText.
    ComponentRegistry::Register<AreaUpWindowHudView>("AreaUpWindowHudView")
        .Field("_consumeCashText", &AreaUpWindowHudView::_consumeCashText)
        .Field("_consumeCash", &AreaUpWindowHudView::_consumeCash)
        .Field("_consumebtn", &AreaUpWindowHudView::_consumebtn)
        .Field("_buyImg", &AreaUpWindowHudView::_buyImg)
        .Field("_advImg", &AreaUpWindowHudView::_advImg)
        .Field("_buttonbuy", &AreaUpWindowHudView::_buttonbuy)
        .Field("_buttonadv", &AreaUpWindowHudView::_buttonadv);
    // Two close buttons are bound: _closeBtnButton and _closeLinkButton. Swapping them would still
    // compile if their types agree, and each would then end up on the other's widget.
    ComponentRegistry::Register<SettingsHudView>("SettingsHudView")
        .Field("_closeBtnButton", &SettingsHudView::_closeBtnButton)
        .Field("_loginButton", &SettingsHudView::_loginButton)
        .Field("_linkButton", &SettingsHudView::_linkButton)
        .Field("_privacyButton", &SettingsHudView::_privacyButton)
        .Field("_settingUI", &SettingsHudView::_settingUI)
        .Field("_linkUI", &SettingsHudView::_linkUI)
        .Field("_linkPhoneText", &SettingsHudView::_linkPhoneText)
        .Field("_linkQQText", &SettingsHudView::_linkQQText)
        .Field("_copyPhoneButton", &SettingsHudView::_copyPhoneButton)
        .Field("_copyQQButton", &SettingsHudView::_copyQQButton)
        .Field("_closeLinkButton", &SettingsHudView::_closeLinkButton)
        .Field("_soundToggle", &SettingsHudView::_soundToggle)
        .Field("_musicToggle", &SettingsHudView::_musicToggle)
        .Field("_hapticToggle", &SettingsHudView::_hapticToggle)
        .Field("_glassToggle", &SettingsHudView::_glassToggle)
        .Field("_rockerToggle", &SettingsHudView::_rockerToggle)
        .Field("_versionsText", &SettingsHudView::_versionsText)
        .Field("_deviceId", &SettingsHudView::_deviceId)
        .Field("_userText", &SettingsHudView::_userText)
        .Field("_loginText", &SettingsHudView::_loginText)
        .Field("_panelType", &SettingsHudView::_panelType)
        .Field("canvasGroups", &SettingsHudView::canvasGroups);
    // Registered apart from RoomUpgradeHudView so that a slot can be a component of its own in a
    // scene, with its own button, icon and texts.
    ComponentRegistry::Register<RoomSlotView>("RoomSlotView")
        .Field("_chooseOn", &RoomSlotView::_chooseOn)
        .Field("_button", &RoomSlotView::_button)
        .Field("_icon", &RoomSlotView::_icon)
        .Field("_diabutton", &RoomSlotView::_diabutton)
        .Field("_diabuttonText", &RoomSlotView::_diabuttonText)
        .Field("_starNumText", &RoomSlotView::_starNumText)
        .Field("_cashNumText", &RoomSlotView::_cashNumText)
        .Field("_cashNumspr", &RoomSlotView::_cashNumspr);
    // Only the level text, the slot list and the canvas groups are bound on the window; what a
    // single slot shows is set through the RoomSlotView keys above.
    ComponentRegistry::Register<RoomUpgradeHudView>("RoomUpgradeHudView")
        .Field("_lvlText", &RoomUpgradeHudView::_lvlText)
        .Field("_roomSlotViews", &RoomUpgradeHudView::_roomSlotViews)
        .Field("canvasGroups", &RoomUpgradeHudView::canvasGroups);
}

} // namespace Game::UI::Hud
