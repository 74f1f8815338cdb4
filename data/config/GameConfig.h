#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"

namespace Game::Config {

// The game's tuning values. Every value has a built-in default; the ones with a system-variable
// code are replaced by their l_SystemVariable row when that table is loaded and not empty.
// Times are seconds, distances world units, speeds world units per second.
class GameConfig : public Engine::Object {
public:
    int DefaultCash = 100;
    int DefaultPearl = 3;
    int DefaultFamePlate = 3;
    int DefaultHotel = 1;
    float PlayerEntityRadius = 3.0f;
    float PlayerReceptionItemRadius = 1.0f;
    float PlayerCashPileRadius = 1.5f;
    float PlayerBuyUpdateRadius = 1.0f;
    float PlayerUtilityItemRadius = 1.0f;
    float PlayerElevatorItemRadius = 1.0f;
    float PlayerCleanItemRadius = 1.0f;
    float PlayerToiletItemRadius = 1.0f;
    float PlayerBartenderItemRadius = 1.0f;
    float PlayerParkingWaiterItemRadius = 1.0f;
    float PlayerRepastItemRadius = 1.0f;
    float PlayerHorseSaddleItemRadius = 1.0f;
    float PlayerVipItemRadius = 1.0f;
    float PlayerCleaningTime = 2.4f;
    float PlayerWalkSpeed = 3.38f;
    int PlayerRotationSpeed = 100;
    int PlayerInventoriesMax = 2;
    int AdsComPearlPrice = 3;
    float ToiletPutFlyTime = 0.2f;
    int ToiletVisitsCountMax = 3;
    int HorseSaddleVisitsCountMax = 24;
    int BonfireWoodVisitsCountMax = 24;
    float CustomerWalkSpeed = 2.24f;
    float HorseWalkSpeed = 2.0f;
    float HorseParkWalkSpeed = 5.0f;
    int SpecialTip = 400;
    float SpecialTipRate = 1.0f;
    int VIPShowTime = 420;
    int VIPHideTime = 180;
    float VIPDropvelocity = 0.2f;
    std::string Hotel3VIPShowTime = "10,40,180,420";
    std::string Hotel2VIPShowTime = "10,40,180";
    int RunShowTime = 10;
    int RunDurTime = 300;
    int RunHideTime = 180;
    float RunSpeed = 2.8f;
    int RunInventoryMax = 3;
    float RideMaxDistance = 7.0f;
    int RideTime = 180;
    int RideMaxTime = 600;
    int RideAddition = 50;
    int PetTime = 300;
    int PetGenCash = 578;
    float PetEntityRadius = 4.5f;
    int PetGenCashTime = 12;
    float PetStrollSpeed = 1.0f;
    float PetRunToRoomSpeed = 2.0f;
    float PetRunToPlayerSpeed = 3.0f;
    float PetCashRadius = 3.0f;
    float PetToPlayerDistance = 3.0f;
    int ChickenBloodTime = 180;
    int ChickenBloodAddition = 50;
    int AdsUIShowAutoTime = 120;
    int AdsBoxRefreshTime = 15;
    int AdsChickenBloodRefreshTime = 35;
    int AdsMoneyBoxRefreshTime = 30;
    int AdsPetBoxRefreshTime = 25;
    int AdsRunBrotherBoxRefreshTime = 25;
    float SpecialTaskCameraMoveSpeed = 3.0f;
    float CompassCameraMoveSpeed = 5.0f;
    int SpecialTaskCameraDuration = 2;
    int CompassCameraDuration = 2;
    int limitChickBloodHotel = 0;
    int limitChickBloodLevel = 0;
    int limitRunBrotherHotel = 0;
    int limitRunBrotherLevel = 0;
    int limitPetHotel = 0;
    int limitPetLevel = 0;
    std::string KF_Phone;
    std::string QQ_Number;
    int KnapsackDefaultCapacity = 350;
    int KnapsackDilatationCount = 225;
    int KnapsackDilatationCost = 18;

    // Built from the system-variable table as it is now (defaults when it has no rows).
    GameConfig();

    // The one configuration of the run, created on the first call; a later table load does not change it.
    static GameConfig& Load();

    float GetPlayerCashPileRadius(float addition) const;
    float GetPlayerCleaningTime(float addition) const;
    float GetPlayerCleanItemRadius(float addition) const;

    // The VIP guest's appearance interval in a hotel at a hotel level: hotel 1 VIPShowTime; hotel 2
    // from Hotel2VIPShowTime (below 4 the first entry, 4 to 6 the second, above 6 the third) when it
    // has more than two entries; hotels 3 and up from Hotel3VIPShowTime (below 4, 4 to 6, 7 to 9,
    // above 9) when it has more than three. Nothing when the text does not set the interval.
    std::optional<int> VipShowTime(int hotel, int hotelLevel) const;
};

} // namespace Game::Config
