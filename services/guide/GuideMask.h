#pragma once

#include <functional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/IGuideMask.h"
#include "services/IGuideMaskSteps.h"

namespace Game::Guide {

class EventPenetrate;

// The newbie guide's mask (one component of the start scene). A shown step gets its hint panel;
// a step that points at a control also darkens the screen but for a circle around the control,
// which closes in from far out; the interface input is off from the frame after the step shows
// until the circle is within 25 units of its radius, and then presses outside the circle are
// swallowed while presses inside reach the control. The services hub drives it; opening a window
// closes it.
//
// The mask picture's material carries the shape to the window's mask shader: "_MaskType" (0 a
// circle, 1 a rectangle) and "_Origin" (circle: centre x, centre y, radius, edge width; rectangle:
// x1, y1, x2, y2; canvas units).
class GuideMask : public Engine::MonoBehaviour, public UI::Hud::IGuideMask, public IGuideMaskSteps {
public:
    static constexpr const char* TemplatePath = "GuideMode/GuideSystem";
    static constexpr float ClosingSpeed = 15.0f;  // fraction of the remaining radius per second
    static constexpr float CloseEnough = 25.0f;   // units from the final radius: in place
    static constexpr float StartDistance = 1000.0f;
    static constexpr float EdgeWidth = 20.0f;
    static constexpr int StepWithNestedTarget = 10; // its control is the great-grandchild
    static constexpr int StepOfAreaButton = 24;

    std::vector<Engine::Ref<Engine::RectTransform>> StepList; // hint panel of each step
    std::vector<Engine::Ref<Engine::GameObject>> GuidArray;   // control of each step, or none
    Engine::Ref<Engine::Button> btn24;

    // Runtime.
    Engine::Ref<Engine::GameObject> guide; // the mask object, made from the template
    Engine::Ref<Engine::RectTransform> _rectTrans;
    Engine::Ref<Engine::Image> _rawImage;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<EventPenetrate> ev;
    bool GuidIng = false;
    bool ShowTween = false;
    float CurRadNum = 0.0f;
    std::function<void()> Tweencallback;
    bool callback = false;
    int GuidIndex = -1;

    static GuideMask* Instance();

    // IGuideMaskSteps: what the hub asks.
    std::vector<Engine::Ref<Engine::GameObject>> GetGuidArray(int step) const override;
    void OnGuid(int step) override;
    // IGuideMask and IGuideMaskSteps.
    void CloseGuideMask() override;
    bool IsGuidIng() const override { return GuidIng; }

    bool IsHasGuidObj(int step) const;
    void CreateCircleMaskoffset(Engine::Ref<Engine::GameObject> target, float offset, std::function<void()> action);
    void CreateCircleMaskPos(Engine::Ref<Engine::GameObject> target, float offset, float x, float y,
                             std::function<void()> action);
    void CreateCircleMask(Engine::Vector2 canvasPoint, float radius, Engine::Ref<Engine::GameObject> target);
    void CreateRectangleMask(Engine::Ref<Engine::GameObject> target, std::function<void()> action);
    void CreateRectangleMaskRect(Engine::Vector2 from, Engine::Vector2 to, Engine::Ref<Engine::GameObject> target);
    void CreateMaskClick(std::function<void()> clickAction, std::function<void()> action, bool black);
    void ScreenInput(bool on);

    // The shape the mask shader draws now.
    float MaskType() const { return _maskType; }
    Engine::Vector4 Origin() const { return _origin; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    Engine::Coroutine MaskRoutine(int step);
    bool MakeMask();
    void WriteMaterial();
    Engine::Ref<Engine::GameObject> TargetOf(int step) const;
    Engine::Vector2 CanvasPoint(Engine::Vector2 screenPoint);
    void OnBtn24Click();
    void ShowHintPanel(int step, bool shown);

    Engine::CoroutineHandle _routine;
    float _maskType = 1.0f;
    Engine::Vector4 _origin; // kept here, so a closed mask still finishes its circle
    bool _holdsProgress = false;
};

} // namespace Game::Guide
