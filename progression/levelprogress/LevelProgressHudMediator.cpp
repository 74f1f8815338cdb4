/*
 * Runs the growth-fund window from opening to closing. Show loads the hotel's tracks, record and
 * level, then draws the header, the track cards and one row per level from them. Afterwards events
 * drive it: a cell's press claims its reward or opens the track pop-up, and the pop-up's answer
 * opens a track and redraws that column. The loaded data stays in members until the next Show, so
 * the handlers work on the level and tracks of this opening.
 */
#include "progression/levelprogress/LevelProgressHudMediator.h"

#include <algorithm>
#include <array>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/LevelProgressStorage.h"
#include "framework/core/EnumMember.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/WidgetBinding.h"
#include "progression/levelprogress/FundWindow.h"
#include "progression/levelprogress/LevelProgressPopMediator.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::ConstConfig;
using Config::LevelType;

namespace {
// BuildRows also names tracks 1 and 2 by index, so a different count needs a change there too.
constexpr int TrackCount = LevelProgressItemView::Tracks;
} // namespace

void LevelProgressHudMediator::Show() {
    if (_gameManager == nullptr || !_gameManager->Model) return;
    const int hotel = _gameManager->Model->Hotel();
    fundConfig = Config::l_GrowthFundConfig::ForHotel(hotel);
    // Without this a second opening would append its tracks behind those of the first.
    fundLevels.clear();
    for (const Config::l_FundLevelConfig* track : Config::l_FundLevelConfig::Tracks(hotel))
        fundLevels.push_back(*track);
    Subscribe(true);

    LoadResourceController& hub = LoadResourceController::GetInstance();
    storage = hub.GetLevelProgressData();
    // Read before any drawing, because the top bar, banner, rows and scroll position all use this
    // one value.
    LevelLv = _gameManager->Model->LoadLvl(0);
    View()->RefTopBar(*_gameManager, LevelLv);
    RefBanner();
    OnRefVersionClick();
    BuildRows();
    View()->PlaceList(LevelLv);
}

void LevelProgressHudMediator::Subscribe(bool on) {
    Events::EventManager& bus = Events::EventManager::Instance();
    if (on) {
        bus.onEvent(ConstConfig::Event_UiPanelState, this, [this](const std::any&) { ListenPanelSatte(); });
        bus.onEvent(ConstConfig::Event_LevelProgressVersionBuy, this,
                    [this](const std::any&) { OnBuyButtonClick(); });
        bus.onEvent(ConstConfig::Event_LevelProgressReceive, this, [this](const std::any& payload) {
            // The pointer form of any_cast yields null for another payload type, so such an event
            // is ignored instead of throwing.
            if (auto* const* cell = std::any_cast<LevelProgressItemItemView*>(&payload); cell && *cell)
                OnGetAwardBackClick(**cell);
        });
        bus.onEvent(ConstConfig::Event_LevelProgressVersionPopBuy, this, [this](const std::any& payload) {
            // Only a std::string matches; a payload holding a bare character pointer would be
            // passed over.
            if (const auto* which = std::any_cast<std::string>(&payload)) BuyBackClick(*which);
        });
    } else {
        // These names must mirror the ones subscribed above, or a hidden window would keep
        // receiving the event left out.
        for (std::string_view name :
             {ConstConfig::Event_UiPanelState, ConstConfig::Event_LevelProgressVersionBuy,
              ConstConfig::Event_LevelProgressReceive, ConstConfig::Event_LevelProgressVersionPopBuy})
            bus.offEvent(name, this);
    }
    BindButtons(on);
}

void LevelProgressHudMediator::RefBanner() {
    View()->RefBanner(fundConfig, *_gameManager, LevelLv);
}

void LevelProgressHudMediator::OnRefVersionClick() {
    const std::vector<Engine::Ref<LevelProgressVersionView>>& versions = View()->_versionArray;
    // Cards and tracks pair by index, and the shorter list ends the loop.
    for (size_t k = 0; k < versions.size() && k < fundLevels.size(); ++k)
        if (versions[k]) versions[k]->RefGameViewClick(fundLevels[k]);
}

