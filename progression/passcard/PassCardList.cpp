/*
 * Owns the window's level rows and carries out claims and level purchases on the record. Build
 * must run first, since it stores the view, track and click handler that the other methods use;
 * Clear takes the rows down again. The rows run from the last level down to the first, with one
 * marker object placed among them at the player's level. Claims and purchases change the model and
 * save it first, then redraw and notify. A purchase also holds `_buyingLevel` until its animation
 * has ended.
 */
#include "progression/passcard/PassCardList.h"

#include <algorithm>
#include <any>
#include <string>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/PassCardStorage.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventManager.h"
#include "services/LoadResourceController.h"
#include "services/hud/ComAwardHudMediator.h"

namespace Game::UI::Hud {

using Game::Config::AwardType;
using Game::Config::ConstConfig;

namespace {

bool IsFlownCurrency(AwardType type) {
    return type == AwardType::Cash || type == AwardType::Pearl || type == AwardType::FamePlate;
}

// The start point of a reward's flight: the middle of the item's rectangle, so that its pivot does
// not matter, or the plain position where there is no rectangle.
Engine::Vector3 ScreenPointOf(const Engine::Component& item) {
    if (auto rect = item.gameObject().GetComponent<Engine::RectTransform>()) {
        const Engine::Vector2 centre = rect->WorldRect().center();
        return {centre.x, centre.y, 0.0f};
    }
    return item.transform().position();
}

// Removal has to be given the same handler that was added, which is why Build keeps it in
// `_onItemClick` for Clear.
void SubscribeItems(PassCardItemView& row, const PassCardList::ItemClick& onItemClick, bool on) {
    for (const Engine::Ref<PassCardItemItemView>& item : {row._itemView1, row._itemView2}) {
        if (!item) continue;
        if (on)
            item->ON_ITEM_CLICK += onItemClick;
        else
            item->ON_ITEM_CLICK -= onItemClick;
    }
}

} // namespace

void PassCardList::Build(PassCardWindowView& view, const PassCardTrack& track,
                         const Game::Config::PassCardStorage& card, const ItemClick& onItemClick) {
    _view = &view;
    _track = &track;
    _onItemClick = onItemClick;
    if (view._cardItem) view._cardItem->gameObject().SetActive(false);
    if (view._progressLock) view._progressLock->SetActive(false);
    if (!view._cardItem || !view._content) return;

    // The current level's price is taken once for the whole list, and each row keeps it for its
    // later redraws.
    const int maxBar = track.PriceAt(card.lvl);
    const int lvl = track.ShownLevel(card.lvl);
    // Counting down puts the highest level first in `_slots`: with 5 levels the indices run 4, 3,
    // 2, 1, 0. RefreshHighAbove depends on this order.
    for (int i = track.Count() - 1; i >= 0; --i) {
        Engine::Ref<PassCardItemView> row = Engine::Instantiate(view._cardItem, &view._content->transform());
        if (!row) continue;
        SubscribeItems(*row, _onItemClick, true);
        _slots.push_back(row);
        row->gameObject().SetActive(true);
        row->RefGameViewClick(track.Levels()[static_cast<std::size_t>(i)], card, maxBar, track);
        // Indices start at 0, so index `lvl` is the first level not yet reached. At shown level 2
        // of 5 the marker goes right below index 2, between levels 3 and 2. At shown level 5 no
        // index matches, and the marker stays hidden.
        if (i == lvl) PlaceMarker(row->transform().GetSiblingIndex() + 1, true);
    }
}

void PassCardList::Clear() {
    // The tweens go first, as their callbacks use this list and its rows.
    _scroll.Kill();
    _levelUp.Kill();
    // A stopped level-up no longer reaches the callback that lowers this flag, and a flag left up
    // would block purchases after the window opens again.
    _buyingLevel = false;
    for (const Engine::Ref<PassCardItemView>& row : _slots) {
        if (!row) continue;
        SubscribeItems(*row, _onItemClick, false);
        // Out of the list at once: a window opened again this frame counts only its new rows.
        row->gameObject().SetActive(false);
        row->transform().SetParent(nullptr);
        Engine::SceneObject::Destroy(row->gameObject());
    }
    _slots.clear();
    if (_view != nullptr && _view->_progressLock && _view->_content) {
        Engine::GameObject& marker = *_view->_progressLock;
        // The marker belongs to the view and is used again, so it is moved out of the content
        // instead of being destroyed. MarkerIndex then answers -1 until the next placement.
        marker.transform().SetParent(_view->_content->transform().parent(), false);
        marker.transform().SetLocalScale(Engine::Vector3::one());
        marker.SetActive(false);
    }
}

int PassCardList::MarkerIndex() const {
    if (_view == nullptr || !_view->_progressLock || !_view->_content) return -1;
    const Engine::Transform& marker = _view->_progressLock->transform();
    // A marker parked outside the content has a sibling index too, but one that says nothing about
    // the rows.
    if (marker.parent().Get() != &_view->_content->transform()) return -1;
    return marker.GetSiblingIndex();
}

void PassCardList::PlaceMarker(int siblingIndex, bool shown) {
    if (_view == nullptr || !_view->_progressLock || !_view->_content) return;
    Engine::Transform& marker = _view->_progressLock->transform();
    marker.SetParent(&_view->_content->transform(), false);
    marker.SetSiblingIndex(siblingIndex);
    marker.SetLocalScale(Engine::Vector3::one());
    _view->_progressLock->SetActive(shown);
}

void PassCardList::RefTargetPos_power(int lvl) {
    if (_view == nullptr || _track == nullptr || !_view->_content || !_view->_cardItem) return;
    const auto row = _view->_cardItem->gameObject().GetComponent<Engine::RectTransform>();
    const Engine::Transform* parent = _view->_content->transform().parent().Get();
    const auto frame = parent != nullptr ? parent->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
    const float h = row ? row->rect().height : 0.0f;
    const float H = frame ? frame->rect().height : 0.0f;
    // Brings the boundary between reached and unreached levels to the middle of the frame. With 50
    // levels, shown level 10, rows 100 high and a frame of 800, this gives 100 * 40 - 400 = 3600.
    // Near the last level the result turns negative: shown level 48 gives -200.
    const float y = h * static_cast<float>(_track->Count() - _track->ShownLevel(lvl)) - H * 0.5f;
    Engine::RectTransform& content = *_view->_content;
    _scroll.Kill();
    _scroll = Engine::Tweens::DOAnchorPos(content, {content.anchoredPosition.x, y}, ScrollSeconds);
}

void PassCardList::Refresh(const Game::Config::PassCardStorage& card) {
    for (const Engine::Ref<PassCardItemView>& row : _slots)
        if (row) row->RefGameViewClick(card);
}

void PassCardList::UnLock(const Game::Config::PassCardStorage& card) {
    for (const Engine::Ref<PassCardItemView>& row : _slots)
        if (row) row->UnLockClick(card);
}

bool PassCardList::Claim(PassCardItemItemView& item, Domain::GameModel& model) {
    Game::Config::PassCardStorage& card = model.PassCardStorage();
    // Both tests are needed: the first asks what the item last drew, the second asks the record
    // itself, which may have changed since that draw.
    if (!item.CanClaim() || !PassCardTrack::Reward(item.Config, card, item.IsHigh).claimable()) return false;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    const Game::Config::l_AwardConfig award = item.AwardConfig;
    {
        // The reward and the claim that paid it reach the disk together.
        Engine::PrefsCommitScope commit;
        hub.OnGetAward(award);
        (item.IsHigh ? card.highCards : card.freeCards).push_back(item.Config.Id);
        model.SetChanged();
        model.Save();
    }
    // The skin was already granted above, so the window is opened in its show-only mode.
    if (award.AwardCode == AwardType::Skin)
        hub.OpenWindow<ComAwardHudMediator>(std::vector<Game::Config::l_AwardConfig>{award}, ComAwardMode::ShowOnly);
    Domain::GameModel* saved = &model;
    // The follow-up is in place before the flight starts, so it is there however soon the flight
    // ends. It captures the model and not the item.
    item.actions = [saved] {
        saved->Save();
        Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_DateMesage, saved);
    };
    if (IsFlownCurrency(award.AwardCode))
        LoadResourceController::ShoujiTween(award.AwardCode, ScreenPointOf(item), award.AwardCount);
    // The claimed Id is in the record by now, so this redraw shows the reward as taken and makes
    // CanClaim false.
    item.Refresh(card);
    hub.RefActionBtn_PassCard();
    return true;
}

