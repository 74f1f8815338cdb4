/*
 * Carries out the two actions the growth-fund windows share: opening the world map from the lock
 * or banner, and paying out a reward. A claim runs in a fixed order: check the record, save the id
 * with the reward, redraw the fund button, then start the flight. The flight's end saves and
 * announces the model again.
 */
#include "progression/levelprogress/FundWindow.h"

#include <algorithm>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/LevelProgressStorage.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "progression/levelprogress/FundCellView.h"
#include "progression/map/MapHudMediator.h"
#include "progression/map/MapPopHudMediator.h"
#include "progression/map/OpenMapId.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud::FundWindow {

void OpenMapAndCard(GameManager& gameManager) {
    if (!gameManager.IsMaxLevels() || gameManager.Model->HotelList().size() <= 1) return;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    const int hotel = gameManager.Model->Hotel();
    hub.OpenWindow<MapHudMediator>(OpenMapId{hotel, hotel});
    hub.OpenWindow<MapPopHudMediator>(hotel);
}

// Neither level nor track is checked here, so the caller must first test that the cell can be
// claimed. A repeated id returns before anything is granted, saved or flown.
bool Claim(GameManager& gameManager, Config::LevelProgressStorage& record, int id,
           const Config::l_AwardConfig& reward, FundCellView& cell) {
    std::vector<int>& claimed = record.HasReceiveData;
    if (std::find(claimed.begin(), claimed.end(), id) != claimed.end()) return false;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    Domain::GameModel& model = *gameManager.Model;
    {
        // The claim and what it paid reach the disk together (a skin or a ride has no flight
        // whose end would save it).
        Engine::PrefsCommitScope commit;
        claimed.push_back(id);
        hub.OnGetAward(reward);
        model.SetChanged();
        model.Save();
    }
    hub.RefActionBtn_Jijin();
    // The callback runs after this function has returned, so it holds only the game manager, which
    // must outlive the flight, and looks the model up again in case it is gone.
    cell.FlyIn(reward.AwardCode, reward.AwardCount, [&gameManager] {
        if (!gameManager.Model) return;
        gameManager.Model->SetChanged();
        gameManager.Model->Save();
        Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_DateMesage,
                                                       gameManager.Model.get());
    });
    return true;
}

} // namespace Game::UI::Hud::FundWindow
