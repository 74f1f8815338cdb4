// The floor's advert boxes, the automatic advert pop-up and the three boosters (ride, pet,
// chicken blood), counted by the one-second work.
#include "services/LoadResourceController.h"

#include "engine/hotpatch/HotPatchRuntime.h"

#include <algorithm>
#include <limits>

#include "characters/common/PetController.h"
#include "characters/common/PetUnitView.h"
#include "characters/common/PlayerController.h"
#include "characters/courier/RunBrotherController.h"
#include "data/config/ConstConfig.h"
#include "data/config/EntityType.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/l_RoomConfig.h"
#include "data/tables/l_RoomLvlConfig.h"
#include "engine/core/GameObject.h"
#include "engine/hotpatch/HotPatchRuntime.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "engine/scene/Instantiate.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "framework/sound/SoundLoaderManager.h"
#include "places/common/CleanerController.h"
#include "places/common/ItemAdsBoxView.h"
#include "progression/activity/SpecialOfferHudMediator.h"
#include "services/hud/AdsCashPropMediator.h"

namespace Game {

using Config::ConstConfig;
using Config::TaskType;

namespace {

constexpr const char* kTimesDown = "times_down";
constexpr int kStepBoxes = 4;

bool IsCountdownWarning(int seconds) {
    return seconds == 10 || seconds == 6 || seconds == 2;
}

void PlayTimesDown() {
    if (auto sound = SoundLoaderManager::Instance()) sound->AddFxSound(kTimesDown, false);
}

void RaiseCountDown(Config::AdsType type) {
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_CountDown, type);
}

} // namespace

// One kind of advert box: its countdown, its reload, its allowance and its refresh flag.
struct LoadResourceController::BoxKind {
    AdsType type;
    float LoadResourceController::*countdown;
    int Config::GameConfig::*reload;
    bool longReloadByChance; // 40 % of the reloads are twice as long
    bool (*allowed)(GameManager&);
    bool GameManager::*refreshing;
};

namespace {
bool Always(GameManager&) {
    return true;
}
bool ChickenBloodAllowed(GameManager& manager) {
    return manager.IslimitChickBlood();
}
bool PetAllowed(GameManager& manager) {
    return manager.IslimitPet();
}
bool CourierAllowed(GameManager& manager) {
    return manager.IslimitRunBrother();
}
} // namespace

void LoadResourceController::OnFixedTick() {
    if (mGameManager == nullptr || _config == nullptr) return;
    // The ride box runs on the countdown named after the money box and the other way round.
    static const BoxKind kinds[] = {
        {AdsType::Ride, &LoadResourceController::_refreshMoneyBoxTime,
         &Config::GameConfig::AdsMoneyBoxRefreshTime, true, &Always, &GameManager::IsRefreshAdsBox},
        {AdsType::Money, &LoadResourceController::_refreshAdsBoxTime, &Config::GameConfig::AdsBoxRefreshTime,
         false, &Always, &GameManager::IsRefreshMoneyBox},
        {AdsType::ChickenBlood, &LoadResourceController::_refreshChickenBloodBoxTime,
         &Config::GameConfig::AdsChickenBloodRefreshTime, false, &ChickenBloodAllowed,
         &GameManager::IsRefChickenBloodBox},
        {AdsType::Pet, &LoadResourceController::_refreshPetBoxTime, &Config::GameConfig::AdsPetBoxRefreshTime,
         false, &PetAllowed, &GameManager::IsRefreshPetBox},
        {AdsType::RunBrother, &LoadResourceController::_refreshRunBrotherBoxTime,
         &Config::GameConfig::AdsRunBrotherBoxRefreshTime, true, &CourierAllowed,
         &GameManager::IsRefRunBrotherBox},
    };
    for (const BoxKind& kind : kinds)
        TickBoxKind(kind);
    TickAutoPop();
}

void LoadResourceController::TickBoxKind(const BoxKind& kind) {
    if (mGameManager->*kind.refreshing || !kind.allowed(*mGameManager)) return;
    float& countdown = this->*kind.countdown;
    countdown -= 1;
    if (countdown >= 0) return;
    if (IsBtnShow(kStepBoxes)) {
        mGameManager->*kind.refreshing = true;
        OnRefVoxViewClick(PlayerPosition(), kind.type);
    }
    const int reload = _config->*kind.reload;
    const bool doubled = kind.longReloadByChance && !Utilities::MathUtil::GetRandomRatio(60);
    countdown = static_cast<float>(doubled ? reload * 2 : reload);
}

