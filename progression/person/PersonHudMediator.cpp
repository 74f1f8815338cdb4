/*
 * Runs the character window with its two tabs: powers, raised one level at a time for fame plates,
 * and skins, bought for up to two prices and then worn. Show loads the tables, subscribes to
 * events and draws; closing plays the view's animation, and Hide then undoes the subscriptions and
 * button bindings. Purchases change the model inside one commit scope and tell the rest of the
 * game afterwards. `pifuview` is the selected skin cell that the buy and wear buttons act on, and
 * `_lineRun` lets callbacks of an older row animation see that they are out of date.
 */
#include "progression/person/PersonHudMediator.h"

#include <algorithm>
#include <cmath>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/PersonPowerAndPifuStorage.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/PanelStateListener.h"
#include "framework/ui/WidgetBinding.h"
#include "progression/person/PowerValue.h"
#include "services/LoadResourceController.h"
#include "services/hud/AffirmHudMediator.h"

namespace Game::UI::Hud {

using Game::Config::AwardType;
using Game::Config::ConstConfig;
using Game::Config::PowerAwardType;

// `_gameManager` is used from the first line of Show, so both fields have to be injected before
// the window is shown.
Injection::InjectFieldList PersonHudMediator::InjectFields() const {
    return Injection::Inject<&PersonHudMediator::_gameManager, &PersonHudMediator::_hudManager>();
}

// --- Opening and closing ----------------------------------------------------------------------

void PersonHudMediator::Show() {
    _gameManager->IsPanelHoldProgress = true;
    // Both lists are emptied first so that showing again does not double the rows. They hold
    // pointers, so sorting the skins later leaves the table's own order alone.
    PowerData.clear();
    for (const Config::l_PersonPowerConfig& row : Config::l_PersonPowerConfig::List()) PowerData.push_back(&row);
    PifuData.clear();
    for (const Config::l_PersonPifuConfig& row : Config::l_PersonPifuConfig::List()) PifuData.push_back(&row);
    // Points at the model's own record: bonuses and bought skins written through it need no
    // copying back.
    Storage = &_gameManager->Model->PersonPowerAndPifuStorage();
    Events::EventManager& bus = Events::EventManager::Instance();
    // Listeners are registered under `this`, the key with which Hide takes them off again.
    bus.onEvent(ConstConfig::Event_UiPanelState, this, [this](const std::any&) { ListenPanelSatte(); });
    bus.onEvent(ConstConfig::Event_GuidUseUpButton, this, [this](const std::any&) { OnUseUpButtonClick(); });
    bus.dispacthEvent(ConstConfig::Event_Show3D, std::string("True"));
    // Comes last because it draws from the lists and the record set up above.
    InitRef();
}

// One list serves both directions: InitRef calls it with true and Hide with false, so a binding
// added here is also undone.
void PersonHudMediator::Connect(bool on) {
    PersonHudView* view = View();
    if (view == nullptr) return;
    BindClick(view->_closeButton, on, this, &PersonHudMediator::OnCloseClick);
    BindToggle(view->_pifutog, on, this, &PersonHudMediator::OnPifutogClick);
    BindToggle(view->_capacitytog, on, this, &PersonHudMediator::OnCapacitytogClick);
    BindClick(view->_useUpButton, on, this, &PersonHudMediator::OnUseUpButtonClick);
    BindClick(view->_buyButton, on, this, &PersonHudMediator::OnBuyButtonClick);
    BindClick(view->_useButton, on, this, &PersonHudMediator::OnUseButtonClick);
    BindClick(view->_noUseButton, on, this, &PersonHudMediator::OnNoUseButtonClick);
}

void PersonHudMediator::InitRef() {
    PersonHudView& view = *View();
    Domain::GameModel& model = *_gameManager->Model;
    if (view._pifuitemTemplate) view._pifuitemTemplate->gameObject().SetActive(false);
    if (view._personitemTemplate) view._personitemTemplate->SetActive(false);
    if (view._chooseHand) view._chooseHand->gameObject().SetActive(true);
    // The toggles are set before they are wired: setting them runs no handler.
    const bool skinTab = WhichOne == SkinTab;
    if (view._pifutog) view._pifutog->SetIsOnWithoutNotify(skinTab);
    if (view._capacitytog) view._capacitytog->SetIsOnWithoutNotify(!skinTab);
    Connect(true);
    // Remembers the skin worn at opening; Closed compares with it to decide whether the player's
    // figure must be told of a change.
    setpifuid = model.PiFuId();
    view.RefToggle(skinTab);
    InsantiateSlots_Power();
    InsantiateSlots_Pifu();
    // GetUpNeedNum does more than supply the row for the text: it also sets the price that the
    // upgrade button checks and whether that button can be pressed.
    view.RefPersonMsg(model, GetUpNeedNum());
    if (WhichOne == 0 && view._pifuAwardTip) view._pifuAwardTip->SetActive(LoadResourceController::IsPifuAwardHint);
    if (view._capacitytog && !view._capacitytog->isOn() && view._perAwardTip)
        view._perAwardTip->SetActive(view.IsPerAwardTip);
    // No skin has been pressed yet, so the buy, wear and unavailable buttons start hidden.
    OnRefChooseBtnState(nullptr);
}

// While this is true, closing the window and switching tabs do nothing. The upgrade button still
// works, and it closes the guide step both after a purchase and when the plates fall short.
bool PersonHudMediator::IsGuid() const {
    return !LoadResourceController::GetInstance().IsHasGuid(UpgradeGuideStep);
}

void PersonHudMediator::OnCloseClick() {
    // `_closing` keeps a second press, or a panel event during the animation, from starting the
    // closing again.
    if (IsGuid() || _closing) return;
    _closing = true;
    LoadResourceController::GetInstance().RefActionBtn_Person();
    View()->TweenOffClick([this] { Closed(); });
}

void PersonHudMediator::Closed() {
    Domain::GameModel& model = *_gameManager->Model;
    // Worked out before the mediator is hidden, because `setpifuid` and `_gameManager` are members
    // and must not be read after that call. The local result is what the last line uses.
    const bool changed = model.PiFuId() != setpifuid;
    _hudManager->HideAdditional<PersonHudMediator>(); // this mediator is gone from here on
    if (changed) Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_UsingPlayer, std::string());
}

