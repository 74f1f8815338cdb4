#include "services/LoadResourceController.h"

#include "framework/flow/LevelView.h"

namespace Game {

bool LoadResourceController::IsGuidPattern = false;
bool LoadResourceController::IsBeginTween = false;
bool LoadResourceController::IsAutoPop = false;
bool LoadResourceController::IsCloseAds = false;
bool LoadResourceController::IsHotFixPattern = false;
bool LoadResourceController::IsTestPattern = false;
int LoadResourceController::OpeningHotel = 0;

LoadResourceController& LoadResourceController::GetInstance() {
    static LoadResourceController hub;
    return hub;
}

} // namespace Game
