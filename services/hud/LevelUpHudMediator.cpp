/*
 * Runs the level-up window from opening to hand-over. Show reads the stored level, copies that
 * level's reward rows into LevelAwards, unlocks a ride at once and fills the view. Each of the
 * three buttons goes through GetAwardClick, which passes the rewards to the award window, and then
 * Close. Two flags tie the steps together: _taken tells Hide whether the award window now owns the
 * progress hold, and *_open tells a late advert answer whether this window is still there.
 */
#include "services/hud/LevelUpHudMediator.h"

#include <algorithm>
#include <string>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "data/tables/progression/l_LevelUpConfig.h"
#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/sound/SoundLoaderManager.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/WidgetBinding.h"
#include "services/LoadResourceController.h"
#include "services/hud/ComAwardHudMediator.h"

namespace Game::UI::Hud {

using Game::Config::AwardType;
using Game::Config::l_AwardConfig;

namespace {
constexpr const char* kOpenSound = "com_levelup";
constexpr Engine::Color kShort{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Engine::Color kEnough{1.0f, 1.0f, 1.0f, 1.0f};

// Picks the awards whose count is an amount and may be multiplied. For a Carrier the count selects
// a ride picture, so doubling it would show a different ride.
bool IsCurrency(AwardType type) {
    return type == AwardType::Cash || type == AwardType::Pearl || type == AwardType::FamePlate;
}

// Hotel 2 with wall 5 gives "UITexture/wall/hotel2wall5".
std::string WallSpritePath(int hotel, int wall) {
    return "UITexture/wall/hotel" + std::to_string(hotel) + "wall" + std::to_string(wall);
}
} // namespace

Injection::InjectFieldList LevelUpHudMediator::InjectFields() const {
    return Injection::Inject<&LevelUpHudMediator::_gameManager, &LevelUpHudMediator::_hudManager,
                             &LevelUpHudMediator::_gameView>();
}

void LevelUpHudMediator::Show() {
    *_open = true;
    if (auto sound = SoundLoaderManager::Instance()) sound->AddFxSound(kOpenSound, false);
    Domain::GameModel* model = _gameManager != nullptr ? _gameManager->Model.get() : nullptr;
    if (model == nullptr) return;
    // Set here and cleared in Hide, unless the award window has taken the rewards.
    _gameManager->IsPanelHoldProgress = true;
    level = model->LoadLvl(0);
    hotel = model->Hotel();

    const Config::l_LevelUpConfig* row = Config::l_LevelUpConfig::Find(hotel, level);
    if (row == nullptr)
        Engine::Log::Warning("level-up window: no reward row for hotel " + std::to_string(hotel) + " level " +
                             std::to_string(level));
    // Rows are appended below, so leftovers from an earlier opening have to go first. With no row
    // the list stays empty and the window closes itself further down.
    LevelAwards.clear();
    if (row != nullptr)
        for (const l_AwardConfig* award : l_AwardConfig::FindGroup(row->AwardGroup))
            LevelAwards.push_back(*award);

    LevelUpHudView* view = View();
    // Comes before the early close for an empty list, so Hide has matching bindings to undo.
    Subscribe(true);
    if (view->_rideItem) view->_rideItem->SetActive(false);
    if (view->_awardItem) view->_awardItem->gameObject().SetActive(false);
    if (view->_doublePriceText) {
        view->_doublePriceText->text = std::to_string(DoublePrice);
        // With a price of 3, a purse of 2 is drawn red and a purse of 3 white. The colour is only
        // a hint; OnDiamondClick makes the real check.
        view->_doublePriceText->color = model->Pearl() < DoublePrice ? kShort : kEnough;
    }
    if (view->_lvlText) view->_lvlText->text = std::to_string(level);

    // A missing row and a missing picture both end as an empty optional, which hides the wall item
    // below.
    const std::optional<Sprite> wall =
        row != nullptr ? LoadResourceController::LoadRes<Sprite>(WallSpritePath(hotel, row->UnlockWall))
                       : std::nullopt;
    if (wall && view->_itemWallSprite) view->_itemWallSprite->sprite = wall->path;
    if (view->_wallItem) view->_wallItem->SetActive(wall.has_value());

    if (LevelAwards.empty()) {
        Close();
        return;
    }
    for (const l_AwardConfig& award : LevelAwards) {
        // Tested before the widget check, so a ride is unlocked even if the view lacks an award
        // item or container.
        if (award.AwardCode == AwardType::Carrier) {
            UnlockRide(award);
            continue;
        }
        if (!view->_awardItem || !view->_container) continue;
        if (Engine::Ref<ComAwardItemView> item = view->items.Take(*view->_awardItem, view->_container.Get())) {
            item->RefGameView(award);
            // Remembered so that Hide can give the item back to the pool.
            _slots.push_back(item);
            item->gameObject().SetActive(true);
        }
    }
}

// Raises the unlocked count by one, capped at the number of rides: with 4 rides, 3 becomes 4 and 4
// stays 4. Without a game view there is no cap. AwardCount only selects the picture. Saving here
// keeps the ride however the window is closed. The model must exist, which Show has checked.
void LevelUpHudMediator::UnlockRide(const l_AwardConfig& award) {
    Domain::GameModel& model = *_gameManager->Model;
    const int rides = _gameView != nullptr ? static_cast<int>(_gameView->Ride.size()) : model.Container() + 1;
    model.SetContainer(std::min(model.Container() + 1, rides));
    model.SetChanged();
    model.Save();
    LevelUpHudView* view = View();
    if (view->_rideItem) view->_rideItem->SetActive(true);
    if (view->_itemRideSprite)
        view->_itemRideSprite->sprite = "UITexture/ride/ride_" + std::to_string(award.AwardCount);
}

// With multiple 2, a Cash award of 100 goes on as 200, while other kinds keep their count. The
// loop works on copies, so LevelAwards keeps the original figures.
void LevelUpHudMediator::GetAwardClick(int multiple) {
    std::vector<l_AwardConfig> awards;
    for (l_AwardConfig award : LevelAwards) {
        if (award.AwardCode == AwardType::Carrier) continue; // unlocked at the opening
        if (IsCurrency(award.AwardCode)) award.AwardCount *= multiple;
        awards.push_back(award);
    }
    // Only an award window that opened takes over the hold and the redraw at its close.
    _taken =
        LoadResourceController::GetInstance().OpenWindow<ComAwardHudMediator>(std::move(awards)) != nullptr;
}

void LevelUpHudMediator::OnGetClick() {
    if (_taken) return;
    // Must come before Close, because Hide reads the _taken flag that this call sets.
    GetAwardClick(1);
    Close();
}

void LevelUpHudMediator::OnDiamondClick() {
    if (_taken) return;
    // Whatever the name suggests, true lets the purchase go on and false stops it.
    if (!LoadResourceController::GetInstance().IsMoneyDeficit(AwardType::Pearl, DoublePrice, false)) return;
    GetAwardClick(2);
    Close();
}

void LevelUpHudMediator::OnVideoClick() {
    if (_taken) return;
    const std::vector<std::string>& placements = Config::ConstConfig::TapDBConfig();
    // Entry 67 exists only in a list of at least 68; a shorter one gives an empty name instead of
    // a read past the end.
    const std::string placement =
        AdvertPlacement < static_cast<int>(placements.size()) ? placements[AdvertPlacement] : "";
    // The advert may answer after the window was closed some other way.
    LoadResourceController::GetInstance().PlayAdvClick(
        [this, open = _open](bool granted) {
            // The lambda owns a share of the flag, so *open can be read even after this object is
            // gone. It has to be tested before _taken, which is a member.
            if (!granted || !*open || _taken) return;
            GetAwardClick(2);
            Close();
        },
        placement);
}

void LevelUpHudMediator::Close() {
    if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
}

void LevelUpHudMediator::Subscribe(bool on) {
    LevelUpHudView* view = View();
    if (view == nullptr) return;
    BindClick(view->_getButton, on, this, &LevelUpHudMediator::OnGetClick);
    BindClick(view->_diaGetButtonDia, on, this, &LevelUpHudMediator::OnDiamondClick);
    BindClick(view->_videoGetButton, on, this, &LevelUpHudMediator::OnVideoClick);
}

void LevelUpHudMediator::Hide() {
    *_open = false;
    Subscribe(false);
    // The pool lives inside the view, so without a view only the references are left to drop.
    if (LevelUpHudView* view = View())
        view->items.Release(_slots);
    else
        _slots.clear();
    // Without an award window to follow, nothing else lets the pads go on or redraws the bar.
    if (!_taken && _gameManager != nullptr && _gameManager->Model) {
        // The hold is lifted before the events fire, so their listeners already see it off.
        _gameManager->IsPanelHoldProgress = false;
        _gameManager->FireLevelChanged(_gameManager->Model->LoadLvl(0));
        _gameManager->FireProgressChanged(_gameManager->Model->LoadStar(Config::StarType::Build));
    }
}

} // namespace Game::UI::Hud
