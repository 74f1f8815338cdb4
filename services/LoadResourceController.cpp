#include "services/LoadResourceController.h"

namespace Game {

bool LoadResourceController::IsGuidPattern = false;
bool LoadResourceController::IsBeginTween = false;
bool LoadResourceController::IsAutoPop = false;
bool LoadResourceController::IsCloseAds = false;
bool LoadResourceController::IsHotFixPattern = false;
bool LoadResourceController::IsTestPattern = false;
int LoadResourceController::OpeningHotel = 0;

} // namespace Game
