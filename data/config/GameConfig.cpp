/*
 * Supplies the game's tuning values from three layers: the defaults of the members, then the build
 * settings for the contacts, then the system variable table. The constructor applies the layers in
 * that order, so a later one wins. Load builds the single shared configuration on its first call
 * and does not read the table again, so the table has to be filled before that. The player getters
 * then add a bonus and let a hot-fix patch replace the result, while VipShowTime picks a time by
 * hotel and level.
 */
#include "data/config/GameConfig.h"

#include <vector>

#include "data/tables/FieldConversion.h"
#include "data/tables/TableError.h"
#include "data/tables/l_SystemVariable.h"
#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "engine/hotpatch/HotPatchRuntime.h"

namespace Game::Config {
namespace {

// A code whose row is missing or does not convert keeps its built-in default and is
// logged: the game always gets a configuration with every value set.
template <typename Assign> void Override(int code, Assign assign) {
    try {
        // The lambda reads the row before it assigns, so when the read throws, the member still
        // holds its earlier value.
        assign();
    } catch (const TableError& error) {
        // Only TableError is absorbed, one value at a time, so a bad row does not stop the rows
        // after it. Any other exception leaves the constructor.
        Engine::Log::Error(std::string("GameConfig keeps its default: ") + error.what());
    }
}

// The customer-service contacts are settings of the build (content/settings.json).
void ApplyContactSettings(GameConfig& config) {
    // The current value is passed as the fallback for the setting.
    config.KF_Phone = Engine::Settings::GetString("KF_Phone", config.KF_Phone);
    config.QQ_Number = Engine::Settings::GetString("QQ_Number", config.QQ_Number);
}

// Turns a comma-separated text into numbers and keeps every position, because VipShowTime selects
// by index. "60,50,40" gives three entries.
std::vector<int> SplitIntervals(const std::string& text) {
    std::vector<int> values;
    std::size_t start = 0;
    // The comparison includes the end of the text, so an empty text gives one entry and "10,20,"
    // gives three, the last from the empty piece after the comma.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        int value = 0;
        // A piece that cannot be read becomes 0 instead of being dropped, which would move the
        // later entries to the wrong level range.
        values.push_back(TryParseTableInt(std::string_view(text).substr(start, comma - start), value) ? value
                                                                                                      : 0);
        // After the last piece comma equals the text's size, so this passes the end and stops the
        // loop.
        start = comma + 1;
    }
    return values;
}

} // namespace

