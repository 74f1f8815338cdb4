#pragma once

#include <array>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/config/AdsType.h"
#include "data/config/HudButtonMode.h"
#include "data/config/InventoryType.h"
#include "data/config/RideType.h"
#include "data/tables/progression/AwardType.h"
#include "data/tables/progression/LevelType.h"
#include "data/tables/progression/TaskType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/files/Bytes.h"
#include "framework/core/TypeName.h"
#include "framework/ui/HudManager.h"
#include "services/IGuideMaskSteps.h"
#include "services/ServicesHubHooks.h"
#include "services/Sprite.h"

namespace Injection {
class Context;
}
namespace Game::UI {
class GameView;
}
namespace Game::Config {
class GameConfig;
class GameUIConfig;
class l_AwardConfig;
class l_PersonPifuConfig;
class l_ShopConfig;
struct ActivityTimesConfig;
struct LevelProgressStorage;
} // namespace Game::Config
namespace Game::Domain {
class GameModel;
}
namespace Game::Guide {
class AnimatedPathDrawer;
}
namespace Game::Level {
class AreaModel;
class PetController;
} // namespace Game::Level
class LevelView;

namespace Game {

class GameManager;

// The process-wide services hub: made on the first GetInstance, never destroyed, so it outlives
// hotel switches. It holds the running level's references (handed over by the play state), the
// switches every part shares, the level's one-second work (advert boxes, boosters, stored map
// income) and the services that places, characters and windows call: rewards and prices, toasts,
// rewarded adverts and shares, the newbie guide's steps, the side-button states, daily tasks and
// pass points, timed offers. Main thread only.
//
// Between levels mGameManager is null; every service checks it and does nothing that needs a
// level (a chained guide step falling due then is dropped).
//
// The class is split by concern over several sources: LoadResourceController.cpp (core, income,
// small services), ...Awards.cpp, ...Adverts.cpp, ...Buttons.cpp, ...Guide.cpp, ...Boosters.cpp,
// ...Offers.cpp.
class LoadResourceController {
public:
    using AwardType = Config::AwardType;
    using AdsType = Config::AdsType;
    using RideType = Config::RideType;
    using TaskType = Config::TaskType;
    using BoolAction = std::function<void(bool)>;

    static LoadResourceController& GetInstance();
    // Puts the statics and the instance back as a fresh process has them (tests).
    static void ResetForTests();

    // --- Level references ------------------------------------------------------------------
    Injection::Context* mContext = nullptr; // the root context
    GameManager* mGameManager = nullptr;    // the level being played, or null
    Game::Managers::HudManager* mHudManager = nullptr;
    Game::UI::GameView* mGameView = nullptr;
    Engine::Ref<LevelView> mLevelView;      // the loaded hotel's root view
    Engine::Ref<IGuideMaskSteps> GuideMask; // the guide mask, once it is in the scene
    Engine::Ref<Guide::AnimatedPathDrawer> PathNav; // the guide's path line, kept across hotels
    ServicesHubHooks Hooks;                 // what the hub does to characters

    // --- Class-wide switches and flags -----------------------------------------------------
    static inline int leaveGameTotalSeconds = 0;  // whole seconds the app was away at the last resume
    static inline bool IsSpecialNeed = false;     // a guest's special need is running
    static inline bool IsNeedComplete = true;     // the previous special need was served
    static inline int RideId_checke = 0;          // RideType the boost or award window offers now
    static inline int RideId_using = 0;           // RideType the player rides now
    static inline bool IsChickenBloodIng = false; // the cleaners' speed-up runs
    static inline bool IsPifuAwardHint = false;   // a granted skin waits to be seen

