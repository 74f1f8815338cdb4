/*
 * Runs the daily tasks window between the stored task list and the view. Show subscribes to
 * clicks, ticks and level changes, then builds one row per task and draws the chest; Hide takes
 * all of it down again. A click on a row or the chest pays the reward, records it in the storage
 * and saves the model, and only then animates and redraws. Claims are kept as task ids in the
 * storage, and both the rows and the chest are drawn from there.
 */
#include "progression/task/ToDayTaskHudMediator.h"

#include <algorithm>
#include <any>
#include <string>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/ToDayTaskStorage.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSerializer.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/WidgetBinding.h"
#include "progression/common/DailyCountdown.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::ConstConfig;
using Config::TaskType;

Injection::InjectFieldList ToDayTaskHudMediator::InjectFields() const {
    return Injection::Inject<&ToDayTaskHudMediator::_hudManager, &ToDayTaskHudMediator::_gameManager,
                             &ToDayTaskHudMediator::_timer>();
}

// Returns the model's own storage, not a copy, so what the claim methods change in it is what the
// model's Save follows. The game manager and its model must both exist.
Config::ToDayTaskStorage& ToDayTaskHudMediator::Storage() const {
    return _gameManager->Model->ToDayTaskStorage();
}

bool ToDayTaskHudMediator::IsClaimed(int id) const {
    const std::vector<int>& received = Storage().receivedTask;
    return std::find(received.begin(), received.end(), id) != received.end();
}

void ToDayTaskHudMediator::Show() {
    // Registered before the model is checked, so a forced close is heard even when the window has
    // nothing to draw.
    Events::EventManager::Instance().onEvent(ConstConfig::Event_UiPanelState, this, [this](const std::any&) {
        if (View() != nullptr && View()->panelType == PanelType::CoerceClose) Close();
    });
    ToDayTaskHudView& view = *View();
    // The template row stays hidden; the player sees only its copies.
    if (view._item) view._item->gameObject().SetActive(false);
    Subscribe(true);
    if (_gameManager == nullptr || !_gameManager->Model) return;
    // Drawn once by hand, since LEVEL_CHANGED calls RefreshBar only for later changes.
    RefreshBar(_gameManager->Model->LoadLvl(0));
    _gameManager->LEVEL_CHANGED += {this, &ToDayTaskHudMediator::RefreshBar};
    // Fills in the countdown now instead of leaving it until the first one-second tick.
    UpdateTime();
    LayOutRows();
    DrawChest();
}

// One method binds and unbinds, so Show and Hide cannot drift apart: a binding added here is also
// removed here. The buttons are bound even without a timer.
void ToDayTaskHudMediator::Subscribe(bool on) {
    ToDayTaskHudView* view = View();
    BindClick(view->_closeButton, on, this, &ToDayTaskHudMediator::OnCloseClick);
    BindClick(view->_chestButton, on, this, &ToDayTaskHudMediator::OnChestClick);
    if (_timer == nullptr) return;
    if (on)
        _timer->ONE_SECOND_TICK() += {this, &ToDayTaskHudMediator::UpdateTime};
    else
        _timer->ONE_SECOND_TICK() -= {this, &ToDayTaskHudMediator::UpdateTime};
}

void ToDayTaskHudMediator::RefreshBar(int level) {
    ToDayTaskHudView* view = View();
    if (view->_dateMesageitem) {
        // The limits are set before the event goes out, so a listener that reads them finds those
        // of the new level.
        view->_dateMesageitem->SetMaxLevels(_gameManager->MaxLevels());
        view->_dateMesageitem->SetMaxProgress(_gameManager->MaxProgress(level));
    }
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_DateMesage, _gameManager->Model.get());
}

void ToDayTaskHudMediator::UpdateTime() {
    ToDayTaskHudView* view = View();
    if (view->_timeText && _gameManager != nullptr)
        view->_timeText->text =
            DailyCountdown::Until(_gameManager->Now(), GameManager::TaskRenewalHour).Text();
}

