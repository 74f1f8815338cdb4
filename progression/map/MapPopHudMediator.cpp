/*
 * Runs the card of one hotel, from which the player collects its stored income, buys income
 * boosters, resets it for the next prestige stage or travels to it. Show looks up the table rows,
 * connects the controls and fills the view; Hide undoes the connections and puts the booster cards
 * back. The hotel comes from the static LoadResourceController::OpeningHotel, which Hide sets back
 * to the model's current hotel. Flags keep the slow actions single: isIncome covers a booster
 * purchase, _reset and _leaving cover the reset and the travel.
 */
#include "progression/map/MapPopHudMediator.h"

#include <algorithm>

#include "data/config/ConstConfig.h"
#include "data/config/GameUIConfig.h"
#include "data/model/GameModel.h"
#include "data/model/MapStorage.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "framework/core/IGameFlow.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/PanelStateListener.h"
#include "framework/ui/WidgetBinding.h"
#include "services/LoadResourceController.h"
#include "services/hud/AffirmHudMediator.h"

namespace Game::UI::Hud {

using Game::Config::AwardType;
using Game::Config::ConstConfig;

namespace {
Engine::RectTransform* RectOf(const MapPopIncomeItemView& card) {
    return card.gameObject().GetComponent<Engine::RectTransform>().Get();
}
} // namespace

// The static decides which hotel the card is for; mapIndex is only compared with it, and a
// difference is logged without changing anything.
MapPopHudMediator::MapPopHudMediator(int mapIndex) : OpeningHotel(LoadResourceController::OpeningHotel) {
    if (OpeningHotel != mapIndex)
        Engine::Log::Warning("hotel card: opened for hotel " + std::to_string(mapIndex) + " while hotel " +
                             std::to_string(OpeningHotel) + " is being opened");
}

Injection::InjectFieldList MapPopHudMediator::InjectFields() const {
    return Injection::Inject<&MapPopHudMediator::_hudManager, &MapPopHudMediator::_gameManager,
                             &MapPopHudMediator::_gameStateManager, &MapPopHudMediator::_uiConfig>();
}

void MapPopHudMediator::Show() {
    Domain::GameModel& model = *_gameManager->Model;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    // Looked up for the stage the hotel is at now. Null is possible, and the methods that use the
    // row test for it.
    PrestigeData = Config::l_PrestigeConfig::Find(OpeningHotel, model.LoadPrestige(OpeningHotel));
    if (PrestigeData == nullptr)
        Engine::Log::Error("hotel card: no prestige row for hotel " + std::to_string(OpeningHotel) + " stage " +
                           std::to_string(model.LoadPrestige(OpeningHotel)));
    // Holds addresses of table rows, not copies, so the rows have to outlive the card.
    IncomeAdditionData.clear();
    for (const Config::l_IncomeAdditionConfig& row : Config::l_IncomeAdditionConfig::List())
        IncomeAdditionData.push_back(&row);

    // Connected before the refreshes below, so that an income event raised during them reaches
    // OnRefIncomeAddition.
    Connect(true);
    MapPopHudView& view = *View();
    for (const Engine::Ref<MapPopIncomeItemView>& card : {view.Shouruupitem1, view.Shouruupitem2}) {
        if (!card) continue;
        // Records each card's slot before anything moves it. IncomeBuy slides cards between these
        // two positions, and Hide returns the cards to them.
        if (Engine::RectTransform* rect = RectOf(*card))
            (card == view.Shouruupitem1 ? item1 : item2) = rect->anchoredPosition;
        card->ON_CLICK += {this, &MapPopHudMediator::OnIncomeItemBackClick};
    }
    // Without its stage's row the card cannot reset: the controls stay hidden.
    const bool canReset = PrestigeData != nullptr && hub.IsHasGuid(PrestigeGuideStep) &&
                          model.LoadPrestige(OpeningHotel) <= LastResetStage;
    if (view.WangGroup) view.WangGroup->SetActive(canReset);

    // Set before the refreshes because OnRefIncomeAddition reads it to decide whether the income
    // can be collected.
    IsHotel = model.Hotel() == OpeningHotel;
    OnModelChanged();
    // RefIncomeAddition dereferences mapData, so this has to come first.
    mapData = &model.MapStorageData();
    RefIncomeAddition();
    OnRefView();
    // The hotel being played has nothing to collect from its card, so both buttons end up off
    // whatever the refresh set.
    if (IsHotel) {
        if (view.AdsButon) view.AdsButon->interactable = false;
        if (view.BuyButon) view.BuyButon->interactable = false;
    }
}

// Switches everything in one place, so a control added here is released by Hide too. The booster
// cards' ON_CLICK handlers are the exception: Show and Hide handle those themselves.
void MapPopHudMediator::Connect(bool on) {
    MapPopHudView* view = View();
    if (view == nullptr) return;
    Events::EventManager& bus = Events::EventManager::Instance();
    if (on) {
        bus.onEvent(ConstConfig::Event_UiPanelState, this, [this](const std::any&) { ListenPanelSatte(); });
        bus.onEvent(ConstConfig::Event_IncomeAddition, this, [this](const std::any& payload) {
            if (const int* stored = std::any_cast<int>(&payload)) OnRefIncomeAddition(*stored);
        });
    } else {
        bus.offEvent(ConstConfig::Event_UiPanelState, this);
        bus.offEvent(ConstConfig::Event_IncomeAddition, this);
    }
    BindClick(view->WangButon, on, this, &MapPopHudMediator::OnWangClick);
    BindClick(view->AdsButon, on, this, &MapPopHudMediator::OnVideoClick);
    BindClick(view->BuyButon, on, this, &MapPopHudMediator::OnBuyClick);
    BindClick(view->JoinButton, on, this, &MapPopHudMediator::OnJoinClick);
    BindClick(view->CloseButon, on, this, &MapPopHudMediator::OnCloseClick);
    BindClick(view->Btnupjoin, on, this, &MapPopHudMediator::Click_UpJoin);
    BindClick(view->Btnupclose, on, this, &MapPopHudMediator::Click_UpClose);
    BindClick(view->Btnupwait, on, this, &MapPopHudMediator::Click_UpClose);
}

// Rebuilds the queue of boosters not yet bought, in table order, and deals one to each card. With
// rows 1 to 4 and row 2 bought, the cards show 1 and 3 and row 4 stays queued.
void MapPopHudMediator::RefIncomeAddition() {
    NowIncomeAdditionConfig.clear();
    const std::vector<int>& bought = mapData->AdditionList;
    for (const Config::l_IncomeAdditionConfig* row : IncomeAdditionData)
        if (std::find(bought.begin(), bought.end(), row->Id) == bought.end()) NowIncomeAdditionConfig.push_back(row);
    MapPopHudView& view = *View();
    for (const Engine::Ref<MapPopIncomeItemView>& card : {view.Shouruupitem1, view.Shouruupitem2})
        if (card) ShowNextPending(*card);
}

// Takes the front row out of the queue as it is shown, so two cards never offer the same booster.
// With the queue empty the card is hidden.
void MapPopHudMediator::ShowNextPending(MapPopIncomeItemView& card) {
    if (NowIncomeAdditionConfig.empty()) {
        card.gameObject().SetActive(false);
        return;
    }
    card.gameObject().SetActive(true);
    card.RefGameView(*NowIncomeAdditionConfig.front());
    NowIncomeAdditionConfig.erase(NowIncomeAdditionConfig.begin());
}

void MapPopHudMediator::OnRefView() {
    MapPopHudView* view = View();
    if (view == nullptr) return;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    const int lvl = _gameManager->Model->LoadLvl(OpeningHotel);
    const std::vector<Config::HotelConfig>& hotels = _uiConfig->Hotels;
    // Hotel numbers start at 1 and the list at 0, so hotel 3 reads hotels[2]. A number outside the
    // list gives an empty name instead of a read out of bounds.
    const bool named = OpeningHotel >= 1 && OpeningHotel <= static_cast<int>(hotels.size());
    const std::string name = named ? hotels[static_cast<size_t>(OpeningHotel - 1)].Label : std::string();
    if (view->WangButon) view->WangButon->interactable = PrestigeData != nullptr && lvl >= PrestigeData->Level;
    view->RefGameViewClick(PrestigeData, lvl, name, hub.OnGetIncomHour());
    // This is the hub's method, not the one of the same name here, which would deal new boosters
    // to both cards.
    hub.RefIncomeAddition();
}

// The amount must be strictly above CollectAbove, and the played hotel never qualifies. The paid
// button also needs a balance of at least CollectPearls.
void MapPopHudMediator::OnRefIncomeAddition(int stored) {
    MapPopHudView* view = View();
    if (view == nullptr) return;
    view->OnRefIncomeAddition(Utilities::MathUtil::NiceCash(stored));
    const bool collectable = stored > CollectAbove && !IsHotel;
    if (view->AdsButon) view->AdsButon->interactable = collectable;
    if (view->BuyButon) view->BuyButon->interactable = collectable && _gameManager->Model->Pearl() >= CollectPearls;
}

void MapPopHudMediator::OnModelChanged() {
    // Sends the raw pointer, so listeners must cast to that type, and ownership stays with the
    // game manager's handle.
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_DateMesage, _gameManager->Model.get());
}