void PersonHudMediator::ListenPanelSatte() {
    PersonHudView* view = View();
    // Goes through the close button's handler, so the guide and a closing already under way hold
    // this path back too.
    if (view != nullptr && PanelStateListener::ClosesOnPanelState(view->_panelType)) OnCloseClick();
}

void PersonHudMediator::Hide() {
    _gameManager->IsPanelHoldProgress = false;
    Events::EventManager& bus = Events::EventManager::Instance();
    bus.offEvent(ConstConfig::Event_UiPanelState, this);
    bus.offEvent(ConstConfig::Event_GuidUseUpButton, this);
    bus.dispacthEvent(ConstConfig::Event_Show3D, std::string("False"));
    Connect(false);
    PersonHudView* view = View();
    // The hand may be a child of a skin cell at this point, see RefHandClick. It is moved out
    // before the cells are released, or it would be put away together with one of them.
    if (view != nullptr && view->_chooseHand && view->_containerPifu)
        view->_chooseHand->SetParent(view->_containerPifu->parent(), false);
    // The cells outlive this opening, so their handlers must come off; a cell taken again would
    // otherwise still call this mediator, or call it twice for one press.
    for (const Engine::Ref<personPifuView>& cell : _slots_pifu)
        if (cell) cell->ON_PIFU_CLICK -= {this, &PersonHudMediator::ChoosePifuButtonClick};
    // The cells are kept, hidden, for the next opening.
    if (view != nullptr) view->_pifuCells.Release(_slots_pifu);
    _slots_pifu.clear();
    pifuview = nullptr;
    ++_lineRun; // a line animation still running clears nothing of this opening
}