    // Start-scene switches, in the positive sense (true: the thing happens).
    static bool IsGuidPattern;   // the newbie guide runs
    static bool IsBeginTween;    // the intro fly-over of a hotel plays
    static bool IsAutoPop;       // advert offers pop up by themselves
    static bool IsCloseAds;      // real adverts are shown (false: advert rewards are granted at once)
    static bool IsHotFixPattern; // hotel scenes come from downloadable content
    static bool IsTestPattern;   // developer test mode: every device counts as a developer device

    static int OpeningHotel; // the hotel being opened or played, 1-based

    // --- Core (LoadResourceController.cpp) -------------------------------------------------
    void Initialize();
    void RefNewScene();
    void OnRefSceneIncom();
    void OnSetIncomeAddition(GameManager& gameManager);
    int OnGetIncome();
    int OnGetIncomHour() const;
    int StoredIncome() const { return allincome; }
    void RefIncomeAddition();
    // The resume of the application: the time away is taken once from each running countdown.
    void OnApplicationResume();

    // A built-in resource by path: Sprite (named by its path) or Engine::Bytes; null when missing.
    template <class T> static std::optional<T> LoadRes(std::string_view path);

    const Config::GameConfig* Config() const { return _config; }
    const Config::GameUIConfig* UiConfig() const { return _uiConfig; }
    int UsingTime_Ride() const { return _usingTime_Ride; }
    int UsingTime_Pet() const { return _usingTime_Pet; }
    int UsingTime_ChickenBlood() const { return _usingTime_ChickenBlood; }

    float GetAdditionSpeed(RideType ride) const;
    int GetPlayerInventoriesMax() const;
    std::string GetHotelName() const;
    Config::InventoryType GetInventoryType();
    void InputFloodNums(int count);
    int FloodMax() const { return floodMax; }
    void OnElevatorClick();
    void OpenAreaUpWindow(Level::AreaModel* model);
    void CloseAreaUpWindow();

    // Opens a window through the HUD manager. A window whose view is not in the start scene yet
    // is not opened: one warning per window type, null, and the caller goes on.
    template <class TMediator, class... Args> TMediator* OpenWindow(Args&&... args);
    template <class TMediator> bool IsWindowOpen() const {
        return mHudManager != nullptr && mHudManager->IsAdditionalHud<TMediator>();
    }

    // --- Awards, currencies, skins (LoadResourceControllerAwards.cpp) ---------------------
    void OnGetAward(const Config::l_AwardConfig& award, const std::function<void()>& action = {});
    void OnGetAward(const std::vector<Config::l_AwardConfig>& awards,
                    const std::function<void()>& action = {});
    // Despite the names: true when the player can pay. IsMoneyDeficit pays unless IsHasAffirm.
    bool IsMoneyDeficit(AwardType type, int count, bool IsHasAffirm = false);
    bool HasMoneyDeficit(AwardType type, int count);
    void OnCommonHintClick(const std::string& text);
    std::optional<Sprite> GetMoneyIcon(AwardType type, int index) const;
    static std::string GetMoneyIconPath(AwardType type, int index, int hotel);
    std::string GetMoneyStr(AwardType type) const;
    static void ShoujiTween(AwardType type, Engine::Vector3 position, int count);
    void PifuUnlockSatate();
    bool GetBuyPifuAdditionState(const Config::l_PersonPifuConfig& row) const;

    // --- Rewarded adverts and shares (LoadResourceControllerAdverts.cpp) -------------------
    // The callback gets true when the reward is to be granted. One advert and one share are
    // in flight at a time: a new call replaces the pending one.
    void PlayAdvClick(BoolAction action, const std::string& placement);
    void AdsComplete();
    void AdsClose();
    void AdsFailed();
    void AdsClick();
    void ShareClick(BoolAction action, int shareType, int sceneType, std::string title, std::string content,
                    std::string picture);
    void OnSharSuc();
    void OnShareFailed();
    void OnShareCancel();

