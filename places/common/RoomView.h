#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "places/common/ConstructionInsideView.h"
#include "places/common/PlaceWithItemsReusableView.h"

namespace Game::Level {

// A guest room's scene view: its interior (decoration styles), its beds and other pads, the
// night light and cleaning board, where its guest stands, and who is inside (the door and
// floor volumes keep PlayerInRoom and CleanerInRoom; the room shows its roof only while
// nobody is inside, no guest waits with a need and no upgrade runs).
class RoomView : public PlaceWithItemsReusableView {
public:
    Engine::Ref<ConstructionInsideView> InsideWalls;
    Engine::Ref<Engine::GameObject> _lightDark;
    Engine::Ref<Engine::Transform> CustomerPosition;
    std::vector<Engine::Ref<Engine::Transform>> CustomerArray;
    Engine::Ref<Engine::GameObject> _cleanningBoard;

    bool IsHasNeed = false;
    bool PlayerInRoom = false;
    bool CleanerInRoom = false;
    bool IsRoomUpdate = false;

    // Shows or hides the night light / cleaning board, when the room has one.
    void SetDarkLight(bool isOn);
    void SetCleanningBoard(bool isOn);
    // Nobody inside, no guest need and no upgrade: the roof may show.
    bool MayShowRoof() const { return !IsHasNeed && !PlayerInRoom && !CleanerInRoom && !IsRoomUpdate; }
};

} // namespace Game::Level