void ToDayTaskHudMediator::LayOutRows() {
    ToDayTaskHudView& view = *View();
    if (!view._item || !view._container) return;
    // The template is written out once and every row is made from that text, so drawing one row
    // does not alter the next.
    const Engine::Template row = Engine::Template::FromJson(
        Engine::SceneSerializer::WriteObject(view._item->gameObject()), "copy of the task row");
    const std::vector<Config::l_TaskConfig>& tasks = Storage().dayTaskData;
    for (size_t i = 0; i < tasks.size(); ++i) {
        Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(row, view._container.Get());
        Engine::Ref<ToDayTaskItemView> slot = copy ? copy->GetComponent<ToDayTaskItemView>() : nullptr;
        if (!slot) continue;
        slots.push_back(slot);
        slot->Draw(tasks[i], IsClaimed(tasks[i].Id));
        // The copy comes from a template that Show switched off, so it has to be switched on,
        // after Draw has given it its content.
        copy->SetActive(true);
        // The step grows with the index, so the gaps widen down the list: starting from 0, the
        // first four rows wait 0, 0.03, 0.09 and 0.18 seconds.
        delay += RowDelayStep * static_cast<float>(i);
        slot->PlayEntry(delay);
        slot->ON_AWARD_CLICK += {this, &ToDayTaskHudMediator::OnAwardClick};
    }
}

// Redraws the rows in place without repeating their entry. Slot i takes task i, so the stored list
// has to keep its order while the window is open.
void ToDayTaskHudMediator::DrawRows() {
    const std::vector<Config::l_TaskConfig>& tasks = Storage().dayTaskData;
    for (size_t i = 0; i < slots.size() && i < tasks.size(); ++i)
        if (slots[i]) slots[i]->Draw(tasks[i], IsClaimed(tasks[i].Id));
}

// Progress counts claimed tasks, not finished ones: 3 claimed of 5 gives "3/5" and a fill of 0.6.
// An empty list gives a fill of 0 and avoids dividing by zero. A chest already taken is tested
// first, and only the last case leaves the button pressable.
void ToDayTaskHudMediator::DrawChest() {
    ToDayTaskHudView& view = *View();
    const Config::ToDayTaskStorage& storage = Storage();
    const int tasks = static_cast<int>(storage.dayTaskData.size());
    const int claimed = static_cast<int>(storage.receivedTask.size());
    if (view._countText) view._countText->text = std::to_string(claimed) + "/" + std::to_string(tasks);
    if (view._chestAwardText) view._chestAwardText->text = "x" + std::to_string(storage.dayTask.AwardCount);
    if (view._fillImage)
        view._fillImage->SetFillAmount(tasks > 0 ? static_cast<float>(claimed) / static_cast<float>(tasks)
                                                 : 0.0f);
    if (!view._chestButton) return;
    Engine::Text* label = view._chestButtonText.Get();
    // Before the first draw there are no tasks: the chest is not done either.
    if (storage.isGet)
        ToDayTaskItemView::SetFace(*view._chestButton, label, "已领取", ConstConfig::Spr_btn_yet, false);
    else if (tasks == 0 || claimed < tasks)
        ToDayTaskItemView::SetFace(*view._chestButton, label, "未完成", ConstConfig::Spr_btn_yet, false);
    else
        ToDayTaskItemView::SetFace(*view._chestButton, label, "领取", ConstConfig::Spr_btn_go, true);
}

