/*
 * Runs a guide step from its hint panel to a mask around its control. OnGuid starts a coroutine
 * that finds the control one frame later and builds the circle; Update shrinks it and then runs
 * Tweencallback, which for a step turns the interface input back on. The shape lives in _maskType
 * and _origin and reaches the material only through WriteMaterial. CloseGuideMask undoes the step
 * and destroys the mask object, yet leaves a running circle to be finished by Update so that its
 * callback still comes.
 */
#include "services/guide/GuideMask.h"

#include <algorithm>

#include "characters/player/Joystick.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "services/LoadResourceController.h"
#include "services/guide/EventPenetrate.h"

namespace Game::Guide {
namespace {

GuideMask* g_instance = nullptr;

Joystick* GameJoystick() {
    const UI::GameView* view = LoadResourceController::GetInstance().mGameView;
    return view != nullptr ? view->Joystick.Get() : nullptr;
}

Engine::Transform* FirstChild(Engine::Transform* parent) {
    return parent != nullptr && parent->childCount() > 0 ? &parent->GetChild(0) : nullptr;
}

} // namespace

GuideMask* GuideMask::Instance() {
    return g_instance;
}

void GuideMask::Awake() {
    g_instance = this;
    LoadResourceController::GetInstance().GuideMask = Engine::Ref<IGuideMaskSteps>(this);
}

void GuideMask::Start() {
    if (btn24) btn24->onClick += {this, &GuideMask::OnBtn24Click};
}

void GuideMask::OnDisable() {
    if (btn24) btn24->onClick -= {this, &GuideMask::OnBtn24Click};
}

void GuideMask::OnDestroy() {
    const bool inputWaits = ShowTween;
    CloseGuideMask();
    if (inputWaits) ScreenInput(true); // no frame comes to finish the circle
    // Cleared only while it still points here, so a mask that woke later stays registered.
    if (g_instance == this) g_instance = nullptr;
}

void GuideMask::OnBtn24Click() {
    LoadResourceController::GetInstance().CloseGuidStep(StepOfAreaButton);
}

// --- Steps ------------------------------------------------------------------------------------------

std::vector<Engine::Ref<Engine::GameObject>> GuideMask::GetGuidArray(int step) const {
    // A step in range gives exactly one entry, which may be an empty reference; IsHasGuidObj tells
    // the two apart.
    if (step < 0 || step >= static_cast<int>(GuidArray.size())) return {};
    return {GuidArray[static_cast<std::size_t>(step)]};
}

bool GuideMask::IsHasGuidObj(int step) const {
    return step >= 0 && step < static_cast<int>(GuidArray.size()) && GuidArray[static_cast<std::size_t>(step)];
}

void GuideMask::ShowHintPanel(int step, bool shown) {
    if (step < 0 || step >= static_cast<int>(StepList.size())) return;
    if (const auto& panel = StepList[static_cast<std::size_t>(step)]) panel->gameObject().SetActive(shown);
}

void GuideMask::OnGuid(int step) {
    GuidIndex = step;
    // Walks the whole list, so the previous step's hint goes away; a step outside the list hides
    // every panel.
    for (int i = 0; i < static_cast<int>(StepList.size()); ++i)
        ShowHintPanel(i, i == step);
    if (!IsHasGuidObj(step)) return;
    if (GameManager* manager = LoadResourceController::GetInstance().mGameManager) {
        manager->IsPanelHoldProgress = true;
        // Remembers that this mask set the flag, so CloseGuideMask does not release a hold it did
        // not set.
        _holdsProgress = true;
    }
    if (Joystick* stick = GameJoystick()) stick->SpritesVisibility(false);
    // A routine still waiting for an earlier step would put its circle around the wrong control.
    if (_routine) StopCoroutine(_routine);
    _routine = StartCoroutine(MaskRoutine(step));
}

// One frame after the step shows, the circle starts closing in around the control; the input is
// off until it is in place. A control that is gone by then leaves the input on.
Engine::Coroutine GuideMask::MaskRoutine(int step) {
    co_await Engine::NextFrame();
    const Engine::Ref<Engine::GameObject> target = TargetOf(step);
    if (!target) co_return;
    CreateCircleMaskoffset(target, 0.0f, [this] { ScreenInput(true); });
    // If the template could not be made the input is left alone, as no circle would run to turn it
    // back on.
    if (guide) ScreenInput(false);
}

Engine::Ref<Engine::GameObject> GuideMask::TargetOf(int step) const {
    if (!IsHasGuidObj(step)) return nullptr;
    const Engine::Ref<Engine::GameObject>& configured = GuidArray[static_cast<std::size_t>(step)];
    if (step != StepWithNestedTarget) return configured;
    // FirstChild passes null through, so a missing level anywhere in the chain gives no target
    // instead of a crash.
    Engine::Transform* nested = FirstChild(FirstChild(FirstChild(&configured->transform())));
    return nested != nullptr ? Engine::Ref<Engine::GameObject>(nested->gameObject()) : nullptr;
}

void GuideMask::CloseGuideMask() {
    GuidIng = false;
    // GuidIndex is -1 before the first step, which ShowHintPanel ignores as out of range.
    ShowHintPanel(GuidIndex, false);
    if (_routine) StopCoroutine(_routine);
    _routine = {};
    if (_holdsProgress) {
        if (GameManager* manager = LoadResourceController::GetInstance().mGameManager)
            manager->IsPanelHoldProgress = false;
        _holdsProgress = false;
    }
    if (!guide) return;
    _maskType = 1.0f;
    // For a step's circle a zero radius is already within CurRadNum + 25, so one still closing
    // ends at the next Update, and its callback restores the input.
    _origin = {};
    WriteMaterial();
    Engine::SceneObject::Destroy(guide);
    guide = nullptr;
    _rectTrans = nullptr;
    _rawImage = nullptr;
    ev = nullptr;
}

// --- Input ------------------------------------------------------------------------------------------

void GuideMask::ScreenInput(bool on) {
    // Hides the joystick when switching off but does not show it again when switching on.
    if (Engine::EventSystem::inputEnabled() != on) Engine::EventSystem::SetInputEnabled(on);
    if (!on)
        if (Joystick* stick = GameJoystick()) stick->SpritesVisibility(false);
}

// --- Making the mask --------------------------------------------------------------------------------

bool GuideMask::MakeMask() {
    // The object is reused until CloseGuideMask, so the white set below applies only to a new one
    // and a colour from CreateMaskClick stays.
    if (guide) return true;
    const Engine::Template made = Engine::Template::Load(TemplatePath);
    guide = Engine::Instantiate(made, &transform());
    if (!guide) {
        Engine::Log::Error("guide: the mask template " + std::string(TemplatePath) + " cannot be made");
        return false;
    }
    _rectTrans = guide->GetComponent<Engine::RectTransform>();
    _rawImage = guide->GetComponent<Engine::Image>();
    if (_rawImage) _rawImage->color = Engine::Color::white();
    ev = guide->GetComponent<EventPenetrate>();
    return true;
}

void GuideMask::WriteMaterial() {
    if (!_rawImage) return;
    _rawImage->material.SetFloat("_MaskType", _maskType);
    _rawImage->material.SetVector("_Origin", _origin);
}

Engine::Vector2 GuideMask::CanvasPoint(Engine::Vector2 screenPoint) {
    // The found canvas is kept; while none is found, each call searches again and returns the
    // screen point unchanged.
    if (!_canvas) {
        // The canvas of the mask's own object, else its parent's, else its grandparent's.
        Engine::Transform* parent = transform().parent().Get();
        Engine::Transform* grandparent = parent != nullptr ? parent->parent().Get() : nullptr;
        _canvas = GetComponent<Engine::Canvas>();
        if (!_canvas && parent != nullptr) _canvas = parent->GetComponent<Engine::Canvas>();
        if (!_canvas && grandparent != nullptr) _canvas = grandparent->GetComponent<Engine::Canvas>();
    }
    const Engine::Ref<Engine::RectTransform> rect = _canvas ? _canvas->GetComponent<Engine::RectTransform>() : nullptr;
    return rect ? Engine::Canvas::ScreenToCanvasPoint(*rect, screenPoint) : screenPoint;
}

void GuideMask::CreateCircleMaskoffset(Engine::Ref<Engine::GameObject> target, float offset,
                                       std::function<void()> action) {
    CreateCircleMaskPos(std::move(target), offset, 0.0f, 0.0f, std::move(action));
}

void GuideMask::CreateCircleMaskPos(Engine::Ref<Engine::GameObject> target, float offset, float x, float y,
                                    std::function<void()> action) {
    if (!target) return;
    const Engine::Ref<Engine::RectTransform> rect = target->GetComponent<Engine::RectTransform>();
    if (!rect) return;
    GuidIng = true;
    const std::array<Engine::Vector3, 4> corners = rect->GetWorldCorners();
    // Corners 0, 1 and 3 span the rectangle's height and width, so this is its middle, shifted by
    // x and y before the change to canvas units.
    const Engine::Vector2 centre(corners[0].x + (corners[3].x - corners[0].x) * 0.5f + x,
                                 corners[0].y + (corners[1].y - corners[0].y) * 0.5f + y);
    const Engine::Vector2 from = CanvasPoint({corners[0].x, corners[0].y});
    const Engine::Vector2 to = CanvasPoint({corners[2].x, corners[2].y});
    // Half the diagonal reaches the corners: a control of 300 by 400 canvas units gets 250, plus
    // offset.
    const float radius = (to - from).magnitude() * 0.5f + offset;
    CreateCircleMask(CanvasPoint(centre), radius, target);
    Tweencallback = std::move(action);
}

void GuideMask::CreateCircleMask(Engine::Vector2 canvasPoint, float radius, Engine::Ref<Engine::GameObject> target) {
    if (!MakeMask()) return;
    ShowTween = true;
    if (ev) ev->SetTargetImage(target);
    if (_rectTrans) _rectTrans->sizeDelta = Engine::Vector2::zero();
    _maskType = 0.0f;
    CurRadNum = radius;
    // The circle begins 1000 units too wide: a final radius of 250 starts at 1250, and Update
    // closes in on CurRadNum.
    _origin = {canvasPoint.x, canvasPoint.y, radius + StartDistance, EdgeWidth};
    WriteMaterial();
}

void GuideMask::CreateRectangleMask(Engine::Ref<Engine::GameObject> target, std::function<void()> action) {
    const Engine::Ref<Engine::RectTransform> rect = target ? target->GetComponent<Engine::RectTransform>() : nullptr;
    Engine::Vector2 from, to;
    if (rect) {
        const std::array<Engine::Vector3, 4> corners = rect->GetWorldCorners();
        from = CanvasPoint({corners[0].x, corners[0].y});
        to = CanvasPoint({corners[2].x, corners[2].y});
    }
    CreateRectangleMaskRect(from, to, target);
    Tweencallback = std::move(action);
}

void GuideMask::CreateRectangleMaskRect(Engine::Vector2 from, Engine::Vector2 to, Engine::Ref<Engine::GameObject> target) {
    if (!MakeMask()) return;
    GuidIng = true;
    // A rectangle has no closing phase, so this flag makes the next Update run Tweencallback once.
    callback = true;
    if (ev) ev->SetTargetImage(target);
    if (_rectTrans) _rectTrans->sizeDelta = Engine::Vector2::zero();
    _maskType = 1.0f;
    _origin = target ? Engine::Vector4{from.x, from.y, to.x, to.y} : Engine::Vector4{};
    WriteMaterial();
}

void GuideMask::CreateMaskClick(std::function<void()> clickAction, std::function<void()> action, bool black) {
    if (!MakeMask()) return;
    GuidIng = true;
    if (_rawImage) _rawImage->color = black ? Engine::Color{0, 0, 0, 1} : Engine::Color{1, 1, 1, 0};
    if (const Engine::Ref<Engine::Button> button = guide->GetComponent<Engine::Button>()) {
        // The mask object may be reused, so earlier handlers are dropped; otherwise one press
        // would run them all.
        button->onClick.Clear();
        if (clickAction) button->onClick += {this, [clickAction = std::move(clickAction)] { clickAction(); }};
    }
    // Runs at once within the call, while the circle and rectangle masks report from Update.
    if (action) action();
}

// --- Every frame ------------------------------------------------------------------------------------

void GuideMask::Update() {
    if (ShowTween) {
        float radius = _origin.z;
        // With a final radius of 250 this is true from 275 down; the circle then stays where it
        // is.
        if (radius <= CurRadNum + CloseEnough) {
            ShowTween = false;
            // The callback may start another mask and replace Tweencallback, so a copy is run.
            if (const std::function<void()> done = Tweencallback) done();
        } else {
            // A frame of 0.02 s covers 0.3 of the way, from 1250 to 950 for a final radius of 250;
            // the clamp stops a frame longer than 1/15 s from overshooting.
            radius += (CurRadNum - radius) * std::clamp(Engine::Time::deltaTime * ClosingSpeed, 0.0f, 1.0f);
            _origin.z = radius;
            WriteMaterial();
        }
    }
    if (callback) {
        callback = false;
        if (const std::function<void()> done = Tweencallback) done();
    }
}

} // namespace Game::Guide
