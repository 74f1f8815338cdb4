#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/SequenceHandle.h"
#include "framework/ui/BaseHud.h"
#include "progression/map/OpenMapId.h"
#include "progression/map/mapObjItem.h"

namespace Game::UI::Hud {

// The 3D world map on the "3DShow" stage: one hotel object per configured hotel, a camera rig
// that flies and pans over them, and a camera that draws them into a texture the map window
// shows. It talks to the window only through the event bus: it flies on "Event_Map3DIndex",
// unlocks the next hotel at the end of that flight, reports where each hotel falls on screen and
// turns short taps on an unlocked hotel into "Event_Map3DClick".
//
// The camera's texture is sized to the screen whenever the map shows, so screen points, the
// cards' positions and the tap rays all agree with the picture.
class Map3DController : public BaseHud {
public:
    static constexpr float max_x = 60.0f, min_x = -50.0f, max_z = 100.0f, min_z = -100.0f;
    static constexpr float LookHeight = 30.0f;   // the flight starts this high above its hotel
    static constexpr float LookSeconds = 1.5f;   // a look at one hotel
    static constexpr float StartSeconds = 1.0f;  // a flight: down onto the start hotel
    static constexpr float TravelSeconds = 2.0f; // then over to the hotel it unlocks
    static constexpr float TapSeconds = 0.15f;   // a press held this long is no tap
    static constexpr float PanDivisor = 10.0f;   // screen pixels per world unit of panning
    static constexpr int MapLayer = 20;          // the layer the hotel objects' colliders are on
    static constexpr const char* TextureName = "MapTexture";

    Engine::Ref<Engine::Transform> rectCamera;
    Engine::Ref<Engine::Camera> mapCamera;
    Engine::Ref<Engine::GameObject> build;
    std::vector<Engine::Ref<mapObjItem>> MapObjs;
    bool isCanInput = false;
    float inputtimes = 0.0f;
    std::vector<Engine::Vector3> vector3s; // sent as a pointer to this one list

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnShow(const std::any& payload);
    void RefInfo();
    void OnUnlock(const std::any& payload);
    void OnMapIndex(const std::any& payload);
    void OnMapEndDrag();
    void OnMapBecoming(const std::any& payload);

    // The hotel number of a hotel object's name ("map" + n, n of a configured hotel), else 0.
    static int HotelOfName(const std::string& name, int hotelCount);
    // The rig's position after a pan of (dx, dy) screen pixels from `from`, within the limits.
    static Engine::Vector3 PannedPosition(Engine::Vector3 from, float dx, float dy);

private:
    // Hotels the map can show: the configured ones that have a hotel object.
    int HotelCount() const;
    Engine::Vector3 FramingOf(int hotel) const;
    void Unlock(int hotel);
    void FinishFlight();

    Engine::SequenceHandle _flight;
};

} // namespace Game::UI::Hud