// --- Tabs -------------------------------------------------------------------------------------

void PersonHudMediator::OnPifutogClick(bool on) {
    // The toggle also reports being switched off; that half is ignored and the other tab's handler
    // does the work.
    if (IsGuid() || !on) return;
    PersonHudView& view = *View();
    // Opening the skin tab counts as having seen the hint. The flag is static, so it stays cleared
    // beyond this window.
    LoadResourceController::IsPifuAwardHint = false;
    if (view._pifuAwardTip) view._pifuAwardTip->SetActive(false);
    if (view._perAwardTip) view._perAwardTip->SetActive(view.IsPerAwardTip);
    LoadResourceController::GetInstance().CloseGuidStep(SkinTabGuideStep);
    view.RefToggle(true);
    RefTargetPos_pifu();
}

// The mirror of the skin tab's handler: a tip shows on the tab that is not open, so the skin hint
// may appear here while the powers' own tip is hidden.
void PersonHudMediator::OnCapacitytogClick(bool on) {
    if (IsGuid() || !on) return;
    PersonHudView& view = *View();
    if (view._pifuAwardTip) view._pifuAwardTip->SetActive(LoadResourceController::IsPifuAwardHint);
    if (view._perAwardTip) view._perAwardTip->SetActive(false);
    view.RefToggle(false);
}

// --- Powers -----------------------------------------------------------------------------------

void PersonHudMediator::InsantiateSlots_Power() {
    PersonHudView& view = *View();
    if (!view._powerScrollMgr) return;
    view._powerScrollMgr->SetTotalItem(PowerData);
    // Brings the list to the player's present level instead of leaving it at its start.
    view._powerScrollMgr->MovePanelToItemIndex(_gameManager->Model->LoadPersonLvl());
}

// The row at index level - 1 is the step from that level to the next. With 10 rows, level 3 reads
// index 2; level 11 would need index 10, so the button is switched off, the price stays 0 and null
// is returned.
const Config::l_PersonPowerConfig* PersonHudMediator::GetUpNeedNum() {
    powerUp_NeedNum = 0;
    const int index = _gameManager->Model->LoadPersonLvl() - 1;
    const int rows = static_cast<int>(PowerData.size());
    const bool next = rows > 0 && index >= 0 && index < rows;
    if (PersonHudView* view = View(); view != nullptr && view->_useUpButton) view->_useUpButton->interactable = next;
    if (!next) return nullptr;
    powerUp_NeedNum = PowerData[static_cast<size_t>(index)]->NeedCount;
    return PowerData[static_cast<size_t>(index)];
}

// Empty when the row's text does not parse as a number; the upgrade is then refused.
std::optional<double> PersonHudMediator::StepValue(const Config::l_PersonPowerConfig& row) {
    return PowerValue::Parse(row.AdditionValue);
}

void PersonHudMediator::AddBonus(Config::PersonPowerAndPifuStorage& storage, const Config::l_PersonPowerConfig& row,
                                 double value) {
    const float add = static_cast<float>(value);
    switch (row.AdditionCode) {
    case PowerAwardType::LvGuanShouRu: storage.addition_Income += add; break;
    // This total is an integer, so the fraction is cut toward zero: 1.9 adds 1. The other bonuses
    // are added as floats, and a code without a case adds nothing.
    case PowerAwardType::ChanPinYunZhuanShuLiang: storage.addition_Transfer += static_cast<int>(std::trunc(value)); break;
    case PowerAwardType::YiDongSuDu: storage.addition_Speed += add; break;
    case PowerAwardType::KuoDaXianJinShouJiBanJing: storage.addition_CollectRadius += add; break;
    case PowerAwardType::ZengJiaXiaoFeiShouRU: storage.addition_Tip += add; break;
    case PowerAwardType::TiGaoQingJieSuDU: storage.addition_CleraSpeed += add; break;
    case PowerAwardType::KuoDaQingJieBanJing: storage.addition_CleraRadius += add; break;
    default: break;
    }
}

