/*
 * Runs the sign-in window from opening to payout. Show splits the config rows into week days and
 * boxes, draws them from signInDayNum and keeps the drawn slots in _days and _boxes. Both reward
 * buttons lead to GetAwardClick, which pays the day, advances the count, opens a box that is due
 * and saves. The window then closes at once or, for a currency that flies, through the view's
 * pendingClose. Callbacks that may outlive the showing share _open, and Hide empties the slot
 * lists, which Show only appends to.
 */
#include "progression/signin/SignInHudMediator.h"

#include <algorithm>
#include <any>
#include <string>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/SignInStorage.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/WidgetBinding.h"
#include "progression/common/DailyCountdown.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::AwardType;
using Config::ConstConfig;
using Config::l_SignInConfig;

namespace {
constexpr int DaysInWeek = 7;

// Decides how GetAwardClick ends: for these three the window waits for the flight, for the rest it
// closes straight away.
bool IsFlownCurrency(AwardType type) {
    return type == AwardType::Cash || type == AwardType::Pearl || type == AwardType::FamePlate;
}
} // namespace

Injection::InjectFieldList SignInHudMediator::InjectFields() const {
    return Injection::Inject<&SignInHudMediator::_hudManager, &SignInHudMediator::_gameManager,
                             &SignInHudMediator::_timer>();
}

// Hands out the record by reference, so that callers change it in place. They need a game manager
// with a model; Show returns before its first use when either is null.
Config::SignInStorage& SignInHudMediator::Storage() const {
    return _gameManager->Model->SignInStorage();
}

void SignInHudMediator::Show() {
    *_open = true;
    // The same mediator can be shown again, and rows kept from the last showing would appear
    // twice.
    SignInData.clear();
    SignInAccData.clear();
    for (const l_SignInConfig& row : l_SignInConfig::List())
        (row.IsAcc ? SignInAccData : SignInData).push_back(row);

    Events::EventManager& bus = Events::EventManager::Instance();
    // Announced before this window listens to the same event: in the other order a CoerceClose
    // panel would close on its own announcement.
    bus.dispacthEvent(ConstConfig::Event_UiPanelState, true);
    bus.onEvent(ConstConfig::Event_UiPanelState, this, [this](const std::any&) {
        if (View() != nullptr && View()->panelType == PanelType::CoerceClose) Close();
    });
    Subscribe(true);
    if (_gameManager == nullptr || !_gameManager->Model) return;
    RefreshBar(_gameManager->Model->LoadLvl(0));
    _gameManager->LEVEL_CHANGED += {this, &SignInHudMediator::RefreshBar};
    UpdateTime();

    SignInHudView& view = *View();
    const int count = Storage().signInDayNum;
    DrawCounter();
    // The boxes stand after the counter among the box container's children.
    const int boxSlots = view._boxContainer ? view._boxContainer->childCount() - 1 : 0;
    for (int i = 0; i < static_cast<int>(SignInAccData.size()) && i < boxSlots; ++i) {
        auto box = view._boxContainer->GetChild(i + 1).gameObject().GetComponent<SignInBoxView>();
        if (!box) continue;
        box->Draw(SignInAccData[static_cast<size_t>(i)], count);
        _boxes.push_back(box);
    }
    const int daySlots = view._itemContainer ? view._itemContainer->childCount() : 0;
    // The day is worked out modulo 7, so anything but seven rows on seven slots is refused. _days
    // then stays empty and GetAwardClick finds nothing to pay.
    if (static_cast<int>(SignInData.size()) != daySlots || daySlots != DaysInWeek) {
        Engine::Log::Error("sign-in: " + std::to_string(SignInData.size()) + " day rows for " +
                           std::to_string(daySlots) + " days of the week; nothing can be signed");
        return;
    }
    for (int i = 0; i < daySlots; ++i) {
        auto day = view._itemContainer->GetChild(i).gameObject().GetComponent<SignInItemView>();
        if (!day) continue;
        const l_SignInConfig& row = SignInData[static_cast<size_t>(i)];
        day->Draw(row, count);
        // A count of 9 gives 9 % 7 + 1 = 3, so the row with Id 3 is today's and today becomes
        // index 2. That index later picks both the row and the container's child, so the Ids must
        // follow the order of the slots.
        if (row.Id == count % DaysInWeek + 1) view.today = row.Id - 1;
        _days.push_back(day);
    }
}

