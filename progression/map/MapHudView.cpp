/*
 * Animates the map window in and out, shows the map camera's picture, places the hotel cards where
 * the 3D map reports them and turns finger drags into pan events. Its subscriptions last from
 * OnEnable to OnDisable. One sequence drives the back and panel groups, while the cards' group has
 * its own fade that waits for the opening flight. The flag isCanMove is off during the opening
 * slide and the closing, and gates drags here as well as hotel taps in the mediator.
 */
#include "progression/map/MapHudView.h"

#include "data/config/ConstConfig.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventManager.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::ConstConfig;

namespace {
// Null when the group's object has no RectTransform, so callers test the result.
Engine::RectTransform* RectOf(const Engine::CanvasGroup& group) {
    return group.gameObject().GetComponent<Engine::RectTransform>().Get();
}
} // namespace

void MapHudView::OnEnable() {
    Events::EventManager& bus = Events::EventManager::Instance();
    bus.onEvent(ConstConfig::Event_Map3DItem, this, [this](const std::any& p) { OnMapBecoming(p); });
    bus.onEvent(ConstConfig::Event_MapTexture, this, [this](const std::any& p) { InitMapTexture(p); });
    bus.onEvent(ConstConfig::Event_MapInitTweenOver, this, [this](const std::any&) { InitMapTweenOver(); });
    TweenOnClick();
}

void MapHudView::OnDisable() {
    Events::EventManager& bus = Events::EventManager::Instance();
    bus.offEvent(ConstConfig::Event_Map3DItem, this);
    bus.offEvent(ConstConfig::Event_MapTexture, this);
    bus.offEvent(ConstConfig::Event_MapInitTweenOver, this);
    // A window hidden mid-animation rests in place, fully shown but for the cards' group.
    _tween.Kill();
    _cardsFade.Kill();
    // Runs after both tweens are killed, as a live tween would overwrite the restored values.
    // Group 2 is left out because TweenOnClick sets its alpha to 0 at the next activation.
    for (size_t i = 0; i < canvasGroups.size() && i < 2; ++i) {
        if (Engine::CanvasGroup* group = Group(i)) {
            group->alpha = 1.0f;
            if (Engine::RectTransform* rect = RectOf(*group)) rect->anchoredPosition = RestOf(i);
        }
    }
}

Engine::CanvasGroup* MapHudView::Group(size_t index) const {
    return index < canvasGroups.size() ? canvasGroups[index].Get() : nullptr;
}

// Captures the positions of all groups on the first call and again only if the number of groups
// changes. That first call has to come while the groups are at rest, or a shifted position would
// be kept as the resting one. Groups without a rect get a zero entry, which keeps the indices
// aligned.
Engine::Vector2 MapHudView::RestOf(size_t index) {
    if (_rest.size() != canvasGroups.size()) {
        _rest.clear();
        for (const Engine::Ref<Engine::CanvasGroup>& group : canvasGroups) {
            Engine::RectTransform* rect = group ? RectOf(*group) : nullptr;
            _rest.push_back(rect != nullptr ? rect->anchoredPosition : Engine::Vector2{});
        }
    }
    return index < _rest.size() ? _rest[index] : Engine::Vector2{};
}

// Plays the opening: the back fades in from 0 to 0.7 s, the panel fades in from 0.3 to 0.6 s and
// slides from 0.3 to 0.8 s. Input opens when the slide ends.
void MapHudView::TweenOnClick() {
    isCanMove = false;
    if (Engine::CanvasGroup* cards = Group(2)) cards->alpha = 0.0f;
    _tween.Kill();
    _tween = Engine::Tweens::NewSequence();
    _tween.SetTarget(Engine::Tweens::TargetOf(*this));
    if (Engine::CanvasGroup* back = Group(0)) {
        back->alpha = 0.0f;
        _tween.Append(Engine::Tweens::DOFade(*back, 1.0f, OpenSeconds));
    }
    Engine::CanvasGroup* panel = Group(1);
    if (panel == nullptr) {
        // With no panel there is no slide whose end could open the input, so it opens at once.
        isCanMove = true;
        return;
    }
    panel->alpha = 0.0f;
    _tween.Insert(PanelDelay, Engine::Tweens::DOFade(*panel, 1.0f, PanelFadeSeconds));
    Engine::RectTransform* rect = RectOf(*panel);
    if (rect == nullptr) return;
    // Read before the shift below, since this may be the call that captures the resting positions.
    const Engine::Vector2 rest = RestOf(1);
    rect->anchoredPosition = rest + Engine::Vector2(0.0f, SlideDistance);
    Engine::TweenHandle slide = Engine::Tweens::DOAnchorPos(*rect, rest, SlideSeconds);
    slide.OnComplete([this] { isCanMove = true; });
    _tween.Insert(PanelDelay, slide);
}