void PersonHudMediator::OnUseUpButtonClick() {
    Domain::GameModel& model = *_gameManager->Model;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    const int level = model.LoadPersonLvl();
    const int index = level - 1;
    // The price comes from the last GetUpNeedNum, and a price below 1 counts as having no step.
    // The index is checked again because the level is read afresh here.
    const bool hasStep = powerUp_NeedNum >= 1 && index >= 0 && index < static_cast<int>(PowerData.size());
    if (!hasStep || model.FamePlate() < powerUp_NeedNum) {
        // While the last upgrade is still animating, a press that cannot be paid for stays silent,
        // so quick pressing that uses up the plates does not end in a hint. An affordable press is
        // not held back by the animation.
        if (isUpIng) return;
        hub.OnCommonHintClick(PlateShortfall);
        hub.CloseGuidStep(UpgradeGuideStep);
        return;
    }
    const Config::l_PersonPowerConfig& row = *PowerData[static_cast<size_t>(index)];
    // Parsed before anything is changed, so a refusal leaves plates, level and record as they
    // were.
    const std::optional<double> value = StepValue(row);
    if (!value) {
        // The step would take the plates and raise the level without its bonus: refused.
        Engine::Log::Error("character powers: step to level " + std::to_string(row.TargetLv) +
                           " has no number as its value: \"" + row.AdditionValue + "\"");
        return;
    }
    isUpIng = true;
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_personpowerResetUpdateLine, std::string());
    // Scrolls before AnimateLine looks for its rows, since a row out of view cannot be found.
    if (View()->_powerScrollMgr) View()->_powerScrollMgr->MovePanelToItemIndex(level);
    {
        Engine::PrefsCommitScope commit; // the plates, the level and the bonus go together
        model.SetFamePlate(model.FamePlate() - powerUp_NeedNum);
        model.SavePersonLvl(level + 1);
        // `row` was picked with the old level, so raising the level just above does not shift the
        // bonus to the next step.
        AddBonus(*Storage, row, *value);
        model.Save();
    }
    model.SetChanged();
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_DateMesage, &model);
    Engine::Log::Info("character powers: level " + std::to_string(level + 1));
    AnimateLine(level + 1);
    // Reads the price again for the new level; without this the next press would be checked
    // against the step already taken.
    View()->RefPersonMsg(model, GetUpNeedNum());
    hub.CloseGuidStep(UpgradeGuideStep);
}

// From level 3 on, two strips run in turn: reaching level 5 fills row 4 to 1.0, then row 5 to 0.5,
// and ends on index 4. Reaching level 2 moves just row 2 to 0.5 and ends on index 2.
void PersonHudMediator::AnimateLine(int level) {
    PersonHudView& view = *View();
    // Each upgrade takes a new number. `finish` compares it, so when a second upgrade starts early
    // the first one's ending is dropped.
    const int run = ++_lineRun;
    auto rowOf = [&view](int target) {
        return view._powerScrollMgr ? view._powerScrollMgr->OnGetItemPowerView(target) : nullptr;
    };
    // A row out of view is skipped; the animation still finishes.
    auto finish = [this, run](int index, const Config::l_PersonPowerConfig* moved) {
        if (run == _lineRun) FinishLine(index, moved);
    };
    if (level >= 3) {
        Engine::Ref<PersonPowerView> previous = rowOf(level - 1);
        auto second = [this, rowOf, finish, level] {
            // Looked up when the second half starts, not beforehand, because the list may have
            // scrolled while the previous row was filling.
            Engine::Ref<PersonPowerView> current = rowOf(level);
            if (!current) return finish(level - 1, nullptr);
            // Kept before the strip moves, so the ending is judged by the row the animation began
            // with.
            const Config::l_PersonPowerConfig* moved = current->Config;
            current->UpdateLine(0.5f, LineSeconds, [finish, level, moved] { finish(level - 1, moved); });
        };
        if (previous)
            previous->UpdateLine(1.0f, LineSeconds, second);
        else
            second();
        return;
    }
    Engine::Ref<PersonPowerView> current = rowOf(level);
    if (!current) return finish(level, nullptr);
    const Config::l_PersonPowerConfig* moved = current->Config;
    current->UpdateLine(0.5f, FirstLineSeconds, [finish, level, moved] { finish(level, moved); });
}