void SignInHudMediator::Subscribe(bool on) {
    SignInHudView* view = View();
    if (view == nullptr) return;
    BindClick(view->_closeButton, on, this, &SignInHudMediator::OnCloseClick);
    BindClick(view->_getButton, on, this, &SignInHudMediator::OnGetClick);
    BindClick(view->_videoButton, on, this, &SignInHudMediator::OnGetVideoClick);
    if (_timer == nullptr) return;
    if (on)
        _timer->ONE_SECOND_TICK() += {this, &SignInHudMediator::UpdateTime};
    else
        _timer->ONE_SECOND_TICK() -= {this, &SignInHudMediator::UpdateTime};
}

// Runs from Show and on LEVEL_CHANGED, both after Show has checked _gameManager and its model,
// hence no check here.
void SignInHudMediator::RefreshBar(int level) {
    SignInHudView* view = View();
    if (view != nullptr && view->_dateMesageitem) {
        view->_dateMesageitem->SetMaxLevels(_gameManager->MaxLevels());
        view->_dateMesageitem->SetMaxProgress(_gameManager->MaxProgress(level));
    }
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_DateMesage, _gameManager->Model.get());
}

// The last row's Day stands for the full bar, so the box with the highest day has to come last in
// the table.
void SignInHudMediator::DrawCounter() {
    const int lastBoxDay = SignInAccData.empty() ? 0 : SignInAccData.back().Day;
    View()->DrawCounter(Storage().signInDayNum, lastBoxDay);
}

// Show calls this once itself, so the text does not wait a second for the first tick.
void SignInHudMediator::UpdateTime() {
    SignInHudView* view = View();
    if (view != nullptr && view->_timeText && _gameManager != nullptr)
        view->_timeText->text = DailyCountdown::Until(_gameManager->Now(), 0).Text();
}

void SignInHudMediator::OnGetClick() {
    // A second press while the reward is still flying closes the window instead of paying again.
    if (isAwarding) {
        Close();
        return;
    }
    isAwarding = true;
    GetAwardClick(1);
    LoadResourceController::GetInstance().CloseGuidStep(GuideStep);
}

void SignInHudMediator::OnGetVideoClick() {
    // The advert may answer after the window was closed some other way.
    LoadResourceController::GetInstance().PlayAdvClick(
        [this, open = _open](bool completed) {
            if (completed && *open) GetAwardClick(2);
        },
        AdvertPlacement);
}