    // --- Side buttons and counters (LoadResourceControllerButtons.cpp) ---------------------
    void RefGamePlayButtonState();
    void RefActionBtn_Person();
    void RefActionBtn_Jijin();
    void RefActionBtn_Shop();
    void RefActionBtn_CashActivity();
    void RefActionBtn_Compass();
    void RefActionBtn_Sigin();
    void RefActionBtn_PassCard();
    void RefActionBtn_Map();
    void AwaitToDayTask(TaskType type);
    void OnPassCardBecaming(int points);
    void HasVipGuest(bool present);
    void HasRunBrotherGuest(bool present);
    void HasRunBrotherUnlockGuest(int seconds);
    void RefActionBtn_Survey(int roomId);
    Config::LevelProgressStorage* GetLevelProgressData();
    bool LevelIsGetVersion(Config::LevelType type);
    bool LevelIsReceive(int id);
    std::vector<const Config::l_ShopConfig*> LevelProgressShops() const;
    // The discount badge text: ratio 0.8 reads "20%".
    static std::string DiscountText(float ratio);
    // Seconds from `now` to local midnight of a "y/m/d" date; null when the text is not such a date.
    static std::optional<long long> SecondsUntilDate(std::string_view date, std::time_t now);

    // --- Guide steps (LoadResourceControllerGuide.cpp) -------------------------------------
    bool IsHasGuid(int step) const;
    bool IngIsGuidStep(int step) const;
    bool IsBtnShow(int step) const;
    bool IsIngGuid() const;
    void OpenGuidStep(int step);
    void CloseGuidStep(int step);
    void SaveGuide(int step);
    void RefOtherPanel(int step);
    const std::vector<int> NextStepList{0, 2, 3, 7, 9, 17, 29};
    std::vector<int> IngGuidStepList;
    std::deque<int> GuidSpecialQueue;

    // --- Boosters and advert boxes (LoadResourceControllerBoosters.cpp) --------------------
    void OnFixedTick();
    void OnRideTimeTick();
    void OnPetTimeTick();
    void OnChickenBloodTimeTick();
    void OnRefVoxViewClick(Engine::Vector3 position, AdsType type);
    void UseNewRide(RideType ride, bool isAddTime);
    void UsePet();
    void UseChickenBlood();
    RideType GetRandomRide();
    int GetABoxMoney();
    Engine::Ref<Engine::GameObject> petViewObj;
    int ShowAdsIndex = 0;
    int RideTypeIndex = 1;
    int RideTypeNum = 1;

    // --- Timed offers (LoadResourceControllerOffers.cpp) -----------------------------------
    bool IsActivityTime(std::string_view name) const;
    void SaveShowActivity(std::string_view name);
    void DelShowActivity(std::string_view name);
    void RefGameActivity(bool isOpen);
    void HighGiftUpdateDurTime();
    void SurpriseUpdateDurTime();
    void ShopCashUpdateDurTime();
    void HighGiftUpdateRefTime();
    void SurpriseUpdateRefTime();
    void ShopCashUpdateRefTime();
    int GetActivityPrice(const Config::l_ShopConfig& row, std::string_view name, int index);
    void RefActionBtn_Activity();
    // What closing a gift window does: the automatic pop-ups may go on, the gift buttons redraw.
    void OnGiftWindowClosed();

    const Config::l_ShopConfig* highGift = nullptr;
    const Config::l_ShopConfig* surpriseGift = nullptr;
    const Config::l_ShopConfig* shopCash = nullptr;
    bool HasShopConfig() const { return _hasShopConfig; }

    int SpecialTypeIndex = 0;

private:
    // The money box's amount by the game's own rule (what a hot-fix patch is given).
    int ABoxMoneyByRule();
    LoadResourceController() = default;