// Ends the upgrade at once for a small row and after `FinishDelay` otherwise, which includes a row
// that was out of view and came in as null.
void PersonHudMediator::FinishLine(int index, const Config::l_PersonPowerConfig* moved) {
    // The run number is copied in and compared again when the call comes, because another upgrade
    // or Hide may have raised it during the delay. In that case neither the flag nor the scroll
    // position is touched.
    auto done = [this, index, run = _lineRun] {
        if (run != _lineRun || View() == nullptr) return;
        isUpIng = false;
        if (View()->_powerScrollMgr) View()->_powerScrollMgr->MovePanelToItemIndex(index);
    };
    const bool atOnce = moved != nullptr && PersonPowerView::IsSmallRow(*moved);
    if (atOnce) {
        done();
        return;
    }
    Engine::Tweens::DelayedCall(FinishDelay, done).SetTarget(Engine::Tweens::TargetOf(*View()));
}

// --- Skins ------------------------------------------------------------------------------------

bool PersonHudMediator::Owned(const Config::l_PersonPifuConfig& row) const {
    const std::vector<int>& owned = Storage->PersonPifuList;
    return std::find(owned.begin(), owned.end(), row.Id) != owned.end();
}

// Owned skins come first, and within each half the lower id leads: with skins 1 to 4 and 1 and 3
// owned, the order is 1, 3, 2, 4.
void PersonHudMediator::SortPifuData() {
    std::sort(PifuData.begin(), PifuData.end(), [this](const auto* a, const auto* b) {
        const bool ownA = Owned(*a), ownB = Owned(*b);
        return ownA != ownB ? ownA : a->Id < b->Id;
    });
}

// Searches by the worn id and gives null when the table has no such row, which the caller must
// handle.
const Config::l_PersonPifuConfig* PersonHudMediator::GetNextTargetPos() const {
    const int worn = _gameManager->Model->PiFuId();
    for (const Config::l_PersonPifuConfig* row : PifuData)
        if (row->Id == worn) return row;
    return nullptr;
}

void PersonHudMediator::InsantiateSlots_Pifu() {
    PersonHudView& view = *View();
    Domain::GameModel& model = *_gameManager->Model;
    // Sorted before the cells are made, because UpdatePifuData later pairs cells with rows by
    // position.
    SortPifuData();
    for (const Config::l_PersonPifuConfig* row : PifuData) {
        if (!view._pifuitemTemplate) break;
        Engine::Ref<personPifuView> cell = view._pifuCells.Take(*view._pifuitemTemplate, view._containerPifu.Get());
        if (!cell) continue;
        cell->Initialize(*row, Storage->PersonPifuList, model.PiFuId());
        _slots_pifu.push_back(cell);
        cell->gameObject().SetActive(true);
        cell->ON_PIFU_CLICK += {this, &PersonHudMediator::ChoosePifuButtonClick};
        // The worn skin starts out selected, with the hand on it. Pressing it does nothing until
        // another cell has been chosen.
        if (row->Id == model.PiFuId()) {
            pifuview = cell;
            RefHandClick(*cell);
        }
    }
    RefTargetPos_pifu();
    // A worn skin without a row previews skin 1.
    const Config::l_PersonPifuConfig* worn = GetNextTargetPos();
    if (worn == nullptr) worn = Config::l_PersonPifuConfig::FindById(1);
    if (worn != nullptr) ShowPreview(*worn);
}

