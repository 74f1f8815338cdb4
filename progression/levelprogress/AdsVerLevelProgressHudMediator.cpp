/*
 * Builds the reward rows for the hotel being played and handles the claims made in their cells.
 * Show loads the level, subscribes to the events, then draws the banner and the rows. A cell
 * reports its claim over the event bus; the mediator books it through FundWindow::Claim and
 * redraws the claimed row and its neighbours. Hide undoes the subscriptions before it drops the
 * rows.
 */
#include "progression/levelprogress/AdsVerLevelProgressHudMediator.h"

#include <any>
#include <string_view>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_ADLevelProConfig.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/WidgetBinding.h"
#include "progression/levelprogress/FundWindow.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::ConstConfig;
using Config::l_ADLevelProConfig;

void AdsVerLevelProgressHudMediator::Show() {
    if (_gameManager == nullptr || !_gameManager->Model) return;
    // Loaded first, because the top bar, the banner, the lock row and the list position all depend
    // on it.
    LevelLv = _gameManager->Model->LoadLvl(0);
    Subscribe(true);
    View()->RefTopBar(*_gameManager, LevelLv);

    // Has to be set before RefBanner, which hands it to the view.
    fundConfig = Config::l_GrowthFundConfig::ForHotel(_gameManager->Model->Hotel());
    storage = LoadResourceController::GetInstance().GetLevelProgressData();
    RefBanner();
    BuildRows();
    View()->PlaceList(LevelLv);
}

void AdsVerLevelProgressHudMediator::Subscribe(bool on) {
    Events::EventManager& bus = Events::EventManager::Instance();
    if (on) {
        bus.onEvent(ConstConfig::Event_UiPanelState, this, [this](const std::any&) { ListenPanelSatte(); });
        bus.onEvent(ConstConfig::Event_LevelProgressReceive, this, [this](const std::any& payload) {
            // any_cast matches the exact type, so the payload must hold a non-const pointer to
            // this cell class; another type or a null pointer is ignored.
            if (auto* const* cell = std::any_cast<AdsVerLevelProgressItemItemView*>(&payload); cell && *cell)
                OnGetAwardBackClick(**cell);
        });
    } else {
        bus.offEvent(ConstConfig::Event_UiPanelState, this);
        bus.offEvent(ConstConfig::Event_LevelProgressReceive, this);
    }
    BindButtons(on);
}

void AdsVerLevelProgressHudMediator::RefBanner() {
    View()->RefBanner(fundConfig, *_gameManager, LevelLv);
}

void AdsVerLevelProgressHudMediator::BuildRows() {
    const std::vector<const l_ADLevelProConfig*> rewards =
        l_ADLevelProConfig::RowsOf(_gameManager->Model->Hotel());
    if (rewards.size() < AdsVerLevelProgressItemView::Cells) return;
    // Integer division: 10 rewards at 3 to a row give 3 levels, and the remainder adds no row.
    const int levels = static_cast<int>(rewards.size()) / AdsVerLevelProgressItemView::Cells;
    const int lockRow = FundHudView::LockRow(levels, _gameManager->MaxLevels(), LevelLv);
    for (int i = 1; i <= levels; ++i) {
        std::vector<l_ADLevelProConfig> level;
        // Rewards are matched to a row by their Group, not by their position, and keep the order
        // of the table.
        for (const l_ADLevelProConfig* reward : rewards)
            if (reward->Group == i) level.push_back(*reward);
        Engine::Ref<Engine::GameObject> object = View()->AddRow();
        Engine::Ref<AdsVerLevelProgressItemView> row =
            object ? object->GetComponent<AdsVerLevelProgressItemView>() : nullptr;
        if (object) _rowObjects.push_back(object);
        // A lock row of 0 opens all the rows; otherwise the lock row itself still counts as
        // reached. With a lock row of 4, row 4 is open and row 5 is not.
        if (row) row->RefGameViewClick(lockRow == 0 || i <= lockRow, i, std::move(level));
        _rows.push_back(row); // even when missing: index level - 1
        if (i == lockRow) View()->PlaceLockBar(LockBarHeight, false);
    }
}

void AdsVerLevelProgressHudMediator::OnGetAwardBackClick(AdsVerLevelProgressItemItemView& cell) {
    if (!cell.isCanGet) return;
    // A copy, because RefreshRow overwrites the cell's record while Group is still needed for the
    // neighbouring rows.
    const l_ADLevelProConfig reward = cell.Config;
    if (storage != nullptr) {
        Config::l_AwardConfig award;
        award.AwardCode = reward.AwardCode;
        award.AwardCount = reward.AwardCount;
        FundWindow::Claim(*_gameManager, *storage, reward.Id, award, cell);
    }
    cell.isCanGet = false;
    // The claimed mark, and the rewards of the rows around that name it as their prerequisite.
    RefreshRow(reward.Group);
    // With 10 rows, a claim in row 10 redraws rows 10 and 9, and a claim in row 1 redraws rows 1
    // and 2.
    if (reward.Group < static_cast<int>(_rows.size())) RefreshRow(reward.Group + 1);
    if (reward.Group > 1) RefreshRow(reward.Group - 1);
}

void AdsVerLevelProgressHudMediator::RefreshRow(int level) {
    if (level < 1 || level > static_cast<int>(_rows.size())) return;
    if (const Engine::Ref<AdsVerLevelProgressItemView>& row = _rows[static_cast<size_t>(level - 1)])
        row->UnLockClick();
}

void AdsVerLevelProgressHudMediator::Hide() {
    Subscribe(false);
    ClearRows();
    _rows.clear();
}

} // namespace Game::UI::Hud
