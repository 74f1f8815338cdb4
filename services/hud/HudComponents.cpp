/*
 * Ties the component and field names used in scene files to C++ types and member pointers, so that
 * a scene can hold the HUD's views, the guide parts and the intro cameras. The codec for TweenMode
 * stands ahead of the registrations because a template specialization has to be declared before
 * anything makes the compiler instantiate it. RegisterHudComponents then adds the ButtonType
 * words, the views and the guide components, calls RegisterSceneBehaviours, and ends with the two
 * intro cameras.
 */
#include "services/hud/HudComponents.h"

#include "data/config/ButtonType.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/hud/GamePlayButtonView.h"
#include "services/hud/GamePlayHudInformationView.h"
#include "services/hud/GamePlayHudView.h"
#include "services/hud/GamePlayImgComView.h"
#include "services/hud/JumpOverHudView.h"
#include "services/hud/VPopUpAwardHubView.h"
#include "services/behaviours/SceneBehaviours.h"
#include "services/guide/AnimatedPathDrawer.h"
#include "services/guide/AnimatedPathVisualizer.h"
#include "services/guide/EventPenetrate.h"
#include "services/guide/GuidArrowitem.h"
#include "services/guide/GuideMask.h"
#include "services/intro/TweenCamera.h"
#include "services/intro/TweenCameraSpecial.h"

namespace Engine {

// An intro's end pose: {"Tra": {"ref": "id"}, "Times": seconds}.
template <> struct FieldCodec<Game::Intro::TweenMode> {
    // Changes only what the JSON names: an absent key leaves that member of v as it was. With
    // {"Times": 2} the pose gets Times = 2 and keeps its present Tra.
    static void Read(const Json& j, Game::Intro::TweenMode& v, const FieldReadContext& c) {
        // A bare number or string is reported and v stays untouched, since the key lookups below
        // make sense only on an object.
        if (!j.is_object()) {
            ReportFieldError(c, "expected {\"Tra\": {\"ref\": ...}, \"Times\": seconds}");
            return;
        }
        // The inner codecs get the same context, so an error inside Tra or Times is reported with
        // the details of the field being read.
        if (auto tra = j.find("Tra"); tra != j.end()) FieldCodec<Ref<Transform>>::Read(*tra, v.Tra, c);
        if (auto times = j.find("Times"); times != j.end()) FieldCodec<float>::Read(*times, v.Times, c);
    }
    // Both keys are written even when Tra refers to nothing, so the result has the object shape
    // that Read asks for.
    static Json Write(const Game::Intro::TweenMode& v, const FieldWriteContext& c) {
        return Json{{"Tra", FieldCodec<Ref<Transform>>::Write(v.Tra, c)}, {"Times", v.Times}};
    }
};

} // namespace Engine

