/*
 * Holds texts that separate parts of the game must spell identically, as compile-time views of
 * string literals, so they need no start-up code and can be used during static initialization. A
 * few constants take their value from the sound and panel headers, which keeps one definition for
 * both users. The arrays are indexed directly by an enum's number, so their order is part of their
 * meaning. Only the analytics list is built at run time, on the first call that needs it.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "framework/sound/SoundNames.h"
#include "framework/ui/PanelType.h"

namespace Game::Config {

// The game's shared vocabulary: saved-value key words, offer names, inline sprite tags, resource
// paths, bus event names, sound clip names and the four lookup lists. Equal texts are one constant.
class ConstConfig {
public:
    // Saved-value key words.
    static constexpr std::string_view GameName = "Trovask_Manager";
    // The text, not the identifier, is what identifies a saved value. Renaming the constant is
    // harmless, but changing its text means that values saved under the old text are no longer
    // found.
    static constexpr std::string_view Key_HotelLvl = "HotelLvl";
    static constexpr std::string_view Key_HotelPrestigeLvl = "HotelPrestigeLvl";
    static constexpr std::string_view Key_HotelProgress = "HotelProgress";
    static constexpr std::string_view Key_isUsedWord = "isUsedWord";
    static constexpr std::string_view Key_isPurchasedWord = "isPurchasedWord";
    // Here the text itself starts with "Key_", unlike the hotel key words above, whose prefix
    // exists only in the identifier. Copy the text as it stands when comparing with saved data.
    static constexpr std::string_view Key_Entitylvl = "Key_Entitylvl";
    // The prefix is left out of the text again: the stored word is "EntityVisualIndex".
    static constexpr std::string_view Key_EntityVisualIndex = "EntityVisualIndex";
    // The three star words have texts equal to their identifiers, prefix included, and differ only
    // in their last part.
    static constexpr std::string_view Key_StarNone = "Key_StarNone";
    static constexpr std::string_view Key_StarBuild = "Key_StarBuild";
    static constexpr std::string_view Key_StarVideo = "Key_StarVideo";
    static constexpr std::string_view Hotel = "Hotel";
    // Cash, FamePlate and Pearl are the words for the three currencies; the picture paths further
    // down use other words for two of them.
    static constexpr std::string_view Cash = "Cash";
    static constexpr std::string_view FamePlate = "FamePlate";
    static constexpr std::string_view Pearl = "Pearl";
    static constexpr std::string_view PiFuId = "PiFuId";
    static constexpr std::string_view Container = "Container";
    // A pattern rather than a finished key: both placeholders must be filled before use. With 2
    // and 5 it becomes "Key_RoomAlreadyHint_2_5"; used unfilled, it would be one and the same key
    // for every pair of values.
    static constexpr std::string_view Key_RoomAlreadyHint = "Key_RoomAlreadyHint_{0}_{1}";
    // The three sound switches take their text from SoundNames, so code using either header
    // reaches the same saved value. The leading "::" starts the lookup at the global namespace,
    // whatever is declared inside Game::Config.
    static constexpr std::string_view Key_Sound = ::Game::SoundNames::Key_Sound;
    static constexpr std::string_view Key_Music = ::Game::SoundNames::Key_Music;
    static constexpr std::string_view Key_Haptic = ::Game::SoundNames::Key_Haptic;
    static constexpr std::string_view Key_Glass = "Key_Glass";
    static constexpr std::string_view Key_Rocker = "Key_Rocker";
    // The closing underscore marks a prefix that still needs an ending; with "High_Gift" appended
    // it reads "Key_Activity_High_Gift". The next constant is a complete key and takes no ending.
    static constexpr std::string_view Key_Activity = "Key_Activity_";
    static constexpr std::string_view Key_ShowActivity = "Key_ShowActivity";
    // Identifier and text differ in more than the prefix here: the stored word is
    // "LastActivityTimestamp".
    static constexpr std::string_view Key_LastTimestamp = "LastActivityTimestamp";

    // Offer names (activity keys, price ratios, countdowns).
    static constexpr std::string_view HighGift = "High_Gift";
    // Offer texts contain an underscore that their identifiers lack, so a search through data or
    // saved keys has to use "Surprise_Gift" and not "SurpriseGift".
    static constexpr std::string_view SurpriseGift = "Surprise_Gift";
    static constexpr std::string_view ShopCash = "Shop_Cash";
    static constexpr std::string_view ShopPearl = "Shop_Pearl";

    // Inline sprite tags; {0} of the cash tag is the hotel number.
    static constexpr std::string_view CashHotelIconString = "<sprite=\"CashIcon{0}\" index=0>";
    // This tag and the three after it have no placeholder and can go into a text as they are. The
    // cash tag above has to be formatted first: hotel 2 gives the sprite name "CashIcon2".
    static constexpr std::string_view DuiIconString = "<sprite=\"Dui\" index=0>";
    static constexpr std::string_view DiamondHotelIconString = "<sprite=\"DiamondIcon\" index=0>";
    static constexpr std::string_view GoldHotelIconString = "<sprite=\"GoldIcon\" index=0>";
    static constexpr std::string_view AdvIconString = "<sprite=\"Adv\" index=0>";

    // Built-in resource paths; a path ending in "/" or "_" is completed by the caller.
    static constexpr std::string_view Tex_Texture = "UITexture/";
    static constexpr std::string_view Tex_Cash = "UITexture/Money/Cash";
    // Pearl is drawn with the picture named Diamond and FamePlate with the one named Gold. The
    // inline tags use the picture words too, so DiamondHotelIconString belongs with Pearl and
    // GoldHotelIconString with FamePlate.
    static constexpr std::string_view Tex_Pearl = "UITexture/Money/Diamond";
    static constexpr std::string_view Tex_FamePlate = "UITexture/Money/Gold";
    // This path and the next are complete, and anything appended to them would name a different
    // resource.
    static constexpr std::string_view Spr_Com = "UITexture/comIcon";
    static constexpr std::string_view Spr_Noads = "UITexture/icon_noads";
    static constexpr std::string_view Spr_Lantern = "UITexture/Lantern/";
    // The number follows the underscore directly, without a separator: skin 3 is
    // "UITexture/skin/skin_3". The ride path below is completed in the same way.
    static constexpr std::string_view Spr_Skin = "UITexture/skin/skin_";
    static constexpr std::string_view Spr_Ride = "UITexture/ride/ride_";
    // The one path in this group that lies outside "UITexture/", and it is complete as written.
    static constexpr std::string_view Hotel_Config = "GameUIConfig/GameUIConfigHotel";
    // The three power prefixes share a folder and differ only in the word before the underscore,
    // so the same ending appended to each gives the background, shown and unlock pictures of one
    // entry.
    static constexpr std::string_view Spr_PersonPower_bg = "UITexture/PersonPower/personpowerbg_";
    static constexpr std::string_view Spr_PersonPower_show = "UITexture/PersonPower/personpowershow_";
    static constexpr std::string_view Spr_PersonPower_unlock = "UITexture/PersonPower/personpowerunlock_";
    // "head_" and "headstyle_" lie in the same folder, so the underscore is what keeps the two
    // families apart.
    static constexpr std::string_view Spr_PersonPifu_head = "UITexture/PersonPifu/head_";
    static constexpr std::string_view Spr_PersonPifu_headstyle = "UITexture/PersonPifu/headstyle_";
    // The three button pictures are complete paths, one for each state of a button, and take no
    // ending.
    static constexpr std::string_view Spr_btn_go = "UITexture/btn_go";
    static constexpr std::string_view Spr_btn_yet = "UITexture/btn_yet";
    static constexpr std::string_view Spr_btn_ing = "UITexture/btn_ing";
    // The text is only the folder "UITexture/sign/"; the word "lucky" is not in it, so the caller
    // supplies the whole picture name.
    static constexpr std::string_view Spr_sign_lucky = "UITexture/sign/";
    static constexpr std::string_view Spr_jijin = "UITexture/jijin/";
    static constexpr std::string_view Spr_Wall = "UITexture/wall/";

    // Bus event names.
    static constexpr std::string_view Event_LoadSceneAsync = "Event_LoadSceneAsync";
    // Taken from the panel header, so that senders and listeners using either constant agree on
    // one text. Replacing it with a literal here would allow the two to drift apart.
    static constexpr std::string_view Event_UiPanelState = ::Game::UI::Hud::Event_UiPanelState;
    // Neither the identifier nor the text has an underscore after "Event", unlike the names around
    // it.
    static constexpr std::string_view EventRoomSlotChoose = "EventRoomSlotChoose";
    static constexpr std::string_view Event_Map3D = "Event_Map3D";
    // "Event_Map3D" is the beginning of this name and of several others below, so event names have
    // to be compared whole; a test for a common beginning would mix them up.
    static constexpr std::string_view Event_Map3DIndex = "Event_Map3DIndex";
    static constexpr std::string_view Event_MapTexture = "Event_MapTexture";
    static constexpr std::string_view Event_MapInitTweenOver = "Event_MapInitTweenOver";
    static constexpr std::string_view Event_Map3DBecaming = "Event_Map3DBecaming";
    static constexpr std::string_view Event_Map3DItem = "Event_Map3DItem";
    static constexpr std::string_view Event_Map3DClick = "Event_Map3DClick";
    static constexpr std::string_view Event_Map3DUnlock = "Event_Map3DUnlock";
    static constexpr std::string_view Event_Show3D = "Event_Show3D";
    // The same holds here: "Event_Show3D" and "Event_Show3DId" are separate events, as are the two
    // ride names that follow.
    static constexpr std::string_view Event_Show3DId = "Event_Show3DId";
    static constexpr std::string_view Event_ShowRide3D = "Event_ShowRide3D";
    static constexpr std::string_view Event_ShowRide3DId = "Event_ShowRide3DId";
    static constexpr std::string_view Event_CountDown = "Event_CountDown";
    static constexpr std::string_view Event_PassCardStatus = "Event_PassCardStatus";
    static constexpr std::string_view Event_Time_Model = "Event_Time_Model";
    static constexpr std::string_view Event_IncomeAddition = "Event_IncomeAddition";
    static constexpr std::string_view Event_BtnHudButton = "Event_BtnHudButton";
    static constexpr std::string_view Event_UsingPlayer = "Event_UsingPlayer";
    // The level progress names come close to each other: this one and
    // "Event_LevelProgressVersionPopBuy" differ only by "Pop" and are separate events.
    static constexpr std::string_view Event_LevelProgressVersionBuy = "Event_LevelProgressVersionBuy";
    static constexpr std::string_view Event_LevelProgressReceive = "Event_LevelProgressReceive";
    static constexpr std::string_view Event_LevelProgressVersionPopBuy = "Event_LevelProgressVersionPopBuy";
    static constexpr std::string_view Event_InventoryArea = "Event_InventoryArea";
    static constexpr std::string_view Event_AdsFireItemFinished = "Event_AdsFireItemFinished";
    static constexpr std::string_view Event_GuidItemGroup = "Event_GuidItemGroup";
    static constexpr std::string_view Event_GuidUseUpButton = "Event_GuidUseUpButton";
    static constexpr std::string_view Event_GuidProgressShowButton = "Event_GuidProgressShowButton";
    static constexpr std::string_view Event_Guidshopitem1Button = "Event_Guidshopitem1Button";
    static constexpr std::string_view Event_GuidSignGetButton = "Event_GuidSignGetButton";
    static constexpr std::string_view Event_GuidSpecialTaskButton = "Event_GuidSpecialTaskButton";
    static constexpr std::string_view Event_InputFloodNums = "Event_InputFloodNums";
    static constexpr std::string_view Event_GamePlayInformation = "Event_GamePlayInformation";
    // The text has no "Event_" prefix, while the icon event on the next line keeps it. Code that
    // writes the name as a literal must use "DateMesage" exactly.
    static constexpr std::string_view Event_DateMesage = "DateMesage";
    static constexpr std::string_view Event_DateMesageIconTween = "Event_DateMesageIconTween";
    static constexpr std::string_view Event_ListenCashTwen = "Event_ListenCashTwen";
    // Sent with a CashTwenMode, which carries the icon type, the starting point and the number of
    // icons. The listen event above is a separate name.
    static constexpr std::string_view Event_OpenCashTwen = "Event_OpenCashTwen";
    static constexpr std::string_view Event_Ani_Waiter = "Event_Ani_Waiter";
    static constexpr std::string_view Event_AllCameraZoomIn = "Event_AllCameraZoomIn";
    // From here some texts drop the prefix that their identifiers have: "ItemAlpha",
    // "SpecialNeedState", "RoomPayTip" and "CreateHorse". Deriving the text from the identifier
    // would give a name that does not match.
    static constexpr std::string_view Event_ItemAlpha = "ItemAlpha";
    static constexpr std::string_view Event_SpecialNeedState = "SpecialNeedState";
    // This text keeps the prefix and contains "SpecialNeedState", yet it is an event of its own
    // beside the one above.
    static constexpr std::string_view Event_OwnerOverSpecialNeedState = "Event_OwnerOverSpecialNeedState";
    static constexpr std::string_view Event_RoomPayTip = "RoomPayTip";
    // Shared with SoundNames, so the sound code and the game code name the same event.
    static constexpr std::string_view Event_EnvAuiod = ::Game::SoundNames::Event_EnvAuiod;
    static constexpr std::string_view Event_CreateHorse = "CreateHorse";
    static constexpr std::string_view Event_guidvip = "Event_guidvip";
    static constexpr std::string_view Event_personpowerResetUpdateLine = "Event_personpowerResetUpdateLine";
    static constexpr std::string_view Event_GlassState = "Event_GlassState";
    static constexpr std::string_view Event_RoomCleanUpdateMode = "Event_RoomCleanUpdateMode";
    // The two player names belong to the bus events although neither identifier nor text starts
    // with "Event_".
    static constexpr std::string_view Player_ON_IDLE = "Player_ON_IDLE";
    static constexpr std::string_view Player_ON_WALK = "Player_ON_WALK";
    static constexpr std::string_view Event_AlreadySwitchPifu = "Event_AlreadySwitchPifu";
    static constexpr std::string_view Event_UnitArrivedBar = "Event_UnitArrivedBar";
    static constexpr std::string_view Event_CanteenEnd = "Event_CanteenEnd";
    static constexpr std::string_view Event_WalkWayNoPlace = "Event_WalkWayNoPlace";

    // Sound clip names, loaded from "Audios/" + name (the music name is followed by the hotel number).
    static constexpr std::string_view Audio_Music = "Music";
    // Names that SoundNames already defines are taken from there, and the others are literals
    // here. A clip's text must equal its resource name, because the path is made from it:
    // "com_getaward" is loaded from "Audios/com_getaward".
    static constexpr std::string_view Audio_com_btn = ::Game::SoundNames::Audio_com_btn;
    static constexpr std::string_view Audio_com_getaward = "com_getaward";
    static constexpr std::string_view Audio_Cleaning = ::Game::SoundNames::Audio_Cleaning;
    static constexpr std::string_view Audio_reception_ing = "reception_ing";
    static constexpr std::string_view Audio_reception_bell = "reception_bell";
    static constexpr std::string_view Audio_flight_stars_bar = "flight_stars_bar";
    // The identifier ends in "cleaningr" but the clip is "completion_cleaning"; the text is the
    // part that has to match the resource.
    static constexpr std::string_view Audio_completion_cleaningr = "completion_cleaning";
    // The three cash clips are separate sounds under similar names, all defined in SoundNames, so
    // a renamed clip is changed there and not here.
    static constexpr std::string_view Audio_cash_hua = ::Game::SoundNames::Audio_cash_hua;
    static constexpr std::string_view Audio_cash_getall = ::Game::SoundNames::Audio_cash_getall;
    static constexpr std::string_view Audio_cash_getone = ::Game::SoundNames::Audio_cash_getone;
    static constexpr std::string_view Audio_times_down = "times_down";
    static constexpr std::string_view Audio_room_build = ::Game::SoundNames::Audio_room_build;
    static constexpr std::string_view Audio_room_up = ::Game::SoundNames::Audio_room_up;
    static constexpr std::string_view Audio_role_up = "role_up";
    // This clip and the next have "env_" in their text but not in their identifier.
    static constexpr std::string_view Audio_hoursecry = "env_hoursecry";
    static constexpr std::string_view Audio_horesewalk = "env_horesewalk";
    // The resource name starts with "com_", which the identifier omits; "role_up" above is a
    // different clip.
    static constexpr std::string_view Audio_levelup = "com_levelup";

    // Frames between two payments while the player stands on a buy pad.
    static constexpr int Rate_PlayerOnItem = 5;

    // The inline sprite tag of each carried good, by InventoryType value (0 None is empty).
    static constexpr std::array<std::string_view, 21> InventoryTypeString = {
        "",
        "<sprite=\"Booze\" index=0>",                        // Booze
        "<sprite=\"font_icon_shui\" index=0>",               // Bucket
        "<sprite=\"font_icon_fan\" index=0>",                // Fan
        "<sprite=\"font_icon_milk\" index=0>",               // MilkTea
        "<sprite=\"font_icon_meat\" index=0>",               // Canteen1
        "<sprite=\"font_icon_rice\" index=0>",               // Canteen2
        "<sprite=\"font_Item_MaAn\" index=0>",               // Saddle
        "<sprite=\"font_Item_HotWaterBasin\" index=0>",      // HotWater
        "<sprite=\"font_Item_MaTouQin\" index=0>",           // MaTouQin
        "<sprite=\"font_Item_Quilt\" index=0>",              // Quilt
        "<sprite=\"font_Item_Chess\" index=0>",              // Chess
        "<sprite=\"font_Item_DanYao\" index=0>",             // Elixir
        "<sprite=\"font_Item_Firewood\" index=0>",           // Wood
        "<sprite=\"font_Item_JiuChuanHuanHunDan\" index=0>", // JZHHD
        "<sprite=\"font_Item_MiJi\" index=0>",               // MiJi
        "<sprite=\"font_Item_SSZHWBase\" index=0>",          // SSZHW
        "<sprite=\"font_Item_YuChanWan\" index=0>",          // YCW
        "<sprite=\"font_Item_Heiyuduanxugao\" index=0>",     // HYDXG
        "<sprite=\"font_Item_CowMeat\" index=0>",            // CowMeat
        "<sprite=\"font_Item_SheepSoup\" index=0>",          // SheepSoup
    };
    // The picture name of each carried good under "UITexture/", by InventoryType value (0 and 21 empty).
    static constexpr std::array<std::string_view, 22> SpriteName = {"",
                                                                    "icon_jiu",
                                                                    "icon_shui",
                                                                    "icon_fan",
                                                                    "icon_milk",
                                                                    "icon_meat",
                                                                    "icon_rice",
                                                                    "Item_MaAn",
                                                                    "Item_HotWaterBasin",
                                                                    "Item_MaTouQin",
                                                                    "Item_Quilt",
                                                                    "Item_Chess",
                                                                    "Item_DanYao",
                                                                    "Item_Firewood",
                                                                    "Item_JiuChuanHuanHunDan",
                                                                    "Item_MiJi",
                                                                    "Item_SSZHWBase",
                                                                    "Item_YuChanWan",
                                                                    "Item_Heiyuduanxugao",
                                                                    "Item_CowMeat",
                                                                    "Item_SheepSoup",
                                                                    ""};
    // The caption of each character power, by PowerAwardType value (0 empty).
    static constexpr std::array<std::string_view, 8> Str_PowerExplain = {
        "",
        "旅馆收入",
        "增加转运产品数量",
        "移动速度",
        "扩大现金收集半径",
        "增加小费收入",
        "提高清洁速度",
        "扩大清洁半径",
    };
    // The analytics event names that may be sent (79, built once); entries 63 to 77 are the
    // advert placement names.
    static const std::vector<std::string>& TapDBConfig();
    // Exact, case-sensitive match by a linear search of the whole list. An unknown or empty name
    // gives false: "newbie_guide16" and "newbie_guide23" are accepted, while "newbie_guide17" is
    // not.
    static bool IsTapDBEvent(std::string_view name);
};

} // namespace Game::Config