void LoadResourceController::TickAutoPop() {
    const bool touched = Hooks.IsJoystickTouched && Hooks.IsJoystickTouched();
    if (IsAutoPop && !touched && !mGameManager->IsShowAdsUI && !IsIngGuid()) {
        _adsShowTime -= 1;
        if (_adsShowTime < 0) {
            if (IsBtnShow(kStepBoxes)) {
                mGameManager->IsShowAdsUI = true;
                ShowAdsIndex = ShowAdsIndex % 2;
                if (!IsWindowOpen<UI::Hud::AdsCashPropMediator>() &&
                    !IsWindowOpen<UI::Hud::SpecialOfferHudMediator>()) {
                    const bool ride = ShowAdsIndex == 1;
                    RideId_checke = ride ? Model()->Container() : 0;
                    // A window that could not open will never close: the pop-ups would wait forever.
                    if (OpenWindow<UI::Hud::AdsCashPropMediator>(ride ? AdsType::Ride : AdsType::Money) ==
                        nullptr)
                        mGameManager->IsShowAdsUI = false;
                }
                ShowAdsIndex += 1;
            }
            _adsShowTime = static_cast<float>(_config->AdsUIShowAutoTime);
        }
    }
    if (touched) _adsShowTime = static_cast<float>(_config->AdsUIShowAutoTime);
}

std::vector<ServicesHubHooks::AdsBox> LoadResourceController::AdsBoxesOfLevel(AdsType type) const {
    std::vector<ServicesHubHooks::AdsBox> boxes;
    for (Level::ItemAdsBoxView* view : mGameManager->AdsBoxViews) {
        if (view == nullptr || view->GetAdsType() != type) continue;
        Engine::Ref<Level::ItemAdsBoxView> box = view;
        boxes.push_back({view->transform().position(), view->Area(), [box](bool shown) {
                             if (Level::ItemAdsBoxView* live = box.Get()) shown ? live->Show() : live->Hide();
                         }});
    }
    return boxes;
}

bool LoadResourceController::IsBoosterRunning(AdsType type) const {
    switch (type) {
    case AdsType::Ride:
        return _usingTime_Ride >= 1;
    case AdsType::Pet:
        return _usingTime_Pet >= 1;
    case AdsType::ChickenBlood:
        return _usingTime_ChickenBlood >= 1;
    case AdsType::RunBrother: {
        const Level::RunBrotherController* courier = mGameManager->RunBrother;
        return courier == nullptr || courier->IsPurchased || courier->IsWork;
    }
    default:
        return false;
    }
}

void LoadResourceController::OnRefVoxViewClick(Engine::Vector3 position, AdsType type) {
    if (mGameManager == nullptr) return;
    const int level = mGameManager->LoadlvPrestige(Model()->LoadLvl(0));
    const std::vector<ServicesHubHooks::AdsBox> boxes =
        Hooks.AdsBoxesOfKind ? Hooks.AdsBoxesOfKind(type) : AdsBoxesOfLevel(type);

    const ServicesHubHooks::AdsBox* chosen = nullptr;
    if (!IsBoosterRunning(type)) {
        const float maxDistance =
            _config != nullptr ? _config->RideMaxDistance : Config::GameConfig::Load().RideMaxDistance;
        const int hotel = CurrentHotel();
        const int prestige = Model()->LoadPrestige(0);
        float best = std::numeric_limits<float>::infinity();
        for (const ServicesHubHooks::AdsBox& box : boxes) {
            const float distance = Engine::Vector3::Distance(box.position, position);
            if (!(distance > 0 && distance < maxDistance) || box.area > level) continue;
            const std::string areaId =
                Utilities::MathUtil::GenerateEntityID(hotel, prestige, Config::EntityType::Area, box.area);
            if (!Model()->LoadPlaceIsPurchased(areaId)) continue;
            if (distance < best) best = distance, chosen = &box;
        }
    }
    for (const ServicesHubHooks::AdsBox& box : boxes)
        if (box.SetShown) box.SetShown(&box == chosen);
    if (chosen != nullptr)
        Engine::Log::Info("advert box: " + std::string(Config::EnumName(type)) + " offered in area " +
                          std::to_string(chosen->area));

    switch (type) {
    case AdsType::Ride:
        mGameManager->IsRefreshAdsBox = false;
        break;
    case AdsType::Money:
        mGameManager->IsRefreshMoneyBox = false;
        break;
    case AdsType::ChickenBlood:
        mGameManager->IsRefChickenBloodBox = false;
        break;
    case AdsType::Pet:
        mGameManager->IsRefreshPetBox = false;
        break;
    case AdsType::RunBrother:
        mGameManager->IsRefRunBrotherBox = false;
        break;
    default:
        break;
    }
}

// --- Ride -----------------------------------------------------------------------------------

