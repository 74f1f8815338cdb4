/*
 * Runs the core of the services hub: its single instance, the reset at level start, the periodic
 * tick that advances boosters and stored map income, and small lookups and window helpers.
 * Initialize caches the configs and restarts advert countdowns; lookups that need a config load it
 * themselves when that has not happened yet. For income, OnSetIncomeAddition sets the rate,
 * OnRefSceneIncom accumulates it and OnGetIncome empties the store, with RefIncomeAddition
 * announcing each change of the stored amount. Level data is reached through Model and
 * CurrentHotel, which turn a null game manager into null or 0.
 */
#include "services/LoadResourceController.h"

#include <algorithm>
#include <unordered_set>

#include "characters/common/PetController.h"
#include "characters/common/PlayerController.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/config/GameUIConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_IncomeAdditionConfig.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObject.h"
#include "engine/device/LocalClock.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "flow/LevelView.h"
#include "places/area/AreaController.h"
#include "progression/map/MapHudMediator.h"
#include "services/hud/AreaUpWindowHudMediator.h"

namespace Game {

using Config::ConstConfig;
using Config::InventoryType;

// Initialize leaves these seven alone, so their values carry over from level to level; only
// ResetForTests puts them back here.
bool LoadResourceController::IsGuidPattern = false;
bool LoadResourceController::IsBeginTween = false;
bool LoadResourceController::IsAutoPop = false;
bool LoadResourceController::IsCloseAds = false;
bool LoadResourceController::IsHotFixPattern = false;
bool LoadResourceController::IsTestPattern = false;
int LoadResourceController::OpeningHotel = 0;

namespace {
// The one hub; a test reset makes a fresh one in place.
std::unique_ptr<LoadResourceController>& HubSlot() {
    // A function-local static is built on first use, so the slot does not depend on the order in
    // which other statics are initialised.
    static std::unique_ptr<LoadResourceController> hub;
    return hub;
}
} // namespace

LoadResourceController& LoadResourceController::GetInstance() {
    std::unique_ptr<LoadResourceController>& hub = HubSlot();
    if (!hub) hub.reset(new LoadResourceController());
    return *hub;
}

void LoadResourceController::ResetForTests() {
    if (std::unique_ptr<LoadResourceController>& hub = HubSlot()) {
        // The SDK events hold a raw pointer to the hub, so both subscriptions must be gone before
        // the instance is destroyed.
        hub->UnsubscribeAds();
        hub->UnsubscribeShare();
        hub.reset();
    }
    // Statics live outside the instance and survive its destruction, so each is put back by hand
    // to its initial value. A new static needs a line here too.
    leaveGameTotalSeconds = 0;
    IsSpecialNeed = false;
    IsNeedComplete = true;
    RideId_checke = 0;
    RideId_using = 0;
    IsChickenBloodIng = false;
    IsPifuAwardHint = false;
    IsGuidPattern = false;
    IsBeginTween = false;
    IsAutoPop = false;
    IsCloseAds = false;
    IsHotFixPattern = false;
    IsTestPattern = false;
    OpeningHotel = 0;
}

Domain::GameModel* LoadResourceController::Model() const {
    return mGameManager != nullptr ? mGameManager->Model.get() : nullptr;
}

// Hotels count from 1, so 0 can stand for "no level"; GetInventoryType and OnElevatorClick rely on
// that.
int LoadResourceController::CurrentHotel() const {
    const Domain::GameModel* model = Model();
    return model != nullptr ? model->Hotel() : 0;
}

Engine::Vector3 LoadResourceController::PlayerPosition() const {
    if (mGameManager == nullptr || mGameManager->Player == nullptr) return {};
    if (Level::UnitView* view = mGameManager->Player->View.Get()) return view->transform().position();
    return {};
}

// An installed clock hook takes precedence over the device clock.
std::time_t LoadResourceController::Now() const {
    return Hooks.Now ? Hooks.Now() : Engine::LocalClock::Time();
}

void LoadResourceController::DispatchDateMesage() const {
    if (Domain::GameModel* model = Model())
        Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_DateMesage, model);
}

// The insert reports true only for a key not seen before, so repeats stay silent for the life of
// the hub, even when their text differs.
void LoadResourceController::LogOnce(const std::string& key, const std::string& text) {
    if (_loggedOnce.insert(key).second) Engine::Log::Warning(text);
}

// --- Level start --------------------------------------------------------------------------

