/*
 * Builds the world the hub tests run in and takes it down again. The constructor opens the
 * preferences, resets the hub and the tables, and assembles a game view whose one window is the
 * toast. StartLevel then creates a game manager, lends it to the hub and initializes the hub on
 * it; EndLevel takes it back, and a test may repeat the pair to play another level. Because the
 * hub and the tables are shared by the whole process, they are reset both before and after each
 * test. Bus events are kept by name, but only for names passed to Listen.
 */
#include "tests/services/HubFixture.h"

#include "data/config/ConstConfig.h"
#include "data/config/GameUIConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_AreaConfig.h"
#include "data/tables/l_PrestigeConfig.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "data/tables/progression/l_ADLevelProConfig.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "data/tables/progression/l_FundLevelConfig.h"
#include "data/tables/progression/l_IncomeAdditionConfig.h"
#include "data/tables/progression/l_PassCardConfig.h"
#include "data/tables/progression/l_PersonPifuConfig.h"
#include "data/tables/progression/l_PersonPowerConfig.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "data/tables/progression/l_SurveyConfig.h"
#include "data/tables/progression/l_TaskConfig.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/core/EventManager.h"

namespace Game::Testing {

HubFixture::HubFixture() {
    Engine::PlayerPrefs::Open(dataFolder.path());
    // The lambda reads the account at each call, so a test can change the member and be seen as
    // another player. It captures this fixture, which is why the destructor has to replace it.
    Domain::GameModel::SetLoginAccountSource([this] { return std::optional<std::string>(account); });
    LoadResourceController::ResetForTests();
    ClearTables();
    Engine::UiComponents::Register();

    Engine::Ref<Engine::GameObject> root = Engine::GameObject::Create("Game");
    gameView = root->AddComponent<UI::GameView>();

    Engine::Ref<Engine::GameObject> window = Engine::GameObject::Create("CommonHintHub");
    window->SetActive(false);
    toast = window->AddComponent<UI::Hud::CommonHintHubView>();
    Engine::Ref<Engine::GameObject> container = Engine::GameObject::Create("Container");
    container->transform().SetParent(&window->transform());
    Engine::Ref<Engine::GameObject> item = Engine::GameObject::Create("Item");
    item->transform().SetParent(&container->transform());
    Engine::Ref<Engine::GameObject> label = Engine::GameObject::Create("Label");
    label->transform().SetParent(&item->transform());
    label->AddComponent<Engine::Text>();
    // The item under the container is the template for toast lines. ToastLines relies on this link
    // to tell it from a real line.
    toast->_container = &container->transform();
    toast->_Item = item;
    // Replaces the whole list, so the toast is the one window present until a test adds another.
    gameView->Huds = {toast};
    // The game view copied its switches into the hub as it woke; the tests start from all off.
    LoadResourceController::ResetForTests();

    // The shipped hotel list, as the game's first state installs it.
    context.Install(injector, hudManager, *gameView, Config::GameUIConfig::Load());
    context.ApplyInstall();
}

HubFixture::~HubFixture() {
    // The handlers capture this fixture, so they must leave the bus before it is destroyed.
    for (const std::string& name : listened)
        Events::EventManager::Instance().offEvent(name, this);
    // Windows close before the level goes, as they do when play ends: a window still open (the
    // world map) reads the level's game manager as it hides.
    hudManager.ClearAdditional();
    hudManager.HideSingle();
    // Does nothing if the test has already ended its level.
    EndLevel();
    LoadResourceController::ResetForTests();
    ClearTables();
    Domain::GameModel::SetLoginAccountSource({});
    Engine::PlayerPrefs::Close();
}

// Every table a hub test may fill has to be listed here, otherwise its rows leak into the next
// test.
void HubFixture::ClearTables() {
    Config::l_AreaConfig::Clear();
    Config::l_PrestigeConfig::Clear();
    Config::l_RoomConfig::Clear();
    Config::l_RoomLvlConfig::Clear();
    Config::l_ADLevelProConfig::Clear();
    Config::l_AwardConfig::Clear();
    Config::l_FundLevelConfig::Clear();
    Config::l_IncomeAdditionConfig::Clear();
    Config::l_PassCardConfig::Clear();
    Config::l_PersonPifuConfig::Clear();
    Config::l_PersonPowerConfig::Clear();
    Config::l_ShopConfig::Clear();
    Config::l_SurveyConfig::Clear();
    Config::l_TaskConfig::Clear();
}

// In the first three rows DurationTime and RefreshTime are plain numbers, while the PassCard row
// holds dates in the same two columns. Those dates are the parameters, so a test can move the
// season's end without touching the offers.
void HubFixture::LoadOfferRows(const std::string& seasonEnd, const std::string& seasonRefresh) {
    LoadRows<Config::l_ShopConfig>({
        {{"Id", "1"},
         {"ShopCode", "HighGift"},
         {"IsShow", "1"},
         {"Price", "99"},
         {"PriceRatio", "0.8"},
         {"DurationTime", "24"},
         {"RefreshTime", "48"}},
        {{"Id", "2"},
         {"ShopCode", "SurpriseGift"},
         {"IsShow", "1"},
         {"Price", "30"},
         {"PriceRatio", "0.6"},
         {"DurationTime", "12"},
         {"RefreshTime", "24"},
         {"IsOpenActivity", "1"}},
        {{"Id", "3"},
         {"ShopCode", "ExchangeCash"},
         {"IsShow", "1"},
         {"Price", "5"},
         {"PriceRatio", "0.8"},
         {"DurationTime", "6"},
         {"RefreshTime", "24"},
         {"IsOpenActivity", "1"}},
        {{"Id", "4"},
         {"ShopCode", "PassCard"},
         {"IsShow", "1"},
         {"DurationTime", seasonEnd},
         {"RefreshTime", seasonRefresh}},
    });
}

// A running level has to be ended first: assigning over the old manager would destroy it without
// Dispose and while the hub still points at it. The hooks are moved into the manager and serve one
// level.
void HubFixture::StartLevel(GameManagerHooks hooks) {
    LoadResourceController& hub = Hub();
    hub.RefNewScene();
    manager = std::make_unique<GameManager>(config, std::move(hooks));
    // Windows are injected from the root context, which holds the level's manager while it plays.
    context.Install(*manager, config);
    context.ApplyInstall();
    manager->Enable();
    // The hub borrows these as plain pointers and owns none of them. They are set before
    // Initialize so that it already works on the new level.
    hub.mGameManager = manager.get();
    hub.mHudManager = &hudManager;
    hub.mGameView = gameView.Get();
    hub.Initialize();
    hub.OnSetIncomeAddition(*manager);
}

void HubFixture::EndLevel() {
    if (!manager) return;
    // The hub must let go before the manager is destroyed. The comparison leaves the pointer alone
    // if a test has given the hub another manager.
    if (Hub().mGameManager == manager.get()) Hub().mGameManager = nullptr;
    manager->Dispose();
    manager.reset();
}

// Lines come in child order. A line without a text component is skipped, not returned as an empty
// string.
std::vector<std::string> HubFixture::ToastLines() const {
    std::vector<std::string> lines;
    Engine::Transform& container = *toast->_container;
    for (int i = 0; i < container.childCount(); ++i) {
        Engine::GameObject& line = container.GetChild(i).gameObject();
        // The template shares the container with the real lines, and finished lines may remain
        // there inactive; neither counts as rising.
        if (&line == toast->_Item.Get() || !line.activeSelf()) continue;
        if (auto text = line.GetComponentInChildren<Engine::Text>(true)) lines.push_back(text->text);
    }
    return lines;
}

void HubFixture::Listen(const std::string& name) {
    // Remembered so that the destructor can unsubscribe. Raised gives an empty list for a name
    // that was never listened to, not an error, so a forgotten call here looks like an event that
    // never came.
    listened.push_back(name);
    Events::EventManager::Instance().onEvent(
        name, this, [this, name](const std::any& data) { raised[name].push_back(data); });
}

std::vector<Config::HudButtonMode> HubFixture::Buttons(Config::ButtonType type) {
    std::vector<Config::HudButtonMode> modes;
    // The pointer form of any_cast gives null for another payload type, so such events are skipped
    // without throwing. The event has to be listened to first, or the result is always empty.
    for (const std::any& data : raised[std::string(Config::ConstConfig::Event_BtnHudButton)])
        if (const auto* mode = std::any_cast<Config::HudButtonMode>(&data); mode && mode->type == type)
            modes.push_back(*mode);
    return modes;
}

} // namespace Game::Testing