    Domain::GameModel* Model() const;
    static std::optional<Sprite> LoadSpriteRes(std::string_view path);
    static std::optional<Engine::Bytes> LoadBytesRes(std::string_view path);
    int CurrentHotel() const;
    Engine::Vector3 PlayerPosition() const;
    void SendButton(const Config::HudButtonMode& mode) const;
    // A currency price the player can pay now; a shortfall shows its toast.
    bool CanPay(AwardType type, int count);
    void DispatchDateMesage() const;
    void RunChainedStep(int step);
    void LogOnce(const std::string& key, const std::string& text);
    std::time_t Now() const;

    // Adverts and shares in flight.
    void SubscribeAds();
    void UnsubscribeAds();
    void SubscribeShare();
    void UnsubscribeShare();

    // Boosters and boxes.
    struct BoxKind;
    void TickBoxKind(const BoxKind& kind);
    void TickAutoPop();
    bool IsBoosterRunning(AdsType type) const;
    std::vector<ServicesHubHooks::AdsBox> AdsBoxesOfLevel(AdsType type) const;
    void SetCleanersBoost();
    void DestroyPet();

    // Offers: one timed offer's countdowns and flag.
    struct Offer;
    Offer OfferOf(std::string_view name) const;
    void UpdateDurTime(const Offer& offer);
    void UpdateRefTime(const Offer& offer);
    void AdvanceGift(const Offer& offer);
    void WaitGift(const Offer& offer);
    void AdvanceShopCash();
    void LogOfferRun(const Offer& offer, std::string_view what);
    void OnOfferRunChanged(const Offer& offer, std::string_view what);
    int TakeAwaySeconds(int slot);
    int OfferSeconds(const Offer& offer, const std::string& hours);
    static int HoursToSecondsOf(std::string_view hours, bool& ok);

    Config::GameUIConfig* _uiConfig = nullptr;
    Config::GameConfig* _config = nullptr;
    Config::ActivityTimesConfig* _timesModel = nullptr;
    bool _hasShopConfig = false;

    // Stored map income: memory only, kept across levels, lost when the process ends.
    int nowtime = 0;
    int income = 0;
    int incomeaddition = 1;
    int allincome = 0;

    float _adsShowTime = 0;
    float _refreshAdsBoxTime = 0;
    float _refreshMoneyBoxTime = 0;
    float _refreshPetBoxTime = 0;
    float _refreshChickenBloodBoxTime = 0;
    float _refreshRunBrotherBoxTime = 0;
    int _usingTime_Ride = 0;
    int _usingTime_Pet = 0;
    int _usingTime_ChickenBlood = 0;
    bool _rideShown = false; // what the player shows while no ride view hook is installed
    std::unique_ptr<Level::PetController> _pet;

    BoolAction _adsAction;
    std::string _adsType;
    bool IsRewardArrived = false;
    bool _adsSubscribed = false;
    BoolAction _shareAction;
    bool _shareSubscribed = false;

    int floodMax = 100;
    bool isAreaUpWindow = false;

    // Seconds away still to take from each offer countdown (one slot per countdown).
    std::array<int, 6> _awaySeconds{};

    std::unordered_set<std::string> _loggedOnce;
};

template <class T> std::optional<T> LoadResourceController::LoadRes(std::string_view path) {
    static_assert(std::is_same_v<T, Sprite> || std::is_same_v<T, Engine::Bytes>,
                  "LoadRes loads sprites and raw bytes");
    if constexpr (std::is_same_v<T, Sprite>)
        return LoadSpriteRes(path);
    else
        return LoadBytesRes(path);
}

template <class TMediator, class... Args> TMediator* LoadResourceController::OpenWindow(Args&&... args) {
    if (mHudManager == nullptr) return nullptr;
    try {
        return mHudManager->ShowAdditional<TMediator>(std::forward<Args>(args)...);
    } catch (const std::out_of_range& missing) {
        // The manager refuses a window whose view the start scene lacks.
        const std::string name = Injection::TypeName(typeid(TMediator));
        LogOnce("window:" + name, "services hub: the window " + name + " cannot open: " + missing.what());
        return nullptr;
    }
}

} // namespace Game