// Adds the hub's amount to the cash: 1000 in the purse and 250 collected make 1250. Callers turn
// away the played hotel beforehand.
void MapPopHudMediator::Collect() {
    Domain::GameModel& model = *_gameManager->Model;
    const int amount = LoadResourceController::GetInstance().OnGetIncome();
    model.SetCash(model.Cash() + amount); // the card hotel's purse
    model.SetChanged();
    OnModelChanged();
    Engine::Log::Info("hotel card: collected " + std::to_string(amount) + " into hotel " +
                      std::to_string(OpeningHotel));
}

void MapPopHudMediator::OnVideoClick() {
    if (IsHotel) return;
    Collect();
}

// Despite its name, IsMoneyDeficit returns true when the price is covered. The commit scope is
// opened before the payment and lives to the end of the method, so it spans both the payment and
// Collect.
void MapPopHudMediator::OnBuyClick() {
    if (IsHotel) return;
    Engine::PrefsCommitScope commit; // the pearls and the purse reach the disk together
    // Pays the pearls at the press, or shows the shortfall and collects nothing.
    if (!LoadResourceController::GetInstance().IsMoneyDeficit(AwardType::Pearl, CollectPearls)) return;
    Collect();
}

// First half of a booster purchase: checks the balance, then asks for confirmation. isIncome
// blocks further clicks from here on, so every exit that gives up has to clear it.
void MapPopHudMediator::OnIncomeItemBackClick(MapPopIncomeItemView* card) {
    if (isIncome || card == nullptr || card->Config == nullptr) return;
    isIncome = true;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    // The extra true makes this a check only; the price is taken in IncomeBuy, after the player
    // has agreed.
    if (!hub.IsMoneyDeficit(card->Config->NeedCode, card->Config->NeedCount, true)) {
        isIncome = false;
        return;
    }
    auto* dialog = _hudManager->ShowAdditional<AffirmHudMediator<Engine::Ref<MapPopIncomeItemView>>>();
    if (dialog == nullptr) {
        isIncome = false;
        return;
    }
    dialog->SetAffirmData(Engine::Ref<MapPopIncomeItemView>(card),
                          [this](bool affirm, Engine::Ref<MapPopIncomeItemView> item) { IncomeBuy(affirm, item); },
                          false);
}

