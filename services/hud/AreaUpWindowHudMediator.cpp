/*
 * Turns clicks in the area-upgrade window into changes of the area's model and of the saved game.
 * Show binds the buttons and has the view compute its prices and advert shares; the click handlers
 * later read those numbers back from the view. Both ways of paying end in GetAward, which changes
 * the model, saves it and then closes or redraws the window. The shared open flag is set in Show
 * and cleared in Hide, so an advert's answer can tell whether the window is still up.
 */
#include "services/hud/AreaUpWindowHudMediator.h"

#include <algorithm>
#include <vector>

#include "characters/camera/CameraController.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/ui/WidgetBinding.h"
#include "places/area/AreaController.h"
#include "places/common/AreaModel.h"
#include "places/canteen/CanteenController.h"
#include "places/horse/HorseParkController.h"
#include "places/horse/HorseParkView.h"
#include "places/canteen/CanteenView.h"
#include "places/utility/UtilityController.h"
#include "places/utility/UtilityView.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::InventoryType;

namespace {
constexpr int kZoomSpeed = 10;
constexpr float kZoomSeconds = 0.8f;
} // namespace

Injection::InjectFieldList AreaUpWindowHudMediator::InjectFields() const {
    return Injection::Inject<&AreaUpWindowHudMediator::_gameManager, &AreaUpWindowHudMediator::_gameView>();
}

void AreaUpWindowHudMediator::Show() {
    *_open = true;
    Connect(true);
    if (Model != nullptr) View()->RefUI(*Model);
}

void AreaUpWindowHudMediator::Connect(bool on) {
    AreaUpWindowHudView* view = View();
    if (view == nullptr) return;
    // The click handlers take no index, so the first two goods buttons have a forwarding method
    // each; the size checks allow for a view with fewer buttons.
    if (view->_consumebtn.size() > 0)
        BindClick(view->_consumebtn[0], on, this, &AreaUpWindowHudMediator::OnGoods0);
    if (view->_consumebtn.size() > 1)
        BindClick(view->_consumebtn[1], on, this, &AreaUpWindowHudMediator::OnGoods1);
    BindClick(view->_buttonbuy, on, this, &AreaUpWindowHudMediator::OnBuyClick);
    BindClick(view->_buttonadv, on, this, &AreaUpWindowHudMediator::OnAdvClick);
}

void AreaUpWindowHudMediator::OnGoodsClick(int index) {
    AreaUpWindowHudView* view = View();
    if (view == nullptr || index >= static_cast<int>(view->Type.size())) return;
    type = view->Type[static_cast<size_t>(index)];
    if (_gameManager == nullptr || _gameView == nullptr || !_gameView->CameraController) return;
    const Engine::Component* maker = nullptr;
    if (type == InventoryType::Canteen1 || type == InventoryType::Canteen2)
        maker = _gameManager->Canteen != nullptr ? _gameManager->Canteen->View.Get() : nullptr;
    else if (type == InventoryType::Saddle)
        maker = _gameManager->HorsePark != nullptr ? _gameManager->HorsePark->View.Get() : nullptr;
    else
        maker = _gameManager->Utility != nullptr ? _gameManager->Utility->View.Get() : nullptr;
    CameraController& camera = *_gameView->CameraController;
    if (maker == nullptr || camera.IsAutoZoomOut) return;
    camera.SetTarget(Engine::Ref<Engine::Transform>(&maker->transform()), nullptr, true);
    camera.ZoomIn(true, kZoomSpeed, kZoomSeconds);
}

void AreaUpWindowHudMediator::OnBuyClick() {
    AreaUpWindowHudView* view = View();
    if (view == nullptr || Model == nullptr) return;
    // A false answer ends the click with nothing granted, so true is the go-ahead here, whatever
    // the method's name suggests.
    if (!LoadResourceController::GetInstance().IsMoneyDeficit(Config::AwardType::Pearl, view->buyPrice,
                                                              false))
        return;
    GetAward(true);
}

void AreaUpWindowHudMediator::OnAdvClick() {
    const std::vector<std::string>& placements = Config::ConstConfig::TapDBConfig();
    const std::string placement = AdvertPlacement < static_cast<int>(placements.size())
                                      ? placements[static_cast<size_t>(AdvertPlacement)]
                                      : std::string();
    // The callback holds its own share of the flag, so the flag can still be read after the window
    // object is gone; it is tested before GetAward touches any member.
    LoadResourceController::GetInstance().PlayAdvClick(
        [this, open = _open](bool granted) {
            if (granted && *open) GetAward(false);
        },
        placement);
}

bool AreaUpWindowHudMediator::IsUnlock(const Game::Level::AreaModel& area) {
    // A price of 0 or less counts as paid, and an area that wants no goods meets the goods
    // condition at once.
    if (area.PricePurchase > 0) return false;
    return std::none_of(area.purchase.begin(), area.purchase.end(),
                        [](const auto& goods) { return goods.Num > 0; });
}

void AreaUpWindowHudMediator::GetAward(bool all) {
    AreaUpWindowHudView* view = View();
    if (view == nullptr || Model == nullptr) return;
    Game::Level::AreaModel& area = *Model;
    if (all) {
        area.PricePurchase = 0;
        for (auto& goods : area.purchase)
            goods.Num = 0;
    } else {
        // RefUI capped AdvCash at the remaining price, so this subtraction can't take the price
        // below 0.
        area.PricePurchase -= view->AdvCash;
        // AdvPrice is matched to the goods by index, so unequal lengths leave the goods untouched.
        // With 30 wanted and a share of 8, 22 remain.
        if (area.purchase.size() == view->AdvPrice.size())
            for (size_t i = 0; i < area.purchase.size(); ++i)
                area.purchase[i].Num = std::max(area.purchase[i].Num - view->AdvPrice[i], 0);
    }
    area.SetChanged();
    SaveRemaining();
    // The redraw also recomputes the shares and the pearl price from what is left, which the next
    // click will use.
    if (IsUnlock(area))
        LoadResourceController::GetInstance().CloseAreaUpWindow();
    else
        view->RefUI(area);
}

// Where the area's purchase state reads them back: the price residue under the area view's name
// (0 reads as paid) and the goods still wanted per area.
void AreaUpWindowHudMediator::SaveRemaining() {
    if (_gameManager == nullptr || !_gameManager->Model || Model == nullptr) return;
    Domain::GameModel& saved = *_gameManager->Model;
    // The area's controller is found by model address, since the price is saved under its view's
    // name. Without a match only the goods are saved, as they go by the model's ID.
    const auto area =
        std::find_if(_gameManager->Areas.begin(), _gameManager->Areas.end(),
                     [this](const Level::AreaController* c) { return c && c->Model.get() == Model; });
    Engine::PrefsCommitScope commit;
    if (area != _gameManager->Areas.end() && (*area)->View)
        saved.SaveUnlockResidue((*area)->View->gameObject().name, std::max(Model->PricePurchase, 0));
    for (const auto& goods : Model->purchase)
        saved.SaveAreaGoodsRemaining(Model->ID, goods.Type, goods.Num);
}

void AreaUpWindowHudMediator::Hide() {
    *_open = false;
    Connect(false);
}

} // namespace Game::UI::Hud