GameConfig::GameConfig() {
    // Must come before the table is read: rows 73 and 74 replace these contacts, and if a row
    // fails the setting stays.
    ApplyContactSettings(*this);
    // An empty table leaves the defaults and settings in place without logging an error for each
    // code.
    if (l_SystemVariable::List().empty()) return;
    Override(1, [&] { DefaultCash = l_SystemVariable::GetData<int>(1); });
    Override(2, [&] { DefaultPearl = l_SystemVariable::GetData<int>(2); });
    Override(3, [&] { DefaultFamePlate = l_SystemVariable::GetData<int>(3); });
    Override(4, [&] { DefaultHotel = l_SystemVariable::GetData<int>(4); });
    Override(5, [&] { PlayerEntityRadius = l_SystemVariable::GetData<float>(5); });
    Override(6, [&] { PlayerReceptionItemRadius = l_SystemVariable::GetData<float>(6); });
    Override(7, [&] { PlayerCashPileRadius = l_SystemVariable::GetData<float>(7); });
    Override(8, [&] { PlayerBuyUpdateRadius = l_SystemVariable::GetData<float>(8); });
    Override(9, [&] { PlayerUtilityItemRadius = l_SystemVariable::GetData<float>(9); });
    Override(10, [&] { PlayerElevatorItemRadius = l_SystemVariable::GetData<float>(10); });
    Override(11, [&] { PlayerCleanItemRadius = l_SystemVariable::GetData<float>(11); });
    Override(12, [&] { PlayerToiletItemRadius = l_SystemVariable::GetData<float>(12); });
    Override(13, [&] { PlayerBartenderItemRadius = l_SystemVariable::GetData<float>(13); });
    Override(14, [&] { PlayerParkingWaiterItemRadius = l_SystemVariable::GetData<float>(14); });
    Override(15, [&] { PlayerRepastItemRadius = l_SystemVariable::GetData<float>(15); });
    Override(16, [&] { PlayerHorseSaddleItemRadius = l_SystemVariable::GetData<float>(16); });
    Override(17, [&] { PlayerVipItemRadius = l_SystemVariable::GetData<float>(17); });
    Override(18, [&] { PlayerCleaningTime = l_SystemVariable::GetData<float>(18); });
    Override(19, [&] { PlayerWalkSpeed = l_SystemVariable::GetData<float>(19); });
    Override(20, [&] { PlayerRotationSpeed = l_SystemVariable::GetData<int>(20); });
    Override(21, [&] { PlayerInventoriesMax = l_SystemVariable::GetData<int>(21); });
    Override(22, [&] { ToiletPutFlyTime = l_SystemVariable::GetData<float>(22); });
    Override(23, [&] { ToiletVisitsCountMax = l_SystemVariable::GetData<int>(23); });
    Override(24, [&] { HorseSaddleVisitsCountMax = l_SystemVariable::GetData<int>(24); });
    Override(25, [&] { CustomerWalkSpeed = l_SystemVariable::GetData<float>(25); });
    Override(26, [&] { HorseWalkSpeed = l_SystemVariable::GetData<float>(26); });
    Override(27, [&] { SpecialTip = l_SystemVariable::GetData<int>(27); });
    Override(28, [&] { SpecialTipRate = l_SystemVariable::GetData<float>(28); });
    Override(29, [&] { VIPShowTime = l_SystemVariable::GetData<int>(29); });
    Override(30, [&] { VIPHideTime = l_SystemVariable::GetData<int>(30); });
    Override(31, [&] { VIPDropvelocity = l_SystemVariable::GetData<float>(31); });
    // The row is read as a whole number and then converted, unlike the other float members, which
    // are read as float.
    Override(32, [&] { RideMaxDistance = static_cast<float>(l_SystemVariable::GetData<int>(32)); });
    Override(33, [&] { AdsUIShowAutoTime = l_SystemVariable::GetData<int>(33); });
    Override(34, [&] { AdsBoxRefreshTime = l_SystemVariable::GetData<int>(34); });
    Override(35, [&] { AdsMoneyBoxRefreshTime = l_SystemVariable::GetData<int>(35); });
    Override(36, [&] { SpecialTaskCameraMoveSpeed = l_SystemVariable::GetData<float>(36); });
    Override(37, [&] { CompassCameraMoveSpeed = l_SystemVariable::GetData<float>(37); });
    Override(38, [&] { SpecialTaskCameraDuration = l_SystemVariable::GetData<int>(38); });
    Override(39, [&] { CompassCameraDuration = l_SystemVariable::GetData<int>(39); });
    Override(40, [&] { RideTime = l_SystemVariable::GetData<int>(40); });
    Override(41, [&] { RideMaxTime = l_SystemVariable::GetData<int>(41); });
    Override(42, [&] { RideAddition = l_SystemVariable::GetData<int>(42); });
    Override(43, [&] { BonfireWoodVisitsCountMax = l_SystemVariable::GetData<int>(43); });
    Override(44, [&] { HorseParkWalkSpeed = l_SystemVariable::GetData<float>(44); });
    // The order is reversed here: code 45 is for hotel 3 and code 46 for hotel 2. Both are kept as
    // text and split when VipShowTime is called.
    Override(45, [&] { Hotel3VIPShowTime = l_SystemVariable::GetData<std::string>(45); });
    Override(46, [&] { Hotel2VIPShowTime = l_SystemVariable::GetData<std::string>(46); });
    Override(47, [&] { PetTime = l_SystemVariable::GetData<int>(47); });
    Override(48, [&] { PetGenCash = l_SystemVariable::GetData<int>(48); });
    Override(49, [&] { AdsPetBoxRefreshTime = l_SystemVariable::GetData<int>(49); });
    Override(50, [&] { PetEntityRadius = l_SystemVariable::GetData<float>(50); });
    Override(51, [&] { PetGenCashTime = l_SystemVariable::GetData<int>(51); });
    Override(52, [&] { PetStrollSpeed = l_SystemVariable::GetData<float>(52); });
    Override(53, [&] { PetRunToRoomSpeed = l_SystemVariable::GetData<float>(53); });
    Override(54, [&] { PetRunToPlayerSpeed = l_SystemVariable::GetData<float>(54); });
    Override(55, [&] { PetCashRadius = l_SystemVariable::GetData<float>(55); });
    Override(56, [&] { PetToPlayerDistance = l_SystemVariable::GetData<float>(56); });
    Override(57, [&] { ChickenBloodTime = l_SystemVariable::GetData<int>(57); });
    Override(58, [&] { ChickenBloodAddition = l_SystemVariable::GetData<int>(58); });
    Override(59, [&] { AdsChickenBloodRefreshTime = l_SystemVariable::GetData<int>(59); });
    Override(60, [&] { RunShowTime = l_SystemVariable::GetData<int>(60); });
    // The codes are row keys and not positions in this list, which goes from 60 to 62.
    Override(62, [&] { RunDurTime = l_SystemVariable::GetData<int>(62); });
    Override(63, [&] { RunHideTime = l_SystemVariable::GetData<int>(63); });
    Override(64, [&] { RunSpeed = l_SystemVariable::GetData<float>(64); });
    Override(65, [&] { RunInventoryMax = l_SystemVariable::GetData<int>(65); });
    Override(66, [&] { AdsComPearlPrice = l_SystemVariable::GetData<int>(66); });
    Override(67, [&] { limitChickBloodHotel = l_SystemVariable::GetData<int>(67); });
    Override(68, [&] { limitChickBloodLevel = l_SystemVariable::GetData<int>(68); });
    Override(69, [&] { limitRunBrotherHotel = l_SystemVariable::GetData<int>(69); });
    Override(70, [&] { limitRunBrotherLevel = l_SystemVariable::GetData<int>(70); });
    Override(71, [&] { limitPetHotel = l_SystemVariable::GetData<int>(71); });
    Override(72, [&] { limitPetLevel = l_SystemVariable::GetData<int>(72); });
    Override(73, [&] { KF_Phone = l_SystemVariable::GetData<std::string>(73); });
    Override(74, [&] { QQ_Number = l_SystemVariable::GetData<std::string>(74); });
}