// Second half of the purchase. It pays, slides the card off to the side, records the booster and
// brings the card back with the next offer. The card and its row are tested again because time has
// passed since the click.
void MapPopHudMediator::IncomeBuy(bool isAffirm, Engine::Ref<MapPopIncomeItemView> card) {
    if (!isAffirm || !card || card->Config == nullptr) {
        isIncome = false;
        return;
    }
    // Pays now (saving the model); a balance spent meanwhile refuses with its toast.
    const Config::l_IncomeAdditionConfig& booster = *card->Config;
    if (!LoadResourceController::GetInstance().IsMoneyDeficit(booster.NeedCode, booster.NeedCount)) {
        isIncome = false;
        return;
    }
    Engine::RectTransform* rect = RectOf(*card);
    const Engine::Vector2 away{static_cast<float>(Engine::Screen::width), rect ? rect->anchoredPosition.y : 0.0f};
    // The id is captured by value because ShowNextPending gives the card another row; the callback
    // must record the booster that was paid for.
    MoveCard(*card, away, [this, card, id = booster.Id] {
        if (!card) return;
        std::vector<int>& bought = mapData->AdditionList;
        // Keeps each id in AdditionList once.
        if (std::find(bought.begin(), bought.end(), id) == bought.end()) {
            bought.push_back(id);
            _gameManager->Model->Save();
            // The hub learns of the booster before OnRefView, which reads the hourly income from
            // it.
            LoadResourceController::GetInstance().OnSetIncomeAddition(*_gameManager);
            OnRefView();
        }
        ShowNextPending(*card);
        Engine::RectTransform* cardRect = RectOf(*card);
        const float height = cardRect != nullptr ? cardRect->sizeDelta.y : 0.0f;
        // The refilled card always returns to the second slot, starting one card height off it.
        // With item2.y at -300 and a height of 120 it starts at -420.
        if (cardRect != nullptr) cardRect->anchoredPosition = item2 - Engine::Vector2(0.0f, height);
        MoveCard(*card, item2, [this] { IsOverClick(); });
        MapPopHudView* view = View();
        if (view == nullptr) return;
        // If the bought card held the first slot, the other one moves up into it. If the other is
        // already there, it stays.
        const Engine::Ref<MapPopIncomeItemView>& other =
            card == view->Shouruupitem1 ? view->Shouruupitem2 : view->Shouruupitem1;
        Engine::RectTransform* otherRect = other ? RectOf(*other) : nullptr;
        if (otherRect != nullptr && otherRect->anchoredPosition != item1) MoveCard(*other, item1, {});
    });
}