void PassCardList::RefreshHighAbove(const PassCardItemItemView& item, const Game::Config::PassCardStorage& card) {
    // The search starts at 1 because the top row has no row above it. Only high items are
    // compared, so a free item changes nothing.
    for (std::size_t at = 1; at < _slots.size(); ++at) {
        if (!_slots[at] || _slots[at]->_itemView2.Get() != &item) continue;
        if (_slots[at - 1]) _slots[at - 1]->UnLockClick(card);
        return;
    }
}

bool PassCardList::CanBuyLevel(const Game::Config::PassCardStorage& card) const {
    // The pearl balance is not part of this answer; the caller checks it separately.
    return _track != nullptr && _view != nullptr && !_buyingLevel && _track->CanLevelUp(card.lvl);
}

// The caller must have checked CanBuyLevel and the balance, as only the pointers are tested here.
// Payment and new level are saved in one commit scope, then the listeners are told, and the rows
// follow when the animation ends.
void PassCardList::BuyLevel(Domain::GameModel& model) {
    if (_track == nullptr || _view == nullptr) return;
    _buyingLevel = true;
    Game::Config::PassCardStorage& card = model.PassCardStorage();
    {
        Engine::PrefsCommitScope commit;
        model.SetPearl(model.Pearl() - LevelUpPearls);
        // The cap keeps the level within the track: with 50 levels, 49 becomes 50, and 50 would
        // stay 50.
        card.lvl = std::min(_track->ShownLevel(card.lvl) + 1, _track->Count());
        // Points gathered toward the old next level are dropped, so the new level starts from
        // zero.
        card.guangNow = 0;
        model.SetChanged();
        model.Save();
    }
    Events::EventManager& bus = Events::EventManager::Instance();
    bus.dispacthEvent(ConstConfig::Event_DateMesage, &model);
    // This goes out after the record has changed, because PassCardButtonitem takes only the fill
    // from the event and reads the level from the model.
    bus.dispacthEvent(ConstConfig::Event_PassCardStatus, PassCardTrack::Fill(card.guangNow, _track->PriceAt(card.lvl)));
    LoadResourceController::GetInstance().RefActionBtn_PassCard();
    _view->RefGameViewLv(*_track, card);
    const Game::Config::PassCardStorage* record = &card;
    PlayLevelUp(card, [this, record] {
        _buyingLevel = false;
        _view->RefGameViewLv(*_track, *record);
        LoadResourceController::GetInstance().OnCommonHintClick("解锁成功!");
    });
}

