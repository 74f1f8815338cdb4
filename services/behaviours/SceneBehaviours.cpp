/*
 * Ties each behaviour class to a text name, and its adjustable members to field names through
 * member pointers. The names are plain strings that the compiler does not check against the
 * classes, so renaming a class or member in code leaves the name used by scene and template files
 * unchanged, while editing a string here changes what those files must say. State that a behaviour
 * finds or computes for itself, such as timers and cached cameras, is mostly not listed.
 */
#include "services/behaviours/SceneBehaviours.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/behaviours/ArrowsListen.h"
#include "services/behaviours/ButtonAnimation.h"
#include "services/behaviours/CamerRenderTexture.h"
#include "services/behaviours/CameraControl.h"
#include "services/behaviours/CloudsControl.h"
#include "services/behaviours/CrowdItem.h"
#include "services/behaviours/EnableRefCash.h"
#include "services/behaviours/EnableRefTypeCash.h"
#include "services/behaviours/EnvAudioItem.h"
#include "services/behaviours/FacingCamera.h"
#include "services/behaviours/FireLightControl.h"
#include "services/behaviours/ImgZoomTween.h"
#include "services/behaviours/ItemAlpha.h"
#include "services/behaviours/MoveUpDown.h"
#include "services/behaviours/Quanitem.h"
#include "services/behaviours/RoomCLightDarkView.h"
#include "services/behaviours/RotationFORWARD.h"
#include "services/behaviours/RotationLEFT.h"
#include "services/behaviours/RotationUP.h"
#include "services/behaviours/SunControl.h"
#include "services/behaviours/activeiconTween.h"
#include "services/behaviours/loadingitem.h"
#include "services/behaviours/waterMove.h"

namespace Game::Behaviours {

void RegisterSceneBehaviours() {
    using Engine::ComponentRegistry;
    // The animator may stay unset: OnEnable then looks for one on the object and its children.
    // _times is the rest only; the playing time is a constant.
    ComponentRegistry::Register<activeiconTween>("activeiconTween")
        .Field("_times", &activeiconTween::_times)
        .Field("_animator", &activeiconTween::_animator);
    ComponentRegistry::Register<ArrowsListen>("ArrowsListen")
        .Field("_rect", &ArrowsListen::_rect)
        .Field("_tga", &ArrowsListen::_tga);
    // Awake replaces the size only when both values match 1080 and 1920; a pair such as 1080 by
    // 1000 is used as written.
    ComponentRegistry::Register<CamerRenderTexture>("CamerRenderTexture")
        .Field("xX", &CamerRenderTexture::xX)
        .Field("yY", &CamerRenderTexture::yY);
    // The speed matters only for the Walk type; other figures stay in place.
    ComponentRegistry::Register<CrowdItem>("CrowdItem").Field("type", &CrowdItem::type).Field("speed", &CrowdItem::speed);
    ComponentRegistry::Register<EnableRefCash>("EnableRefCash").Field("path", &EnableRefCash::path);
    // The type starts at 0, for which OnEnable does nothing, so a cash picture needs it set to 1.
    ComponentRegistry::Register<EnableRefTypeCash>("EnableRefTypeCash")
        .Field("type", &EnableRefTypeCash::type)
        .Field("path", &EnableRefTypeCash::path);
    ComponentRegistry::Register<EnvAudioItem>("EnvAudioItem").Field("audioSize", &EnvAudioItem::audioSize);
    // No fields: the small scale and the breath's length are constants of the class, shared by all
    // icons.
    ComponentRegistry::Register<ImgZoomTween>("ImgZoomTween");
    ComponentRegistry::Register<ItemAlpha>("ItemAlpha").Field("material", &ItemAlpha::material);
    // Speed starts at 0, so a spinner stands still until it is given one.
    ComponentRegistry::Register<loadingitem>("loadingitem").Field("Speed", &loadingitem::Speed);
    // size sets both the height of the pulse and its step, a fifth of it; the interval is a
    // constant.
    ComponentRegistry::Register<Quanitem>("Quanitem").Field("size", &Quanitem::size).Field("_isui", &Quanitem::_isui);
    // No fields: both cameras are looked up while running.
    ComponentRegistry::Register<FacingCamera>("FacingCamera");
    // The effect may be left unset; the behaviour checks for it before each use.
    ComponentRegistry::Register<RoomCLightDarkView>("RoomCLightDarkView").Field("sleepVfx", &RoomCLightDarkView::sleepVfx);
    ComponentRegistry::Register<waterMove>("waterMove")
        .Field("waterbg1", &waterMove::waterbg1)
        .Field("waterbg2", &waterMove::waterbg2)
        .Field("Speed", &waterMove::Speed);
    // movingUp as false changes little for an object at rest: it is already at its lower goal, so
    // the first Update turns it upward.
    ComponentRegistry::Register<MoveUpDown>("MoveUpDown")
        .Field("speed", &MoveUpDown::speed)
        .Field("distance", &MoveUpDown::distance)
        .Field("movingUp", &MoveUpDown::movingUp);
    // The three rotations share the field name speed and its default of 10; the class alone
    // decides the axis.
    ComponentRegistry::Register<RotationFORWARD>("RotationFORWARD").Field("speed", &RotationFORWARD::speed);
    ComponentRegistry::Register<RotationLEFT>("RotationLEFT").Field("speed", &RotationLEFT::speed);
    ComponentRegistry::Register<RotationUP>("RotationUP").Field("speed", &RotationUP::speed);
    ComponentRegistry::Register<CloudsControl>("CloudsControl")
        .Field("cloudsMoveSpeed_x", &CloudsControl::cloudsMoveSpeed_x)
        .Field("cloudsMoveSpeed_z", &CloudsControl::cloudsMoveSpeed_z);
    // All three speeds start at 0, so a camera drifts only along the axes that are given one.
    ComponentRegistry::Register<CameraControl>("CameraControl")
        .Field("cameraMoveSpeed_x", &CameraControl::cameraMoveSpeed_x)
        .Field("cameraMoveSpeed_y", &CameraControl::cameraMoveSpeed_y)
        .Field("cameraMoveSpeed_z", &CameraControl::cameraMoveSpeed_z);
    ComponentRegistry::Register<SunControl>("SunControl")
        .Field("sunRotationSpeed_x", &SunControl::sunRotationSpeed_x)
        .Field("sunRotationSpeed_y", &SunControl::sunRotationSpeed_y);
    // Equal bounds give a steady light, since the noise then scales a zero range.
    ComponentRegistry::Register<FireLightControl>("FireLightControl")
        .Field("fireLight", &FireLightControl::fireLight)
        .Field("minIntensity", &FireLightControl::minIntensity)
        .Field("maxIntensity", &FireLightControl::maxIntensity);
    // The cached button and rectangle are not offered as fields; only the switch and the tuning
    // values are.
    ComponentRegistry::Register<ButtonAnimation>("ButtonAnimation")
        .Field("_depensOnInteactability", &ButtonAnimation::_depensOnInteactability)
        .Field("_animationDurationIn", &ButtonAnimation::_animationDurationIn)
        .Field("_animationDurationOut", &ButtonAnimation::_animationDurationOut)
        .Field("_toScaleIn", &ButtonAnimation::_toScaleIn)
        .Field("_amplitude", &ButtonAnimation::_amplitude);
}

} // namespace Game::Behaviours
