/*
 * Builds the table of windows that the window tests walk through, pairing each name with a
 * function that opens that window in a running hotel game. The openers go through the game's
 * LoadResourceController, with arguments made up here or taken from the config tables and the
 * running level, and hand back the mediator together with its view object. An opener with nothing
 * to open returns an empty OpenedWindow, which tests as false. Openers act on the game at the
 * moment they are called, so the launch has to be in play by then. IsOpen later tells whether a
 * returned mediator is still on the HUD manager's list.
 */
#include "tests/window/WindowCatalogue.h"

#include <string>
#include <vector>

#include "data/config/AdsType.h"
#include "data/tables/progression/l_FundLevelConfig.h"
#include "data/tables/progression/l_GrowthFundConfig.h"
#include "data/tables/progression/l_SurveyConfig.h"
#include "data/model/GameModel.h"
#include "flow/GameManager.h"
#include "flow/GameStartBehaviour.h"
#include "framework/ui/HudManager.h"
#include "places/area/AreaController.h"
#include "platform/developer/DeveloperHudMediator.h"
#include "progression/activity/ActivityHudMediator.h"
#include "progression/activity/CashActiveHudMediator.h"
#include "progression/activity/NotEnoughCashHudMediator.h"
#include "progression/activity/SpecialOfferHudMediator.h"
#include "progression/knapsack/KnapsackHudMediator.h"
#include "progression/levelprogress/AdsVerLevelProgressHudMediator.h"
#include "progression/levelprogress/LevelProgressHudMediator.h"
#include "progression/levelprogress/LevelProgressPopMediator.h"
#include "progression/map/HotelsHudMediator.h"
#include "progression/map/MapHudMediator.h"
#include "progression/map/MapPopHudMediator.h"
#include "progression/passcard/AdsVerPassCardHudMediator.h"
#include "progression/passcard/PassCardHudMediator.h"
#include "progression/person/PersonHudMediator.h"
#include "progression/shop/ShoppingHudMediator.h"
#include "progression/signin/SignInHudMediator.h"
#include "progression/survey/SurveyHudMediator.h"
#include "progression/task/ToDayTaskHudMediator.h"
#include "services/LoadResourceController.h"
#include "services/hud/AdsCashPropMediator.h"
#include "services/hud/AffirmHudMediator.h"
#include "services/hud/AreaUpWindowHudMediator.h"
#include "services/hud/ComAwardHudMediator.h"
#include "services/hud/CommonHintHubMediator.h"
#include "services/hud/GamePlayHudMediator.h"
#include "services/hud/HintUpdateHudMediator.h"
#include "services/hud/JumpOverHudMediator.h"
#include "services/hud/LevelUpHudMediator.h"
#include "services/hud/LoadingHudMediator.h"
#include "services/hud/RoomUpgradeHudMediator.h"
#include "services/hud/RunBrotherMediator.h"
#include "services/hud/SettingsHudMediator.h"
#include "services/hud/SplashScreenHudMediator.h"
#include "services/hud/VPopUpAwardHubMediator.h"
#include "services/hud/VipHubMediator.h"
#include "tests/support/GameLaunch.h"