// Without a rect there is nothing to animate, so done runs at once and the caller's chain goes on.
// Speed is passed as the duration: a larger value makes the move slower.
void MapPopHudMediator::MoveCard(MapPopIncomeItemView& card, Engine::Vector2 to, std::function<void()> done) const {
    Engine::RectTransform* rect = RectOf(card);
    if (rect == nullptr) {
        if (done) done();
        return;
    }
    Engine::TweenHandle move = Engine::Tweens::DOAnchorPos(*rect, to, Speed);
    if (done) move.OnComplete(std::move(done));
}

// State 1 is the view state that Click_UpClose takes back to 0.
void MapPopHudMediator::OnWangClick() {
    LoadResourceController::GetInstance().CloseGuidStep(PrestigeButtonGuideStep);
    if (MapPopHudView* view = View()) view->RefState(1);
}

void MapPopHudMediator::Click_UpClose() {
    if (MapPopHudView* view = View()) view->RefState(0);
}

// Resets the hotel to its next stage and then loads it. The _reset flag is raised before any work,
// so a second press cannot grant the rewards twice.
void MapPopHudMediator::Click_UpJoin() {
    if (_reset || _leaving || PrestigeData == nullptr) return;
    _reset = true;
    Domain::GameModel& model = *_gameManager->Model;
    // Read before SavePrestige raises the stage, so the log line can name both the old and the new
    // one.
    const int stage = model.LoadPrestige(OpeningHotel);
    {
        // The rewards, the new stage and the cleared upgrades reach the disk in one commit: a run
        // that ends on the way keeps all of them or none.
        Engine::PrefsCommitScope commit;
        const auto group = Config::l_AwardConfig::All([id = PrestigeData->AwardGroup](const Config::l_AwardConfig& a) {
            return a.Group == id;
        });
        std::vector<Config::l_AwardConfig> awards;
        for (const Config::l_AwardConfig* award : group) awards.push_back(*award);
        LoadResourceController::GetInstance().OnGetAward(awards);
        model.SavePrestige(OpeningHotel);
        _gameManager->UpGradesClear(OpeningHotel);
        model.Save();
    }
    Engine::Log::Info("hotel card: hotel " + std::to_string(OpeningHotel) + " reset from stage " +
                      std::to_string(stage) + " to stage " + std::to_string(stage + 1));
    // Called after the scope above has closed, so the reset is committed before the travel begins.
    LoadScene();
}

// Joining the hotel already being played only closes the card. A reset calls LoadScene directly,
// so it reloads even that hotel.
void MapPopHudMediator::OnJoinClick() {
    if (IsHotel) {
        OnCloseClick();
        return;
    }
    LoadScene();
}

void MapPopHudMediator::LoadScene() {
    if (_leaving && !_reset) return;
    _leaving = true;
    const int hotel = OpeningHotel;
    Domain::GameModel& model = *_gameManager->Model;
    // Has to precede ClearAdditional: Hide copies the model's hotel into OpeningHotel, which must
    // then be the destination.
    model.SetHotel(hotel);
    model.Save();
    Engine::Log::Info("hotel card: travel to hotel " + std::to_string(hotel));
    // Kept in a local because ClearAdditional ends this card; no member is read after that call.
    Game::States::IGameFlow* states = _gameStateManager;
    _hudManager->ClearAdditional(); // this card's Hide runs here
    states->SwitchToNewLevelLoading();
}

// A close request during a running view animation is dropped. The card is hidden only when the
// closing animation calls back.
void MapPopHudMediator::OnCloseClick() {
    MapPopHudView* view = View();
    if (view == nullptr || view->istweening) return;
    view->CloseRefState([this] { _hudManager->HideAdditional<MapPopHudMediator>(); });
}

void MapPopHudMediator::ListenPanelSatte() {
    MapPopHudView* view = View();
    if (view != nullptr && PanelStateListener::ClosesOnPanelState(view->panelType)) OnCloseClick();
}

void MapPopHudMediator::Hide() {
    // Restored before OnModelChanged, so listeners to that event already see the current hotel
    // here.
    LoadResourceController::OpeningHotel = _gameManager->Model->Hotel();
    OnModelChanged();
    Connect(false);
    MapPopHudView* view = View();
    if (view == nullptr) return;
    for (const Engine::Ref<MapPopIncomeItemView>& card : {view->Shouruupitem1, view->Shouruupitem2}) {
        if (!card) continue;
        // A slide still running would carry the card away from the slot restored below. Purchases
        // may have swapped the two cards, so each goes back to its own recorded position.
        Engine::Tweens::Kill(*card);
        if (Engine::RectTransform* rect = RectOf(*card))
            rect->anchoredPosition = card == view->Shouruupitem1 ? item1 : item2;
        card->ON_CLICK -= {this, &MapPopHudMediator::OnIncomeItemBackClick};
    }
}

} // namespace Game::UI::Hud
