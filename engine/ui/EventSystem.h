#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

struct Touch;

// Turns the fingers on the screen into pointer events on the UI. Each frame (its Update) it reads
// Input's touches and raycasts each new press through every root canvas in draw order: the topmost
// graphic under the finger wins, except where a canvas group does not block raycasts. Events go to
// the nearest object up the hierarchy that handles them:
//   press   -> IPointerDownHandler        release -> IPointerUpHandler (the object that got the press)
//   release over the object that took the press's click -> IPointerClickHandler
//   moving more than pixelDragThreshold   -> IBeginDragHandler, IDragHandler..., IEndDragHandler
// A drag that starts on another object than the click's cancels the click.
// The global input switch, when off, drops every press in progress and delivers nothing.
// With several systems in the loaded scenes only the current one delivers, so a tap clicks once.
class EventSystem : public MonoBehaviour {
public:
    float pixelDragThreshold = 10.0f;

    static bool inputEnabled();
    static void SetInputEnabled(bool enabled);

    // Every UI object hit at a screen point, topmost first.
    static std::vector<Ref<GameObject>> RaycastAll(Vector2 screenPoint);
    static Ref<GameObject> RaycastTopmost(Vector2 screenPoint);

    // The one system that delivers events (the first enabled; another takes over when it goes).
    static Ref<EventSystem> current();

    void Update() override { Process(); }
    void OnEnable() override;
    void OnDisable() override;
    // One frame of event processing (what Update does).
    void Process();

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> downTarget;
        Ref<GameObject> clickTarget;
        bool eligibleForClick = true;
    };

    void Press(const Touch& touch);
    void Move(Pointer& pointer, const Touch& touch);
    void Release(Pointer& pointer, const Touch& touch, bool canceled);
    Pointer* Find(int fingerId);

    std::vector<Pointer> pointers_;
};

} // namespace Engine