// Places the skin list by its size: 8 skins with a cell height of 200 give y = -0.125 * 200 * 8 =
// -200. x and z are taken from the power list so that both tabs line up.
void PersonHudMediator::RefTargetPos_pifu() {
    PersonHudView& view = *View();
    if (!view._containerPifu || !view._container || !view._pifuitemTemplate) return;
    auto cell = view._pifuitemTemplate->gameObject().GetComponent<Engine::RectTransform>();
    const float height = cell ? cell->sizeDelta.y : 0.0f;
    const Engine::Vector3 power = view._container->localPosition();
    view._containerPifu->SetLocalPosition(
        {power.x, -0.125f * height * static_cast<float>(PifuData.size()), power.z});
}

// The hand becomes a child of the cell's first child and so moves with it when the list scrolls.
// Position and scale are reset because keeping the old local values would carry over an offset. A
// cell without children leaves the hand where it was.
void PersonHudMediator::RefHandClick(personPifuView& cell) {
    PersonHudView& view = *View();
    if (!view._chooseHand || cell.transform().childCount() == 0) return;
    view._chooseHand->SetParent(&cell.transform().GetChild(0), false);
    view._chooseHand->SetLocalPosition(Engine::Vector3::zero());
    view._chooseHand->SetLocalScale(Engine::Vector3::one());
}

void PersonHudMediator::ShowPreview(const Config::l_PersonPifuConfig& row) {
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_Show3DId, row.Id);
    View()->RefPifuMsg(*_gameManager->Model, row);
}

void PersonHudMediator::ChoosePifuButtonClick(personPifuView* cell) {
    // Pressing the selected cell again is ignored, so its effect and preview do not restart.
    if (cell == nullptr || cell == pifuview.Get() || cell->Config == nullptr) return;
    OnRefChooseBtnState(cell->Config);
    pifuview = cell;
    RefHandClick(*cell);
    if (View()->_pifucomVfx) View()->_pifucomVfx->Play();
    ShowPreview(*cell->Config);
}

// Without a row the buttons are hidden. Otherwise at most one shows: wear for an owned skin that
// is not worn, buy with its price for one that can be bought, the unavailable button for the rest.
// The skin being worn shows none of them.
void PersonHudMediator::OnRefChooseBtnState(const Config::l_PersonPifuConfig* row) {
    PersonHudView& view = *View();
    auto show = [](const auto& widget, bool on) {
        if (widget) widget->gameObject().SetActive(on);
    };
    if (row == nullptr) {
        show(view._buyButton, false);
        show(view._useButton, false);
        show(view._noUseButton, false);
        if (view._priceContent) view._priceContent->SetActive(false);
        return;
    }
    // A skin without a first price does not count as purchasable, even when the hub's condition is
    // met.
    const bool purchasable = LoadResourceController::GetInstance().GetBuyPifuAdditionState(*row) &&
                             row->NeedCode1 != AwardType::None;
    const bool owned = Owned(*row);
    const bool worn = row->Id == _gameManager->Model->PiFuId();
    show(view._buyButton, purchasable && !owned);
    if (view._priceContent) view._priceContent->SetActive(purchasable && !owned);
    show(view._noUseButton, !purchasable && !owned);
    show(view._useButton, owned && !worn);
    if (purchasable && !owned) view.RefBuyTypeClick(*row, *_gameManager->Model);
}

// Serves the wear button and also the end of a purchase, where PifuBuy has just set `pifuview`.
void PersonHudMediator::OnUseButtonClick() {
    if (!pifuview || pifuview->Config == nullptr) return;
    Domain::GameModel& model = *_gameManager->Model;
    const Config::l_PersonPifuConfig& row = *pifuview->Config;
    if (row.Id == model.PiFuId()) return;
    model.SetPiFuId(row.Id);
    model.Save();
    // Drawn after the new id is set, so the skin now counts as worn and its wear button goes away.
    OnRefChooseBtnState(&row);
    ShowPreview(row);
    UpdatePifuData();
}