void ToDayTaskHudMediator::OnAwardClick(ToDayTaskItemView* row) {
    // A claimed id is turned away here, so another click on the same row does not pay again.
    if (row == nullptr || IsClaimed(row->Data.Id)) return;
    if (!row->IsDone()) {
        Close(); // go and do it
        return;
    }
    // A copy, because DrawRows below overwrites the row's Data while this method still works from
    // the task.
    const Config::l_TaskConfig task = row->Data;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    {
        // The reward and the claim that paid it reach the disk together.
        Engine::PrefsCommitScope commit;
        Config::l_AwardConfig award;
        award.AwardCode = task.AwardCode;
        award.AwardCount = task.AwardCount;
        hub.OnGetAward(award);
        // The id goes in before Save, so the saved list already holds the claim that was just
        // paid.
        Storage().receivedTask.push_back(task.Id);
        _gameManager->Model->SetChanged();
        _gameManager->Model->Save();
    }
    hub.AwaitToDayTask(TaskType::None);
    LoadResourceController::ShoujiTween(task.AwardCode, row->transform().position(), task.AwardCount);
    // Each claim moves the chest forward, and the last one makes it pressable, so the chest is
    // redrawn along with the rows.
    DrawChest();
    DrawRows();
}

// Pays the day's chest once. The isGet flag is set inside the same commit scope as the reward, so
// both are saved together, and a later click stops at the flag.
void ToDayTaskHudMediator::OnChestClick() {
    Config::ToDayTaskStorage& storage = Storage();
    if (storage.isGet) return;
    ToDayTaskHudView& view = *View();
    {
        Engine::PrefsCommitScope commit;
        storage.isGet = true;
        Config::l_AwardConfig award;
        award.AwardCode = storage.dayTask.AwardCode;
        award.AwardCount = storage.dayTask.AwardCount;
        LoadResourceController::GetInstance().OnGetAward(award);
        _gameManager->Model->SetChanged();
        _gameManager->Model->Save();
    }
    if (view._chestButton)
        ToDayTaskItemView::SetFace(*view._chestButton, view._chestButtonText.Get(), "已领取",
                                   ConstConfig::Spr_btn_yet, false);
    // The reward flies from the chest picture, or from the window itself when the view has none.
    const Engine::Vector3 from =
        view._chestImage ? view._chestImage->transform().position() : view.transform().position();
    LoadResourceController::ShoujiTween(storage.dayTask.AwardCode, from, storage.dayTask.AwardCount);
    if (view._bar) {
        GameManager* manager = _gameManager;
        // Left for the bar to run when the fly-in ends, so the refresh event waits for the
        // animation. It captures the manager and not this mediator, so it does not need the
        // mediator to be alive by then.
        view._bar->pending = [manager] {
            manager->Model->SetChanged();
            manager->Model->Save();
            Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_DateMesage,
                                                           manager->Model.get());
        };
    }
    DrawChest();
}

void ToDayTaskHudMediator::OnCloseClick() {
    Close();
}

void ToDayTaskHudMediator::Close() {
    ToDayTaskHudView* view = View();
    if (view == nullptr || view->isTwenIng) return; // no close while the window animates
    // The window is hidden only when the closing animation ends, so a caller must not expect it to
    // be gone when Close returns.
    view->TweenOffClick([hud = _hudManager, this] {
        if (hud != nullptr) hud->HideAdditional(*this);
    });
}

// Undoes Show, including one that stopped early for want of a model. Rows lose their click handler
// before they are destroyed.
void ToDayTaskHudMediator::Hide() {
    Events::EventManager::Instance().offEvent(ConstConfig::Event_UiPanelState, this);
    Subscribe(false);
    if (_gameManager != nullptr) _gameManager->LEVEL_CHANGED -= {this, &ToDayTaskHudMediator::RefreshBar};
    for (const Engine::Ref<ToDayTaskItemView>& slot : slots) {
        if (!slot) continue;
        slot->ON_AWARD_CLICK -= {this, &ToDayTaskHudMediator::OnAwardClick};
        Engine::SceneObject::Destroy(slot->gameObject());
    }
    // Emptied so that the next Show fills the list from index 0 and DrawRows again pairs slots
    // with tasks.
    slots.clear();
}

} // namespace Game::UI::Hud
