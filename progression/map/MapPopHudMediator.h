#pragma once

#include <vector>

#include "data/tables/l_PrestigeConfig.h"
#include "data/tables/progression/l_IncomeAdditionConfig.h"
#include "engine/core/Vector2.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "progression/map/MapPopHudView.h"

namespace Game {
class GameManager;
}
namespace Game::Managers {
class HudManager;
}
namespace Game::States {
class IGameFlow;
}
namespace Game::Config {
class GameUIConfig;
struct MapStorage;
} // namespace Game::Config

namespace Game::UI::Hud {

// The card of one unlocked hotel over the world map, opened with its number (the hub's
// OpeningHotel names the same hotel, so the top bar shows that hotel's purse while it is open).
// It travels to the hotel, resets its prestige for the stage's reward, sells income boosters and
// collects the stored income into the hotel's purse (on another hotel's card only).
class MapPopHudMediator : public Game::Core::UI::Mediator<MapPopHudView> {
public:
    static constexpr float Speed = 0.5f;        // seconds of a booster card's move
    static constexpr int CollectPearls = 3;     // the price of collecting with the pearl button
    static constexpr int CollectAbove = 10;     // the store must hold more than this
    static constexpr int PrestigeGuideStep = 29;
    static constexpr int PrestigeButtonGuideStep = 30;
    static constexpr int LastResetStage = 2;    // stages above this one cannot be reset

    explicit MapPopHudMediator(int mapIndex);

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnWangClick();
    void OnVideoClick();
    void OnBuyClick();
    void OnJoinClick();
    void OnCloseClick();
    void Click_UpJoin();
    void Click_UpClose();
    void OnIncomeItemBackClick(MapPopIncomeItemView* card);
    void IncomeBuy(bool isAffirm, Engine::Ref<MapPopIncomeItemView> card);
    void RefIncomeAddition();
    void RefIncomeAddition(MapPopIncomeItemView& card);
    void OnRefView();
    void OnRefIncomeAddition(int stored);
    void OnModelChanged();
    void LoadScene();
    void IsOverClick() { isIncome = false; }
    void ListenPanelSatte();

    int OpeningHotel = 0;
    bool IsHotel = false;
    const Config::l_PrestigeConfig* PrestigeData = nullptr;
    std::vector<const Config::l_IncomeAdditionConfig*> IncomeAdditionData;
    std::vector<const Config::l_IncomeAdditionConfig*> NowIncomeAdditionConfig;
    Config::MapStorage* mapData = nullptr;
    Engine::Vector2 item1, item2; // the booster cards' two slots
    bool isIncome = false;

private:
    void Connect(bool on);
    void Collect();
    void MoveCard(MapPopIncomeItemView& card, Engine::Vector2 to, std::function<void()> done) const;
    void ShowNextPending(MapPopIncomeItemView& card);

    Game::Managers::HudManager* _hudManager = nullptr;
    Game::GameManager* _gameManager = nullptr;
    Game::States::IGameFlow* _gameStateManager = nullptr;
    Game::Config::GameUIConfig* _uiConfig = nullptr;
    bool _reset = false;   // the reset ran: a card resets once
    bool _leaving = false; // travel or reset is under way
};

} // namespace Game::UI::Hud