void MapHudView::TweenOffClick(std::function<void()> onClosed) {
    isCanMove = false;
    // The opening may still be running; two sequences must not drive the same groups.
    _tween.Kill();
    _tween = Engine::Tweens::NewSequence();
    _tween.SetTarget(Engine::Tweens::TargetOf(*this));
    if (Engine::CanvasGroup* back = Group(0)) _tween.Insert(0.0f, Engine::Tweens::DOFade(*back, 0.0f, CloseSeconds));
    if (Engine::CanvasGroup* panel = Group(1)) {
        _tween.Insert(0.0f, Engine::Tweens::DOFade(*panel, 0.0f, SlideSeconds));
        if (Engine::RectTransform* rect = RectOf(*panel)) {
            const Engine::Vector2 rest = RestOf(1);
            rect->anchoredPosition = rest - Engine::Vector2(0.0f, SlideDistance);
            _tween.Insert(0.0f, Engine::Tweens::DOAnchorPos(*rect, rest, SlideSeconds));
        }
    }
    // Fires after the longest tween, which is the back's fade of 1 s when that group exists. The
    // alphas return to 1 before onClosed, because that callback may hide the window.
    _tween.OnComplete([this, onClosed = std::move(onClosed)] {
        for (size_t i = 0; i < 2; ++i)
            if (Engine::CanvasGroup* group = Group(i)) group->alpha = 1.0f;
        if (onClosed) onClosed();
    });
}

// The payload is a pointer to the sender's list, read during the event and not kept. Entry i
// places card i by x and y alone, and surplus entries or cards are skipped.
void MapHudView::OnMapBecoming(const std::any& payload) {
    const auto* positions = std::any_cast<std::vector<Engine::Vector3>*>(&payload);
    if (positions == nullptr || *positions == nullptr) return;
    const std::vector<Engine::Vector3>& list = **positions;
    for (size_t i = 0; i < list.size() && i < MapInfos.size(); ++i) {
        if (!MapInfos[i]) continue;
        if (auto rect = MapInfos[i]->gameObject().GetComponent<Engine::RectTransform>())
            rect->anchoredPosition = {list[i].x, list[i].y};
    }
}

void MapHudView::InitMapTexture(const std::any& payload) {
    const auto* camera = std::any_cast<Engine::Ref<Engine::Camera>>(&payload);
    if (camera == nullptr || !*camera || !_rolerayImg) return;
    // The image refers to its texture by name, so the camera's target is passed on as a name and
    // not as an object.
    _rolerayImg->texture = (*camera)->targetTexture ? (*camera)->targetTexture->name : std::string();
}

void MapHudView::InitMapTweenOver() {
    // The cards' alpha doubles as the flag: TweenOnClick writes exactly 0, and the fade moves it
    // off that value.
    Engine::CanvasGroup* cards = Group(2);
    // Only the first flight's end fades the cards in: they are opaque from then on.
    if (cards == nullptr || cards->alpha != 0.0f) return;
    _cardsFade = Engine::Tweens::DOFade(*cards, 1.0f, CardsFadeSeconds);
    _cardsFade.SetTarget(Engine::Tweens::TargetOf(*this));
    _cardsFade.OnComplete([] { LoadResourceController::GetInstance().PifuUnlockSatate(); });
}

void MapHudView::OnBeginDrag(const Engine::PointerEventData& eventData) {
    if (!isCanMove) return;
    NextPoint = {eventData.position.x, eventData.position.y, 0.0f};
}

// Sends the movement since the previous drag event, not since the press. From (100, 200) to (130,
// 190) the offset is (30, -10), and the next one is measured from (130, 190).
void MapHudView::OnDrag(const Engine::PointerEventData& eventData) {
    if (!isCanMove) return;
    const LoadResourceController& hub = LoadResourceController::GetInstance();
    // The map stays put under the finger while the hub reports either of these guide steps.
    if (hub.IngIsGuidStep(GuideStepHotelOne) || hub.IngIsGuidStep(GuideStepPrestige)) return;
    NpwPoint = {eventData.position.x, eventData.position.y, 0.0f};
    offect = NpwPoint - NextPoint;
    offect.z = 0.0f;
    NextPoint = NpwPoint;
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_Map3DBecaming, offect);
}

} // namespace Game::UI::Hud