void SignInHudMediator::GetAwardClick(int multiple) {
    auto day =
        std::find_if(_days.begin(), _days.end(), [](const auto& slot) { return slot && slot->IsCanSignIn; });
    if (day == _days.end()) return;
    SignInItemView& slot = **day;
    // Clears IsCanSignIn before anything is paid, so another press or an advert's answer finds no
    // day left.
    slot.MarkSigned();

    Config::SignInStorage& storage = Storage();
    LoadResourceController& hub = LoadResourceController::GetInstance();
    {
        // The day's reward and the sign-in that paid it reach the disk together.
        Engine::PrefsCommitScope commit;
        Config::l_AwardConfig award;
        award.AwardCode = slot.Data.AwardCode;
        award.AwardCount = multiple * slot.Data.AwardCount;
        hub.OnGetAward(award);
        storage.signInDayNum += 1;
        storage.signInDay = _gameManager->LoadToday();
        // The count is already raised here, so a box opens in the very sign-in that reaches its
        // Day. SignInLengData holds the days opened in this cycle, and the break limits a sign-in
        // to one box.
        for (size_t i = 0; i < _boxes.size() && i < SignInAccData.size(); ++i) {
            if (!_boxes[i]) continue;
            const l_SignInConfig& row = SignInAccData[i];
            _boxes[i]->Draw(row, storage.signInDayNum);
            const auto& opened = storage.SignInLengData;
            if (storage.signInDayNum == row.Day &&
                std::find(opened.begin(), opened.end(), row.Day) == opened.end()) {
                OpenBox(*_boxes[i]);
                break;
            }
        }
        DrawCounter();
        // Comes after the boxes and the counter have seen the 30: from 29 the count goes to 30, a
        // box of Day 30 opens, the counter shows 30, and only then is 0 stored. The week restarts
        // with it: the 30th sign-in was day 29 % 7 + 1 = 2, the next one is day 1.
        if (storage.signInDayNum >= CycleLength) {
            storage.signInDayNum = 0;
            storage.SignInLengData.clear();
        }
        _gameManager->Model->SetChanged();
        _gameManager->Model->Save();
    }

    SignInHudView& view = *View();
    const l_SignInConfig* todayRow = view.today < static_cast<int>(SignInData.size())
                                         ? &SignInData[static_cast<size_t>(view.today)]
                                         : nullptr;
    if (todayRow == nullptr || !IsFlownCurrency(todayRow->AwardCode) || !view._itemContainer) {
        Close();
        return;
    }
    // Set before the flight starts, so that its end finds the callback in place. The flag covers a
    // window that was closed in the meantime.
    view.pendingClose = [this, open = _open] {
        if (*open) Close();
    };
    LoadResourceController::ShoujiTween(
        todayRow->AwardCode, view._itemContainer->GetChild(view.today).position(), todayRow->AwardCount);
}

// Called inside the commit scope of GetAwardClick, so the Save here belongs to the same commit as
// the day's reward. The box's day is recorded before its awards are paid, all of the group in one
// call.
void SignInHudMediator::OpenBox(SignInBoxView& box) {
    Config::SignInStorage& storage = Storage();
    if (std::find(storage.SignInLengData.begin(), storage.SignInLengData.end(), box.Data.Day) ==
        storage.SignInLengData.end())
        storage.SignInLengData.push_back(box.Data.Day);
    _gameManager->Model->Save();
    box.Draw(box.Data, box.Yetday);
    std::vector<Config::l_AwardConfig> awards;
    for (const Config::l_AwardConfig* award : Config::l_AwardConfig::FindGroup(box.Data.AwardGroup))
        awards.push_back(*award);
    LoadResourceController::GetInstance().OnGetAward(awards);
}

void SignInHudMediator::OnCloseClick() {
    Close();
}

// Saves and refreshes the top bar before the window goes. Clearing isAwarding lets the first press
// of the next showing pay rather than close.
void SignInHudMediator::Close() {
    if (_gameManager != nullptr && _gameManager->Model) {
        _gameManager->Model->SetChanged();
        _gameManager->Model->Save();
        Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_DateMesage,
                                                       _gameManager->Model.get());
    }
    isAwarding = false;
    if (_hudManager != nullptr) _hudManager->HideAdditional(*this);
}

// Lowering the open flag turns an advert answer that is still due into a no-op; unsubscribing
// stops ticks and level changes from reaching a hidden window.
void SignInHudMediator::Hide() {
    *_open = false;
    Events::EventManager::Instance().offEvent(ConstConfig::Event_UiPanelState, this);
    Subscribe(false);
    if (_gameManager != nullptr) _gameManager->LEVEL_CHANGED -= {this, &SignInHudMediator::RefreshBar};
    _days.clear();
    _boxes.clear();
}

} // namespace Game::UI::Hud