void LoadResourceController::Initialize() {
    IsSpecialNeed = false;
    IsNeedComplete = true;
    RideId_checke = 0;
    RideId_using = 0;
    IsChickenBloodIng = false;
    SpecialTypeIndex = 0;
    _rideShown = false;

    _uiConfig = &Config::GameUIConfig::Load();
    _config = &Config::GameConfig::Load();

    _adsShowTime = static_cast<float>(_config->AdsUIShowAutoTime);
    _refreshAdsBoxTime = static_cast<float>(_config->AdsBoxRefreshTime);
    _refreshMoneyBoxTime = static_cast<float>(_config->AdsMoneyBoxRefreshTime);
    _refreshPetBoxTime = static_cast<float>(_config->AdsPetBoxRefreshTime);
    _refreshChickenBloodBoxTime = static_cast<float>(_config->AdsChickenBloodRefreshTime);
    // The courier box countdown keeps its value across levels (0 after the start).

    _timesModel = Model() != nullptr ? &Model()->TimesModel() : nullptr;

    // A pet left from the previous level goes before the new level starts.
    DestroyPet();

    // With an empty shop table the two gift pointers keep their old values, so HasShopConfig tells
    // whether they were looked up for this level.
    _hasShopConfig = !Config::l_ShopConfig::List().empty();
    if (!_hasShopConfig) return;
    highGift = Config::l_ShopConfig::FirstOfKind(Config::ShopType::HighGift);
    surpriseGift = Config::l_ShopConfig::FirstOfKind(Config::ShopType::SurpriseGift);
}

// Clears just the three booster counters; the matching ride and speed-up flags are reset in
// Initialize.
void LoadResourceController::RefNewScene() {
    _usingTime_Ride = 0;
    _usingTime_Pet = 0;
    _usingTime_ChickenBlood = 0;
}

void LoadResourceController::OnRefSceneIncom() {
    OnFixedTick();
    OnRideTimeTick();
    OnPetTimeTick();
    OnChickenBloodTimeTick();

    // Income is added on every fifth call: with income 10 and a multiplier of 3, calls one to four
    // add nothing and the fifth adds 30. The count is not reset between levels, so a partial run
    // carries over.
    nowtime += 1;
    if (nowtime >= 5) {
        nowtime = 0;
        allincome += incomeaddition * income;
        RefIncomeAddition();
    }
}

// --- Stored map income ----------------------------------------------------------------------

void LoadResourceController::OnSetIncomeAddition(GameManager& gameManager) {
    // The multiplier is rebuilt from 1, so calling this again does not stack bonuses. Bought rows
    // add up rather than multiply: award counts 2 and 3 give 1 + 2 + 3 = 6. The game manager must
    // already have its model.
    incomeaddition = 1;
    income = gameManager.Model->LoadLvl(0);
    const std::vector<int>& bought = gameManager.Model->MapStorageData().AdditionList;
    for (const Config::l_IncomeAdditionConfig& row : Config::l_IncomeAdditionConfig::List())
        if (std::find(bought.begin(), bought.end(), row.Id) != bought.end()) incomeaddition += row.AwardCount;
}

// The amount is saved before the store is cleared, so the caller gets the full sum while listeners
// are told 0.
int LoadResourceController::OnGetIncome() {
    const int taken = allincome;
    allincome = 0;
    RefIncomeAddition();
    return taken;
}

int LoadResourceController::OnGetIncomHour() const {
    return income * incomeaddition * 360;
}

void LoadResourceController::RefIncomeAddition() {
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_IncomeAddition, allincome);
}

void LoadResourceController::OnApplicationResume() {
    // Every slot receives the whole absence because each countdown uses up its own copy: 90
    // seconds away puts 90 in all of them. A negative span counts as 0.
    const int away = std::max(0, leaveGameTotalSeconds);
    _awaySeconds.fill(away);
}

// --- Resources ------------------------------------------------------------------------------

std::optional<Sprite> LoadResourceController::LoadSpriteRes(std::string_view path) {
    // Windows ask for the same few pictures at every opening (an award window: one per reward),
    // and each disk lookup tries up to ten file names. A picture found stays found for the
    // game's life; a missing one is asked for again, so a picture added later still shows.
    static std::unordered_set<std::string> found;
    // The resource root is part of the key, so a picture found under one root is not taken as
    // present under another. The line break keeps root and path from running together.
    std::string key = Engine::Resources::Root().string();
    key += '\n';
    key += path;
    if (found.contains(key)) return Sprite{std::string(path)};
    if (!Engine::Resources::Find(path)) return std::nullopt;
    found.insert(std::move(key));
    return Sprite{std::string(path)};
}

std::optional<Engine::Bytes> LoadResourceController::LoadBytesRes(std::string_view path) {
    return Engine::Resources::LoadBytes(path);
}

// --- Small services -------------------------------------------------------------------------

float LoadResourceController::GetAdditionSpeed(RideType ride) const {
    const Config::GameConfig& config = _config != nullptr ? *_config : Config::GameConfig::Load();
    float addition = 0;
    if (Domain::GameModel* model = Model()) addition = model->PersonPowerAndPifuStorage().addition_Speed;
    // The two bonuses compound, since the ride percentage applies to the already raised speed.
    // Walk speed 4 with addition 0.5 gives 6, and a ride addition of 50 makes it 9. Every ride
    // type gets the same percentage.
    float speed = config.PlayerWalkSpeed + config.PlayerWalkSpeed * addition;
    if (ride != RideType::None) speed += speed * (static_cast<float>(config.RideAddition) / 100.0f);
    return speed;
}