// Gives the existing cells new rows instead of making new cells, because buying moves a skin
// forward. With skin 1 owned and 4 just bought, the order 1, 2, 3, 4 becomes 1, 4, 2, 3 and the
// second cell now shows skin 4. The selection and the hand therefore move to the cell that holds
// the worn skin.
void PersonHudMediator::UpdatePifuData() {
    Domain::GameModel& model = *_gameManager->Model;
    SortPifuData();
    for (size_t i = 0; i < _slots_pifu.size() && i < PifuData.size(); ++i) {
        if (!_slots_pifu[i]) continue;
        _slots_pifu[i]->Initialize(*PifuData[i], Storage->PersonPifuList, model.PiFuId());
        if (PifuData[i]->Id == model.PiFuId()) {
            pifuview = _slots_pifu[i];
            RefHandClick(*_slots_pifu[i]);
            if (View()->_pifucomVfx) View()->_pifucomVfx->Play();
        }
    }
}

void PersonHudMediator::OnBuyButtonClick() {
    if (!pifuview || pifuview->Config == nullptr) return;
    const Config::l_PersonPifuConfig& row = *pifuview->Config;
    if (Owned(row)) return;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    // Goes by the returned value, not the method's name: true is taken to mean that this price can
    // be paid, and both prices must pass.
    const bool payable = hub.HasMoneyDeficit(row.NeedCode1, row.NeedCount1) &&
                         hub.HasMoneyDeficit(row.NeedCode2, row.NeedCount2);
    if (!payable) {
        hub.OnCommonHintClick(CannotObtain);
        return;
    }
    auto* dialog = _hudManager->ShowAdditional<AffirmHudMediator<Engine::Ref<personPifuView>>>();
    if (dialog == nullptr) return;
    // The selected cell travels through the dialog and comes back in the answer, so the purchase
    // concerns the skin that was asked about and not whatever is selected later.
    dialog->SetAffirmData(pifuview, [this](bool confirmed, Engine::Ref<personPifuView> cell) { PifuBuy(confirmed, cell); },
                          false);
}

// Takes from the three currencies named here; another type, such as None for an unused second
// price, takes nothing.
void PersonHudMediator::Pay(AwardType type, int count) {
    Domain::GameModel& model = *_gameManager->Model;
    if (type == AwardType::Cash) model.SetCash(model.Cash() - count);
    else if (type == AwardType::Pearl) model.SetPearl(model.Pearl() - count);
    else if (type == AwardType::FamePlate) model.SetFamePlate(model.FamePlate() - count);
}

void PersonHudMediator::PifuBuy(bool confirmed, Engine::Ref<personPifuView> cell) {
    if (!confirmed || !cell || cell->Config == nullptr) return;
    const Config::l_PersonPifuConfig& row = *cell->Config;
    // Asked again after the dialog, so a skin gained in the meantime is neither paid for nor
    // listed twice.
    if (Owned(row)) return;
    Domain::GameModel& model = *_gameManager->Model;
    auto covers = [&model](AwardType type, int count) {
        // A price of type None is covered whatever its count, which lets a skin with a single
        // price through.
        return type == AwardType::None || PersonHudView::Balance(model, type) >= count;
    };
    // The balances may have changed while the dialog was open: they are asked again.
    if (!covers(row.NeedCode1, row.NeedCount1) || !covers(row.NeedCode2, row.NeedCount2)) {
        LoadResourceController::GetInstance().OnCommonHintClick(CannotObtain);
        return;
    }
    {
        Engine::PrefsCommitScope commit; // the skin and its prices go together
        Storage->PersonPifuList.push_back(row.Id);
        Pay(row.NeedCode1, row.NeedCount1);
        Pay(row.NeedCode2, row.NeedCount2);
        model.SetChanged();
        model.Save();
    }
    // Sent after the scope has ended, so listeners hear of the purchase once the skin and both
    // payments are written.
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_DateMesage, &model);
    Engine::Log::Info("character skins: bought skin " + std::to_string(row.Id));
    // Makes the bought cell the selection, since the next call wears whatever is selected. That
    // call saves once more, redraws the buttons and sorts the cells anew.
    pifuview = cell;
    OnUseButtonClick();
}

} // namespace Game::UI::Hud