namespace WindowTest {
namespace {

using namespace Game::UI::Hud;
using Game::Config::l_AwardConfig;
using TestSupport::HotelLaunch;

// Fills both fields or neither: a null mediator, or one that has no view, gives an empty result,
// so callers need a single test before using either field. The concrete mediator type is dropped
// here, since the tests need only its address and its view.
template <class TMediator> OpenedWindow Opened(TMediator* mediator) {
    OpenedWindow opened;
    if (mediator == nullptr || mediator->View() == nullptr) return opened;
    opened.mediator = mediator;
    opened.view = Engine::Ref<Engine::GameObject>(mediator->View()->gameObject());
    return opened;
}

// The mediator type appears in no parameter, so each caller has to name it. The arguments are
// forwarded as they came, so a temporary or a moved vector reaches OpenWindow as an rvalue.
template <class TMediator, class... Args> OpenedWindow Open(Args&&... args) {
    return Opened(Game::LoadResourceController::GetInstance().OpenWindow<TMediator>(std::forward<Args>(args)...));
}

// A reward of each currency, as the award windows show them after a purchase.
std::vector<l_AwardConfig> SomeRewards() {
    std::vector<l_AwardConfig> awards(3);
    awards[0].AwardCode = Game::Config::AwardType::Cash;
    awards[0].AwardCount = 500;
    awards[1].AwardCode = Game::Config::AwardType::Pearl;
    awards[1].AwardCount = 20;
    awards[2].AwardCode = Game::Config::AwardType::FamePlate;
    awards[2].AwardCount = 5;
    return awards;
}

// Opens the fund window with the tables' rows for hotel 1, the hotel the launch plays. Tracks
// yields pointers, so the rows are copied into a vector that is moved into the window; null
// entries are left out because each one is dereferenced. With no banner row a default-made config
// stands in, so the window is still asked to open.
OpenedWindow OpenFundPop() {
    std::vector<Game::Config::l_FundLevelConfig> tracks;
    for (const Game::Config::l_FundLevelConfig* track : Game::Config::l_FundLevelConfig::Tracks(1))
        if (track != nullptr) tracks.push_back(*track);
    const Game::Config::l_GrowthFundConfig* banner = Game::Config::l_GrowthFundConfig::ForHotel(1);
    return Open<LevelProgressPopMediator>(banner ? *banner : Game::Config::l_GrowthFundConfig{}, std::move(tracks));
}

// The predicate accepts every row, so any question in the table will do. When the lookup gives
// null the result is an empty OpenedWindow, and the pointer is not dereferenced.
OpenedWindow OpenSurvey() {
    const Game::Config::l_SurveyConfig* question =
        Game::Config::l_SurveyConfig::First([](const Game::Config::l_SurveyConfig&) { return true; });
    return question ? Open<SurveyHudMediator>(*question) : OpenedWindow{};
}

// Calls OpenWindow itself instead of going through Open, because the texts are set on the concrete
// mediator, and Opened gives back only the base type. The callback ignores the answer, so neither
// button buys anything here. A null dialog skips the texts, and Opened turns it into an empty
// result.
OpenedWindow OpenConfirm() {
    auto* dialog = Game::LoadResourceController::GetInstance().OpenWindow<AffirmHudMediator<std::string>>();
    if (dialog != nullptr) dialog->SetAffirmData("", [](bool, std::string) {}, false, "提示", "确定要购买吗?");
    return Opened(dialog);
}

} // namespace

// A test runs the openers one after another on the same launch, so what one opener changes in the
// game is still there for those below it. A new entry's name has to be the view's object name, as
// the tests pick windows and name picture files by it.
const std::vector<WindowCase>& EveryWindow() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays good while a test loops over it. The openers capture nothing and get the launch on
    // each call, so one table serves any number of launches.
    static const std::vector<WindowCase> windows = {
        {"LoadingHud", [](HotelLaunch&) { return Open<LoadingHudMediator>(); }},
        {"SplashScreenHud", [](HotelLaunch&) { return Open<SplashScreenHudMediator>(); }},
        {"AffirmHud", [](HotelLaunch&) { return OpenConfirm(); }},
        {"CommonHintHub", [](HotelLaunch&) { return Open<CommonHintHubMediator>(std::string("购买成功！")); }},
        {"GamePlayHud", [](HotelLaunch&) { return Open<GamePlayHudMediator>(); }},
        {"JumpOverHud", [](HotelLaunch&) { return Open<JumpOverHudMediator>([] {}); }},
        {"ComAwardHud", [](HotelLaunch&) { return Open<ComAwardHudMediator>(SomeRewards(), ComAwardMode::ShowOnly); }},
        {"LevelUpHud",
         [](HotelLaunch& launch) {
             // The level has to be saved before the window opens. Nothing here sets it back
             // afterwards.
             launch.Manager().Model->SaveLvl(2); // the window shows the rewards of a level reached
             return Open<LevelUpHudMediator>();
         }},
        {"SettingsHud", [](HotelLaunch&) { return Open<SettingsHudMediator>(); }},
        {"AdsCashProp", [](HotelLaunch&) { return Open<AdsCashPropMediator>(Game::Config::AdsType::Money); }},
        {"AreaUpWindowHud",
         [](HotelLaunch& launch) {
             // Takes the first area that has a model, passing over null entries and areas without
             // one. The window gets a raw pointer, so the area's own handle has to keep the model
             // alive while the window is open. With no such area the result is empty.
             for (Game::Level::AreaController* area : launch.Manager().Areas)
                 if (area != nullptr && area->Model) return Open<AreaUpWindowHudMediator>(area->Model.get());
             return OpenedWindow{};
         }},
        {"VPopUpAwardHub", [](HotelLaunch&) { return Open<VPopUpAwardHubMediator>(); }},
        {"HintUpdateHud", [](HotelLaunch&) { return Open<HintUpdateHudMediator>(std::string("hotel2")); }, false},
        {"RoomUpgradeHud",
         [](HotelLaunch& launch) {
             // The emptiness check has to come first, since front() on an empty list is undefined.
             auto& rooms = launch.Manager().Rooms;
             return rooms.empty() ? OpenedWindow{} : Open<RoomUpgradeHudMediator>(rooms.front());
         }},
        {"MapHud", [](HotelLaunch&) { return Open<MapHudMediator>(OpenMapId{1, 1}); }},
        {"MapPopHud", [](HotelLaunch&) { return Open<MapPopHudMediator>(1); }},
        {"DeveloperHud", [](HotelLaunch&) { return Open<DeveloperHudMediator>(); }},
        {"HotelsHud", [](HotelLaunch&) { return Open<HotelsHudMediator>(); }},
        {"KnapsackHud", [](HotelLaunch&) { return Open<KnapsackHudMediator>(); }},
        {"SignInHud", [](HotelLaunch&) { return Open<SignInHudMediator>(); }},
        {"ToDayTaskHud", [](HotelLaunch&) { return Open<ToDayTaskHudMediator>(); }},
        {"ShoppingHud", [](HotelLaunch&) { return Open<ShoppingHudMediator>(0); }},
        {"PersonHud", [](HotelLaunch&) { return Open<PersonHudMediator>(0); }},
        {"SurveyHud", [](HotelLaunch&) { return OpenSurvey(); }},
        {"VipHub", [](HotelLaunch&) { return Open<VipHubMediator>(); }},
        {"RunBrotherHud", [](HotelLaunch&) { return Open<RunBrotherMediator>(); }},
        {"LevelProgressHud", [](HotelLaunch&) { return Open<LevelProgressHudMediator>(); }},
        {"AdsVerLevelProgressHud", [](HotelLaunch&) { return Open<AdsVerLevelProgressHudMediator>(); }},
        {"LevelProgressPopHud", [](HotelLaunch&) { return OpenFundPop(); }},
        {"PassCardHud", [](HotelLaunch&) { return Open<PassCardHudMediator>(); }},
        {"AdsVerPassCardHud", [](HotelLaunch&) { return Open<AdsVerPassCardHudMediator>(); }},
        {"SpecialOfferHud", [](HotelLaunch&) { return Open<SpecialOfferHudMediator>(); }},
        {"ActivityHud", [](HotelLaunch&) { return Open<ActivityHudMediator>(); }},
        {"NotEnoughCashHud", [](HotelLaunch&) { return Open<NotEnoughCashHudMediator>(); }},
        {"CashActiveHud", [](HotelLaunch&) { return Open<CashActiveHudMediator>(); }},
    };
    return windows;
}

// Compares addresses and never dereferences the mediator, so it can be asked about a window that
// has closed in the meantime. Only the additional windows are searched: one shown in another way
// counts as not open.
bool IsOpen(HotelLaunch& launch, const Game::Core::UI::BaseMediator* mediator) {
    const Game::Managers::HudManager& huds = *launch.Start()->Huds();
    for (int i = 0; i < huds.AdditionalCount(); ++i)
        if (huds.AdditionalAt(i) == mediator) return true;
    return false;
}

} // namespace WindowTest