namespace Game::UI::Hud {

// A new member that scenes are to set needs a Field line here as well as its declaration. The
// string is the stored name and the pointer is the C++ side, so after renaming a member change the
// pointer and keep the string, or existing scenes stop matching.
void RegisterHudComponents() {
    using Config::ButtonType;
    using Engine::ComponentRegistry;
    // Scenes refer to button types by these words, not by number, so the enumerators can be
    // reordered freely but a word in use has to stay. An enumerator added to ButtonType needs its
    // own pair here before a scene can name it.
    ComponentRegistry::RegisterEnum<ButtonType>({
        {"None", ButtonType::None},
        {"SurpriseGift", ButtonType::SurpriseGift},
        {"HighGift", ButtonType::HighGift},
        {"CashGift", ButtonType::CashGift},
        {"Task", ButtonType::Task},
        {"PassCard", ButtonType::PassCard},
        {"Vip", ButtonType::Vip},
        {"Map", ButtonType::Map},
        {"Shop", ButtonType::Shop},
        {"Person", ButtonType::Person},
        {"ProgressBar", ButtonType::ProgressBar},
        {"Compass", ButtonType::Compass},
        {"ChickenBlood", ButtonType::ChickenBlood},
        {"Pet", ButtonType::Pet},
        {"RunBrother", ButtonType::RunBrother},
    });
    // The leading underscore does not mean private: these member pointers compile only while the
    // members are accessible to this function.
    ComponentRegistry::Register<GamePlayButtonView>("GamePlayButtonView")
        .Field("_buttonType", &GamePlayButtonView::_buttonType)
        .Field("_thisButton", &GamePlayButtonView::_thisButton)
        .Field("_timeobj", &GamePlayButtonView::_timeobj)
        .Field("_timeImagesText", &GamePlayButtonView::_timeImagesText)
        .Field("_discountbj", &GamePlayButtonView::_discountbj)
        .Field("_discountText", &GamePlayButtonView::_discountText)
        .Field("_awardbj", &GamePlayButtonView::_awardbj);
    ComponentRegistry::Register<GamePlayImgComView>("GamePlayImgComView")
        .Field("_timeText", &GamePlayImgComView::_timeText)
        .Field("_icon", &GamePlayImgComView::_icon);
    ComponentRegistry::Register<GamePlayHudInformationView>("GamePlayHudInformationView")
        .Field("_infoitemFab", &GamePlayHudInformationView::_infoitemFab)
        .Field("_content", &GamePlayHudInformationView::_content);
    // Keys repeat the members' own spelling, with or without an underscore (TestBtn beside
    // _testContent), so take the exact name from this list when editing a scene.
    ComponentRegistry::Register<GamePlayHudView>("GamePlayHudView")
        .Field("DateMsgitem", &GamePlayHudView::DateMsgitem)
        .Field("SettingsButton", &GamePlayHudView::SettingsButton)
        .Field("CashAddButton", &GamePlayHudView::CashAddButton)
        .Field("DiamondAddButton", &GamePlayHudView::DiamondAddButton)
        .Field("GoldAddButton", &GamePlayHudView::GoldAddButton)
        .Field("FunctionButtons", &GamePlayHudView::FunctionButtons)
        .Field("ImgComViews", &GamePlayHudView::ImgComViews)
        .Field("R_CompassButton", &GamePlayHudView::R_CompassButton)
        .Field("SpecialTask", &GamePlayHudView::SpecialTask)
        .Field("Glass_Slider", &GamePlayHudView::Glass_Slider)
        .Field("DeveloperButton", &GamePlayHudView::DeveloperButton)
        .Field("HotelsButton", &GamePlayHudView::HotelsButton)
        .Field("ButtonUseRide", &GamePlayHudView::ButtonUseRide)
        .Field("KnapsackButton", &GamePlayHudView::KnapsackButton)
        .Field("TestBtn", &GamePlayHudView::TestBtn)
        .Field("_testContent", &GamePlayHudView::_testContent)
        .Field("InformationView", &GamePlayHudView::InformationView);
    // The name says Hub, not Hud, and a scene has to use the same spelling.
    ComponentRegistry::Register<VPopUpAwardHubView>("VPopUpAwardHubView")
        .Field("_closeButton", &VPopUpAwardHubView::_closeButton)
        .Field("_playAdsButton", &VPopUpAwardHubView::_playAdsButton)
        .Field("_payGemNumTest", &VPopUpAwardHubView::_payGemNumTest)
        .Field("_content", &VPopUpAwardHubView::_content)
        .Field("_panelType", &VPopUpAwardHubView::_panelType);
    // JumpOverHudMediator skips an unset Btn_Close without a word, so losing this key would leave
    // a skip window whose button does nothing.
    ComponentRegistry::Register<JumpOverHudView>("JumpOverHudView").Field("Btn_Close", &JumpOverHudView::Btn_Close);
    // Registered names leave out the namespace: Guide::GuideMask is plain GuideMask to a scene.
    // Components from different namespaces therefore must not share a short name.
    ComponentRegistry::Register<Guide::GuideMask>("GuideMask")
        .Field("StepList", &Guide::GuideMask::StepList)
        .Field("GuidArray", &Guide::GuideMask::GuidArray)
        .Field("btn24", &Guide::GuideMask::btn24);
    ComponentRegistry::Register<Guide::EventPenetrate>("EventPenetrate")
        .Field("Hand", &Guide::EventPenetrate::Hand)
        .Field("target", &Guide::EventPenetrate::target);
    ComponentRegistry::Register<Guide::AnimatedPathDrawer>("AnimatedPathDrawer")
        .Field("arrowWidth", &Guide::AnimatedPathDrawer::arrowWidth)
        .Field("arrowHeight", &Guide::AnimatedPathDrawer::arrowHeight);
    ComponentRegistry::Register<Guide::AnimatedPathVisualizer>("AnimatedPathVisualizer")
        .Field("pathColor", &Guide::AnimatedPathVisualizer::pathColor)
        .Field("lineWidth", &Guide::AnimatedPathVisualizer::lineWidth)
        .Field("heightOffset", &Guide::AnimatedPathVisualizer::heightOffset)
        .Field("animationSpeed", &Guide::AnimatedPathVisualizer::animationSpeed)
        .Field("dashLength", &Guide::AnimatedPathVisualizer::dashLength)
        .Field("gapLength", &Guide::AnimatedPathVisualizer::gapLength);
    ComponentRegistry::Register<Guide::GuidArrowitem>("GuidArrowitem")
        .Field("idlist", &Guide::GuidArrowitem::idlist)
        .Field("item", &Guide::GuidArrowitem::item);
    // Runs again whenever RegisterHudComponents does, so it has to tolerate repeated calls for
    // that function to keep its own promise.
    Behaviours::RegisterSceneBehaviours();
    ComponentRegistry::Register<Intro::TweenCamera>("TweenCamera")
        .Field("Hotel", &Intro::TweenCamera::Hotel)
        .Field("CameraTra", &Intro::TweenCamera::CameraTra)
        .Field("twenMode", &Intro::TweenCamera::twenMode);
    // The members form two matching sets, one ending in Ta and one in Role, each with a beginning,
    // a target and paths. A key paired with the wrong member still compiles, so check both halves
    // of a line when editing.
    ComponentRegistry::Register<Intro::TweenCameraSpecial>("TweenCameraSpecial")
        .Field("_targetTa_Begin", &Intro::TweenCameraSpecial::_targetTa_Begin)
        .Field("_targetTa", &Intro::TweenCameraSpecial::_targetTa)
        .Field("paths_Ta", &Intro::TweenCameraSpecial::paths_Ta)
        .Field("_targetRole_Begin", &Intro::TweenCameraSpecial::_targetRole_Begin)
        .Field("_targetRole", &Intro::TweenCameraSpecial::_targetRole)
        .Field("paths_Role", &Intro::TweenCameraSpecial::paths_Role);
}

} // namespace Game::UI::Hud