void PassCardList::PlayLevelUp(const Game::Config::PassCardStorage& card, std::function<void()> onDone) {
    // The purchase has not moved the marker, so this is still its place for the old level, and the
    // row just above it is the level being reached.
    const int k = MarkerIndex();
    const Game::Config::PassCardStorage* record = &card;
    auto finish = [this, k, record, onDone = std::move(onDone)] {
        // The marker climbs over the reached row: from 3 it goes to 2. From 1 it goes to 0 and is
        // hidden, because no row is left above it.
        if (k >= 1) PlaceMarker(k - 1, k > 1);
        // The rows are redrawn before `onDone`, so they already show the new level when the
        // success hint appears.
        Refresh(*record);
        if (onDone) onDone();
        if (k > 2) RefTargetPos_power(record->lvl);
    };
    Engine::Ref<PassCardItemView> reached;
    if (k >= 1) {
        // An index of at least 1 also proves that view, marker and content exist, since
        // MarkerIndex returns -1 without them.
        if (k <= 1) _view->_progressLock->SetActive(false);
        reached = _view->_content->transform().GetChild(k - 1).gameObject().GetComponent<PassCardItemView>();
    }
    Engine::Ref<Engine::Slider> slider = reached && reached->_lvView ? reached->_lvView->_slider : nullptr;
    _levelUp.Kill();
    if (!slider) {
        // No row to fill (the marker stood outside the list): the level is drawn at once.
        _levelUp = Engine::Tweens::DelayedCall(LevelUpSeconds, std::move(finish));
        return;
    }
    // The fill starts from the slider's present value, so a partly filled strip runs on from
    // there. Both callbacks test the reference in case the slider is gone.
    _levelUp = Engine::Tweens::To<float>([slider] { return slider ? slider->value() : 1.0f; },
                                         [slider](const float& value) {
                                             if (slider) slider->SetValueWithoutNotify(value);
                                         },
                                         1.0f, LevelUpSeconds, Engine::Tweens::TargetOf(*slider));
    _levelUp.OnComplete(std::move(finish));
}

} // namespace Game::UI::Hud
