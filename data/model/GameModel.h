#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/model/DataStorage.h"
#include "data/model/GuideMode.h"
#include "data/model/StarType.h"
#include "engine/json/JsonRecord.h"
#include "framework/core/Observable.h"

namespace Game::Config {
class GameConfig;
}

namespace Game::Domain {

// The player's saved state. The JSON-held part (this object) lives under the preference key
// "Trovask_Manager" and is written whole by Save; single values (purses, levels, the state of
// every place) live under per-account keys, account id + "_" + key, and are written where
// they change. Windows that change it call SetChanged so the top bar redraws. Main thread only.
class GameModel : public ::Core::Observable {
public:
    // Serialised members, in the order of the stored JSON object.
    std::string AccountID;
    int activity_spectial = 0;
    std::vector<Config::GuideMode> GuideModeList;
    Config::DataStorage DemoStorage; // kept for old saves; new accounts start from a fresh record
    std::deque<Config::DataStorage> ConfigStorages; // deque: records handed out stay put

    static constexpr auto JsonFields() {
        using S = GameModel;
        using Engine::JsonRecord::Field;
        return std::make_tuple(
            Field("AccountID", &S::AccountID), Field("activity_spectial", &S::activity_spectial),
            Field("GuideModeList", &S::GuideModeList), Field("DemoStorage", &S::DemoStorage),
            Field("ConfigStorages", &S::ConfigStorages));
    }

    // What the model asks of the rest of the game; each part wires its own at start-up.
    using AccountSource = std::function<std::optional<std::string>()>; // the channel login's user id
    using HotelSource = std::function<int()>;                          // the hotel whose purse is open
    using PlaceUnlocked = std::function<void(const std::string& entityId)>;
    using PlaceUpgraded = std::function<void(const std::string& entityId, const std::string& level)>;
    static void SetLoginAccountSource(AccountSource source);
    static void SetOpeningHotelSource(HotelSource source);
    static void SetPlaceAnalytics(PlaceUnlocked unlocked, PlaceUpgraded upgraded);

    // Whole model.
    static std::unique_ptr<GameModel> Load(const Config::GameConfig& config);
    void Save();
    static void Remove();
    void InitData();
    static std::string LoadAccountID();
    std::string GetKey(std::string_view key) const;
    Config::DataStorage& LoadConfigStorage();

    // The current account's records (live objects: change in place, then Save).
    std::vector<Config::InventoryType>& InventoryTypes() { return LoadConfigStorage().InventoryTypes; }
    std::vector<int>& HotelList() { return LoadConfigStorage().HotelList; }
    std::vector<int>& UpGradesList() { return LoadConfigStorage().UpGradesList; }
    Config::MapStorage& MapStorageData() { return LoadConfigStorage().MapStorageData; }
    Config::PassCardStorage& PassCardStorage() { return LoadConfigStorage().PassCardStorage; }
    Config::SignInStorage& SignInStorage() { return LoadConfigStorage().SignInStorage; }
    Config::ToDayTaskStorage& ToDayTaskStorage() { return LoadConfigStorage().ToDayTaskStorage; }
    Config::ShoppingStorage& ShoppingStorage() { return LoadConfigStorage().ShoppingStorage; }
    Config::PersonPowerAndPifuStorage& PersonPowerAndPifuStorage() {
        return LoadConfigStorage().PersonPowerAndPifuStorage;
    }
    std::vector<Config::LevelProgressStorage>& LevelProgressStorageList() {
        return LoadConfigStorage().LevelProgressStorageList;
    }
    Config::ActivityTimesConfig& TimesModel() { return LoadConfigStorage().TimesModel; }
    std::vector<int>& SurveyList() { return LoadConfigStorage().SurveyList; }
    Config::KnapsackStorage& KnapsackStorage() { return LoadConfigStorage().KnapsackStorage; }

    // Currencies and the hotel being played.
    int Cash() const { return LoadCash(); }
    void SetCash(int value) { SaveCash(value); }
    int LoadCash() const;
    void SaveCash(int num);
    int FamePlate() const;
    void SetFamePlate(int value);
    int Pearl() const;
    void SetPearl(int value);
    int Hotel() const;
    void SetHotel(int value);
    int PiFuId() const;
    void SetPiFuId(int value);
    int Container() const;
    void SetContainer(int value);
    void SaveHotel(int index);

    // Hotel level, prestige stage, progress and stars (0 = the current hotel).
    int LoadLvl(int index) const;
    void SaveLvl(int lvl);
    int LoadPrestige(int _hotel) const;
    void SavePrestige(int _hotel);
    int LoadProgress() const;
    void SaveProgress(int progress);
    int LoadStar(Config::StarType type) const;
    void SaveStar(int star);
    void SaveExtraStar(int star);

    // Per place, keyed by entity id.
    bool LoadRoomAlreadyHint(std::string_view id, int lvl) const;
    void SaveRoomAlreadyHint(std::string_view id, int lvl);
    bool LoadPlaceIsUsed(std::string_view id) const;
    void SavePlaceIsUsed(std::string_view id, int isUsed);
    bool LoadPlaceIsPurchased(std::string_view id) const;
    void SavePlaceIsPurchased(std::string_view id);
    int LoadPlaceLvl(std::string_view id) const;
    void SavePlaceLvl(std::string_view id, int lvl);
    int LoadPlaceVisualIndex(std::string_view id) const;
    void SavePlaceVisualIndex(std::string_view id, int visualIndex);
    int LoadPlaceCash(std::string_view id) const;
    void SavePlaceCash(std::string_view id, int cash);
    int LoadVisitsCount(std::string_view id, int nohaskey) const;
    void SaveVisitsCount(std::string_view id, int numberOfVisits);
    int LoadUnlockResidue(std::string_view id, int nohaskey) const;
    void SaveUnlockResidue(std::string_view id, int num);
    void DelKeyUnlockResidue(std::string_view id);
    // Goods an area still wants of one kind (keyed by the area's entity id), so a restart
    // does not ask again for goods already delivered.
    int LoadAreaGoodsRemaining(std::string_view areaId, Config::InventoryType type, int nohaskey) const;
    void SaveAreaGoodsRemaining(std::string_view areaId, Config::InventoryType type, int num);

    // The character and the offers.
    int LoadPersonLvl() const;
    void SavePersonLvl(int lvl);
    void SaveActivity(std::string_view name);
    bool IsGetActivity(std::string_view name) const;
    void SaveShowActivity(std::string_view name);
    void DelShowActivity(std::string_view name);
    bool IsShowGetActivity(std::string_view name) const;
    int Activity_Spectial() const { return activity_spectial; }
    void SetActivity_Spectial(int value);

    // Global switches (no account prefix), stored as "True"/"False".
    static void SaveSound(bool val);
    static void SaveMusic(bool val);
    static void SaveHaptic(bool val);
    static void SaveGlass(bool val);
    static void SaveRocker(bool val);
    static bool LoadSound();
    static bool LoadMusic();
    static bool LoadHaptic();
    static bool LoadGlass();
    static bool LoadRocker();

    // The account a fresh install plays under before any login: made once, then kept.
    static std::string GuestAccountID();

private:
    static std::string ResolveAccountID(std::string_view storedAccount);
    static void BackUpUnreadableSave(const std::string& text, std::string_view reason);
    int OpeningHotel() const;
    int CurrentHotel(int hotel) const { return hotel == 0 ? Hotel() : hotel; }
};

} // namespace Game::Domain