void LoadResourceController::UseNewRide(RideType ride, bool isAddTime) {
    if (ride == RideType::None) return;
    const Config::GameConfig& config = _config != nullptr ? *_config : Config::GameConfig::Load();
    if (isAddTime) {
        AwaitToDayTask(TaskType::UseVehicle);
        _usingTime_Ride = std::min(_usingTime_Ride + config.RideTime + 1, config.RideMaxTime + 1);
    }
    const bool shows = Hooks.PlayerShowsRide ? Hooks.PlayerShowsRide() : _rideShown;
    if (static_cast<int>(ride) != RideId_using || !shows) {
        RideId_using = static_cast<int>(ride);
        _rideShown = true;
        if (Hooks.CreateRideView) Hooks.CreateRideView(ride);
    }
    if (Domain::GameModel* model = Model()) model->Save();
}

void LoadResourceController::OnRideTimeTick() {
    if (RideId_using == 0) return;
    if (_usingTime_Ride >= 1) {
        _usingTime_Ride -= 1;
        if (IsCountdownWarning(_usingTime_Ride)) PlayTimesDown();
    }
    const bool shows = Hooks.PlayerShowsRide ? Hooks.PlayerShowsRide() : _rideShown;
    if (!shows) return;
    RaiseCountDown(AdsType::Ride);
    if (_usingTime_Ride <= 0) {
        RideId_using = 0;
        _rideShown = false;
        if (Hooks.DestroyRideView) Hooks.DestroyRideView();
    }
}

LoadResourceController::RideType LoadResourceController::GetRandomRide() {
    const int unlocked = Model() != nullptr ? std::max(1, Model()->Container()) : 1;
    if (unlocked != RideTypeNum) {
        RideTypeIndex = unlocked;
        RideTypeNum = unlocked;
    }
    int ride = RideTypeIndex % unlocked;
    if (ride == 0) ride = unlocked;
    RideTypeIndex += 1;
    return static_cast<RideType>(ride);
}

// --- Pet ------------------------------------------------------------------------------------

void LoadResourceController::UsePet() {
    if (petViewObj || mGameManager == nullptr || mGameView == nullptr) return;
    if (mGameView->Pets.empty()) {
        LogOnce("pet-template", "services hub: the game view has no pet template");
        return;
    }
    AwaitToDayTask(TaskType::UsePet);
    petViewObj = Engine::Instantiate(mGameView->Pets.front(), Engine::Vector3{0, 0, 0},
                                     Engine::Quaternion::Euler(0, 180, 0));
    if (!petViewObj) return;
    Engine::Transform& petTransform = petViewObj->transform();
    // The booster's pet hides the second child of its pet view (the figure, else the object).
    Engine::Ref<Level::PetUnitView> petView = petViewObj->GetComponentInChildren<Level::PetUnitView>(true);
    Engine::Transform& viewTransform = petView ? petView->transform() : petTransform;
    if (viewTransform.childCount() > 1) viewTransform.GetChild(1).gameObject().SetActive(false);
    petTransform.SetPosition(PlayerPosition() + Engine::Vector3{1.2f, 0, 0});

    if (Hooks.MakePet) {
        _pet = Hooks.MakePet(petViewObj);
    } else {
        _pet = std::make_unique<Level::PetController>();
        _pet->View = petViewObj->GetComponentInChildren<Level::PetUnitView>(true);
    }
    mGameManager->Pet = _pet.get();
    _usingTime_Pet = (_config != nullptr ? *_config : Config::GameConfig::Load()).PetTime;
}

void LoadResourceController::DestroyPet() {
    if (_pet) {
        if (Hooks.StopPet) Hooks.StopPet(*_pet);
        if (mGameManager != nullptr && mGameManager->Pet == _pet.get()) mGameManager->Pet = nullptr;
        _pet.reset();
    }
    if (petViewObj) Engine::SceneObject::Destroy(petViewObj);
    petViewObj = nullptr;
}

void LoadResourceController::OnPetTimeTick() {
    if (!petViewObj || _usingTime_Pet <= 0) return;
    const int left = _usingTime_Pet - 1;
    _usingTime_Pet = left;
    const Config::GameConfig& config = _config != nullptr ? *_config : Config::GameConfig::Load();
    if (mGameManager != nullptr && mGameManager->Pet != nullptr) {
        if (config.PetGenCashTime <= 0) {
            LogOnce("pet-cash-time", "services hub: PetGenCashTime must be positive; the pet pays nothing");
        } else if (left % config.PetGenCashTime == 0) {
            Domain::GameModel* model = Model();
            Engine::PrefsCommitScope commit; // the purse and the model reach the disk together
            model->SetCash(model->Cash() + config.PetGenCash);
            model->Save();
            DispatchDateMesage();
        }
    }
    RaiseCountDown(AdsType::Pet);
    if (left == 0) DestroyPet();
}