void LevelProgressHudMediator::BuildRows() {
    if (static_cast<int>(fundLevels.size()) < TrackCount) return;
    std::array<std::vector<const Config::l_AwardConfig*>, TrackCount> perLevel;
    std::array<LevelType, TrackCount> types{};
    for (int t = 0; t < TrackCount; ++t) {
        perLevel[static_cast<size_t>(t)] =
            Config::l_AwardConfig::FindGroup(fundLevels[static_cast<size_t>(t)].ItemAwardGroup);
        types[static_cast<size_t>(t)] = fundLevels[static_cast<size_t>(t)].Type;
    }
    const size_t levels = perLevel[0].size();
    // Every row reads the same index in all three tracks, so unequal lengths would run past the
    // shorter one; no rows are built then.
    if (perLevel[1].size() != levels || perLevel[2].size() != levels) return;

    const int maxLevels = _gameManager->MaxLevels();
    const int lockRow = FundHudView::LockRow(static_cast<int>(levels), maxLevels, LevelLv);
    for (int i = 1; i <= static_cast<int>(levels); ++i) {
        Engine::Ref<Engine::GameObject> object = View()->AddRow();
        if (!object) continue;
        // Kept even if the row component turns out to be missing, so that ClearRows still destroys
        // the object.
        _rowObjects.push_back(object);
        Engine::Ref<LevelProgressItemView> row = object->GetComponent<LevelProgressItemView>();
        if (row) {
            std::array<Config::l_AwardConfig, TrackCount> awards;
            for (size_t t = 0; t < awards.size(); ++t)
                awards[t] = *perLevel[t][static_cast<size_t>(i - 1)];
            // Levels count from 1, awards from 0. With 30 levels, a cap of 20 and the hotel at 12,
            // the lock row is 12 and rows 1 to 12 are drawn as reached; a lock row of 0 marks them
            // all.
            row->RefGameViewClick(lockRow == 0 || i <= lockRow, i, awards, types);
            _rows.push_back(row);
        }
        // Placed inside the loop so that later rows fall below the bar. At level 12 of a cap of 20
        // it is 100 high without the hint; at 20 it is 200 high with it.
        if (i == lockRow)
            View()->PlaceLockBar(i < maxLevels ? LockBarHeight : CapLockBarHeight, i >= maxLevels);
    }
}

void LevelProgressHudMediator::OnGetAwardBackClick(LevelProgressItemItemView& cell) {
    // A press on a cell that cannot be claimed leads to the track pop-up instead.
    if (!cell.isCanGet) {
        OnBuyButtonClick();
        return;
    }
    if (storage != nullptr) FundWindow::Claim(*_gameManager, *storage, cell.ids, cell.Config, cell);
    // Runs whatever Claim returned, so a cell whose id was already in the record is also drawn as
    // claimed.
    cell.SetClaimed();
}

void LevelProgressHudMediator::OnBuyButtonClick() {
    LoadResourceController::GetInstance().OpenWindow<LevelProgressPopMediator>(
        fundConfig != nullptr ? *fundConfig : Config::l_GrowthFundConfig{}, fundLevels);
}

void LevelProgressHudMediator::BuyBackClick(const std::string& which) {
    // Index 0 doubles as "no match", so the first track can never be opened this way.
    const size_t track = which == "1" ? 1 : which == "2" ? 2 : 0;
    if (track == 0 || track >= fundLevels.size() || storage == nullptr) return;
    _type = fundLevels[track].Type;
    std::vector<std::string>& open = storage->HasReceiveVersion;
    const std::string name(Config::EnumName(_type));
    // The record holds each track once, by its enum name, so a repeated purchase event adds no
    // second entry. Changing that text would orphan entries already saved.
    if (std::find(open.begin(), open.end(), name) == open.end()) open.push_back(name);

    const std::vector<Engine::Ref<LevelProgressVersionView>>& versions = View()->_versionArray;
    if (track < versions.size() && versions[track]) versions[track]->RefGameViewClick(fundLevels[track]);
    OnRefItemClick(_type);

    _gameManager->Model->Save();
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_DateMesage, _gameManager->Model.get());
    LoadResourceController::GetInstance().RefActionBtn_Jijin();
}

void LevelProgressHudMediator::OnRefItemClick(LevelType type) {
    // The column equals the track's index in a row, High 1 and Special 2; other types have nothing
    // to redraw.
    const int cell = type == LevelType::Special ? 2 : type == LevelType::High ? 1 : -1;
    if (cell < 0) return;
    for (const Engine::Ref<LevelProgressItemView>& row : _rows)
        if (row) row->RefCell(cell);
}

void LevelProgressHudMediator::Hide() {
    // Events and buttons are cut off first, so no handler can run on rows that are being
    // destroyed.
    Subscribe(false);
    ClearRows();
    _rows.clear();
}

} // namespace Game::UI::Hud