GameConfig& GameConfig::Load() {
    // Constructed once, on the first call, even when several threads arrive together. All callers
    // get the same modifiable object, so a change made through the reference is seen by everyone.
    static GameConfig config;
    return config;
}

namespace {

// A hot-fix patch may replace these player rules: it is given the addition and the built-in
// value and answers the value the game uses.
float Patchable(std::string_view hook, float addition, float builtIn) {
    // The built-in value is already worked out and includes the addition. It is returned unchanged
    // when the call gives no value.
    return Engine::HotPatchRuntime::Active()
        .CallFloat(hook, {static_cast<double>(addition), static_cast<double>(builtIn)})
        .value_or(builtIn);
}

} // namespace

// The addition is a fraction of the base and not an amount: a base radius of 2 with 0.5 gives 3,
// and 0 leaves it at 2.
float GameConfig::GetPlayerCashPileRadius(float addition) const {
    return Patchable("GameConfig.GetPlayerCashPileRadius", addition,
                     PlayerCashPileRadius + PlayerCashPileRadius * addition);
}

// The same formula applied to a time, so a positive addition makes the result longer and a
// negative one shorter.
float GameConfig::GetPlayerCleaningTime(float addition) const {
    return Patchable("GameConfig.GetPlayerCleaningTime", addition, PlayerCleaningTime + PlayerCleaningTime * addition);
}

float GameConfig::GetPlayerCleanItemRadius(float addition) const {
    return Patchable("GameConfig.GetPlayerCleanItemRadius", addition,
                     PlayerCleanItemRadius + PlayerCleanItemRadius * addition);
}

// Hotels up to 1 share one number whatever the level, hotel 2 has three level ranges, and higher
// numbers use the four ranges of hotel 3. An empty result means that the list is too short, which
// differs from a time of 0.
std::optional<int> GameConfig::VipShowTime(int hotel, int hotelLevel) const {
    if (hotel <= 1) return VIPShowTime;
    if (hotel == 2) {
        const std::vector<int> times = SplitIntervals(Hotel2VIPShowTime);
        // All three entries are required, even when the level would need only the first.
        if (times.size() <= 2) return std::nullopt;
        if (hotelLevel < 4) return times[0];
        // With "60,50,40", level 3 gives 60, levels 4 to 6 give 50 and level 7 upwards gives 40.
        return hotelLevel <= 6 ? times[1] : times[2];
    }
    const std::vector<int> times = SplitIntervals(Hotel3VIPShowTime);
    // Four entries are needed here, so the index 3 used below is always valid.
    if (times.size() <= 3) return std::nullopt;
    if (hotelLevel < 4) return times[0];
    if (hotelLevel <= 6) return times[1];
    // With "90,80,70,60", level 9 gives 70 and level 10 gives 60.
    return hotelLevel <= 9 ? times[2] : times[3];
}

} // namespace Game::Config