// --- Chicken blood --------------------------------------------------------------------------

void LoadResourceController::UseChickenBlood() {
    if (mGameManager == nullptr) return;
    AwaitToDayTask(TaskType::UseChickenBlood);
    IsChickenBloodIng = true;
    _usingTime_ChickenBlood = (_config != nullptr ? *_config : Config::GameConfig::Load()).ChickenBloodTime;

    // The first cleaner, unless a bought one stands strictly nearer to the player.
    Level::CleanerController* shown = nullptr;
    float best = std::numeric_limits<float>::infinity();
    const Engine::Vector3 player = PlayerPosition();
    for (std::size_t i = 0; i < mGameManager->Cleaners.size(); ++i) {
        Level::CleanerController* cleaner = mGameManager->Cleaners[i];
        if (cleaner == nullptr || (i > 0 && !cleaner->Model->IsPurchased)) continue;
        const Engine::Ref<Engine::Transform> at = cleaner->Transform();
        const float distance = at ? Engine::Vector3::Distance(at->position(), player) : best;
        if (shown == nullptr || distance < best) shown = cleaner, best = distance;
    }
    if (shown == nullptr) {
        // No cleaner to look at: the speed-up starts without the camera's flight.
        SetCleanersBoost();
        return;
    }
    if (Hooks.FlyCameraTo)
        Hooks.FlyCameraTo(shown->Transform(), [] { GetInstance().SetCleanersBoost(); });
    else
        SetCleanersBoost();
}

void LoadResourceController::SetCleanersBoost() {
    if (mGameManager == nullptr) return;
    for (Level::CleanerController* cleaner : mGameManager->Cleaners) {
        if (cleaner == nullptr) continue;
        const Engine::Ref<Engine::Transform> at = cleaner->Transform();
        if (!at || !at->gameObject().activeInHierarchy()) continue;
        if (Hooks.UpdateCleaner) Hooks.UpdateCleaner(*cleaner, IsChickenBloodIng);
    }
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_RoomCleanUpdateMode, std::string());
}

void LoadResourceController::OnChickenBloodTimeTick() {
    if (!IsChickenBloodIng) return;
    if (_usingTime_ChickenBlood > 0) {
        _usingTime_ChickenBlood -= 1;
        if (IsCountdownWarning(_usingTime_ChickenBlood)) PlayTimesDown();
    }
    RaiseCountDown(AdsType::ChickenBlood);
    if (_usingTime_ChickenBlood <= 0) {
        IsChickenBloodIng = false;
        SetCleanersBoost();
    }
}

// --- Money box ------------------------------------------------------------------------------

int LoadResourceController::GetABoxMoney() {
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_InputFloodNums, std::string());
    const int builtIn = ABoxMoneyByRule();
    // A hot-fix patch may replace the rule; it is given the built-in amount. The box's money
    // goes into the purse, so an answer is taken only when the purse can hold it.
    const int purse = mGameManager != nullptr ? std::max(0, Model()->LoadCash()) : 0;
    return Engine::HotPatchRuntime::Active()
        .CallInt("LoadResourceController.GetABoxMoney", {static_cast<double>(builtIn)}, 0,
                 std::numeric_limits<int>::max() - purse)
        .value_or(builtIn);
}

int LoadResourceController::ABoxMoneyByRule() {
    if (mGameManager == nullptr) return 150;
    const int hotel = CurrentHotel();
    const int prestige = Model()->LoadPrestige(0);
    const int level = Model()->LoadLvl(0);
    auto roomPrice = [hotel, prestige](int number) -> std::optional<int> {
        const Config::l_RoomConfig* row = Config::l_RoomConfig::First([&](const Config::l_RoomConfig& room) {
            return room.Hotel == hotel && room.PrestigeLv == prestige && room.Number == number;
        });
        return row != nullptr ? std::optional<int>(row->PricePurchase) : std::nullopt;
    };
    const auto levels = Config::l_RoomLvlConfig::All(
        [&](const Config::l_RoomLvlConfig& row) { return row.Hotel == hotel && row.PrestigeLv == prestige; });
    const std::optional<int> p2 = roomPrice(2);
    const std::optional<int> p3 = roomPrice(3);
    if (!p2 || !p3 || levels.size() < 3) {
        LogOnce("box-money:" + std::to_string(hotel) + ":" + std::to_string(prestige),
                "services hub: the money box of hotel " + std::to_string(hotel) + " lacks its room rows");
        return 0;
    }
    const long long value =
        static_cast<long long>(level) * *p2 * 3 +
        static_cast<long long>(mGameManager->LoadUpGrades()) * (*p3 + levels[2]->EntranceFee);
    return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace Game