int LoadResourceController::GetPlayerInventoriesMax() const {
    const Config::GameConfig& config = _config != nullptr ? *_config : Config::GameConfig::Load();
    Domain::GameModel* model = Model();
    const int extra = model != nullptr ? model->PersonPowerAndPifuStorage().addition_Transfer : 0;
    return config.PlayerInventoriesMax + extra;
}

std::string LoadResourceController::GetHotelName() const {
    const Config::GameUIConfig& ui = _uiConfig != nullptr ? *_uiConfig : Config::GameUIConfig::Load();
    // Hotel numbers start at 1 while the list starts at 0, so both ends are checked before the
    // index is shifted; the initial value 0 ends here with a warning and an empty name.
    if (OpeningHotel < 1 || OpeningHotel > static_cast<int>(ui.Hotels.size())) {
        Engine::Log::Warning("services hub: no hotel " + std::to_string(OpeningHotel) +
                             " among the configured hotels");
        return {};
    }
    return ui.Hotels[static_cast<size_t>(OpeningHotel - 1)].Label;
}

InventoryType LoadResourceController::GetInventoryType() {
    // The counter moves before it is used, so the first call after Initialize works with 1. In
    // hotel 1 that gives Fan first, then Bucket, and so on in turn.
    SpecialTypeIndex += 1;
    const int n = SpecialTypeIndex;
    const int hotel = CurrentHotel();

    // The position of the first listed area that is in the level and bought; -1 for none.
    auto firstBoughtArea = [this](std::initializer_list<int> areas) {
        // Counts places in the given list, not area numbers, so the order of the list decides
        // which bought area wins.
        int position = 0;
        for (int number : areas) {
            if (mGameManager != nullptr)
                for (const Level::AreaController* area : mGameManager->Areas)
                    if (area != nullptr && area->Area == number && area->Model && area->Model->IsPurchased)
                        return position;
            ++position;
        }
        return -1;
    };

    if (hotel == 1) return n % 2 == 0 ? InventoryType::Bucket : InventoryType::Fan;
    if (hotel == 2) {
        const int i = firstBoughtArea({10, 5, 3});
        if (i < 0) return InventoryType::HotWater;
        // An earlier match unlocks more kinds: area 10 gives three, area 5 two, area 3 only
        // HotWater. With three kinds and n = 5 the offset is 2. This arithmetic needs the
        // enumerators after HotWater to stay consecutive.
        const int kinds = 3 - i;
        return static_cast<InventoryType>(static_cast<int>(InventoryType::HotWater) + n % kinds);
    }
    if (hotel == 3) {
        const int i = firstBoughtArea({11, 8, 4, 3});
        if (i < 0) return InventoryType::HYDXG;
        static constexpr InventoryType kinds[] = {InventoryType::HYDXG, InventoryType::JZHHD,
                                                  InventoryType::MiJi, InventoryType::SSZHW};
        // Here i is 0 to 3, so the divisor is 1 to 4 and never zero. If area 8 is the first match,
        // i = 1 leaves three kinds, and n = 4 picks index 1, JZHHD.
        return kinds[n % (4 - i)];
    }
    return InventoryType::None;
}

void LoadResourceController::InputFloodNums(int count) {
    // The maximum only rises: from its initial 100, an input of 80 changes nothing and 130 lifts
    // it to 130.
    floodMax = std::max(floodMax, count);
}

void LoadResourceController::OnElevatorClick() {
    const int hotel = CurrentHotel();
    if (hotel == 0) return;
    const Config::GameUIConfig& ui = _uiConfig != nullptr ? *_uiConfig : Config::GameUIConfig::Load();
    const int last = std::max(1, static_cast<int>(ui.Hotels.size()));
    // The second hotel is capped at the last one: with three hotels, hotel 2 passes 2 and 3, while
    // hotel 3 passes 3 twice.
    OpenWindow<UI::Hud::MapHudMediator>(UI::Hud::OpenMapId{hotel, std::min(hotel + 1, last)});
}

void LoadResourceController::OpenAreaUpWindow(Level::AreaModel* model) {
    // Until CloseAreaUpWindow is called, further requests are ignored, even for a different area.
    if (isAreaUpWindow) return;
    isAreaUpWindow = true;
    OpenWindow<UI::Hud::AreaUpWindowHudMediator>(model);
}

void LoadResourceController::CloseAreaUpWindow() {
    if (!isAreaUpWindow) return;
    // Cleared before the hide, so a nested close call returns at the guard above; it is cleared
    // even when there is no HUD manager.
    isAreaUpWindow = false;
    if (mHudManager != nullptr) mHudManager->HideAdditional<UI::Hud::AreaUpWindowHudMediator>();
}

} // namespace Game
