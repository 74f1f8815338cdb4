#include "services/LoadResourceController.h"

#include "data/config/GameUIConfig.h"
#include "data/model/GameModel.h"
#include "framework/flow/GameManager.h"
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

bool LoadResourceController::IsHasGuid(int step) const {
    if (!IsGuidPattern) return true;
    const auto& steps = Config::GameUIConfig::Load().GuideModeList;
    if (step >= 0 && step < static_cast<int>(steps.size()) && steps[static_cast<std::size_t>(step)].hotel != OpeningHotel)
        return true;
    if (!mGameManager || !mGameManager->Model) return false;
    for (const auto& done : mGameManager->Model->GuideModeList)
        if (done.id == step) return true;
    return false;
}

} // namespace Game
