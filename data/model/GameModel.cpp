/*
 * Keeps a player's progress in two forms: one JSON text holding the whole model, and loose
 * preference keys for single numbers and flags. Load turns the text into a model and settles
 * AccountID, which the per-account getters need first because GetKey puts that id in front of
 * their keys. Load also publishes the GameConfig that supplies defaults, and the static setters
 * place their callbacks in the same process-wide Wiring. An unreadable text is backed up before a
 * fresh model is returned, since a later Save replaces the original. The sound and similar
 * switches bypass GetKey and are shared by all accounts.
 */
#include "data/model/GameModel.h"

#include "engine/files/Files.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>

#include "data/config/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/json/JsonLimits.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/MathUtil.h"

namespace Game::Domain {
namespace {

using Engine::PlayerPrefs;

constexpr std::string_view kModelKey = "Trovask_Manager";
constexpr std::string_view kBackupKey = "Trovask_Manager_Unreadable";
constexpr std::string_view kGuestKey = "Key_GuestAccountID";

// Process-wide links shared by all GameModel objects. Each callback may be empty and is tested
// before it is called.
struct Wiring {
    const Config::GameConfig* config = nullptr;
    GameModel::AccountSource loginAccount;
    GameModel::HotelSource openingHotel;
    GameModel::PlaceUnlocked placeUnlocked;
    GameModel::PlaceUpgraded placeUpgraded;
};

// A function-local static is built on first use, so the setters work even when called during
// static initialization.
Wiring& Wired() {
    static Wiring wiring;
    return wiring;
}

// Falls back to the built-in defaults until Load has set the pointer, so getters have a default
// even without it.
const Config::GameConfig& SharedConfig() {
    static const Config::GameConfig builtIn{};
    return Wired().config ? *Wired().config : builtIn;
}

std::string Str(std::string_view a, std::string_view b) {
    std::string key;
    key.reserve(a.size() + b.size());
    key.append(a).append(b);
    return key;
}

std::string Str(std::string_view a, int number) {
    return Str(a, std::to_string(number));
}

void SaveSwitch(std::string_view key, bool val) {
    PlayerPrefs::SetString(key, val ? "True" : "False");
    PlayerPrefs::Save();
}

// Only the exact text "True" counts as on; a stored value in other spelling or case reads as off.
bool LoadSwitch(std::string_view key, std::string_view byDefault) {
    return PlayerPrefs::GetString(key, byDefault) == "True";
}

std::string LocalStamp(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp format used below gives 15 characters and a terminator, well within the 32 bytes.
    // A longer format must still fit, since strftime leaves the buffer unspecified when it does
    // not.
    char buffer[32];
    std::strftime(buffer, sizeof(buffer), format, &local);
    return buffer;
}

// A file name that does not exist yet: the stamp, then a counter if two backups share a second.
std::filesystem::path FreeBackupPath(const std::filesystem::path& folder) {
    const std::string stem = "Trovask_Manager.unreadable-" + LocalStamp("%Y%m%d-%H%M%S");
    std::filesystem::path path = folder / (stem + ".json");
    // The first clash adds -1 before .json, the next -2, until a free name is found.
    for (int n = 1; std::filesystem::exists(path); ++n)
        path = folder / (stem + "-" + std::to_string(n) + ".json");
    return path;
}

bool WriteBackupFile(const std::filesystem::path& path, const std::string& text) {
    return Engine::Files::WriteText(path, text);
}

} // namespace

void GameModel::SetLoginAccountSource(AccountSource source) {
    Wired().loginAccount = std::move(source);
}

void GameModel::SetOpeningHotelSource(HotelSource source) {
    Wired().openingHotel = std::move(source);
}

// Both callbacks are replaced together; passing an empty function turns that report off.
void GameModel::SetPlaceAnalytics(PlaceUnlocked unlocked, PlaceUpgraded upgraded) {
    Wired().placeUnlocked = std::move(unlocked);
    Wired().placeUpgraded = std::move(upgraded);
}

// ---- whole model -------------------------------------------------------------------------

std::unique_ptr<GameModel> GameModel::Load(const Config::GameConfig& config) {
    // Only the address is kept, so the config must outlive every later use of the model's
    // defaults.
    Wired().config = &config;
    const std::string text = PlayerPrefs::GetString(kModelKey);
    auto model = std::make_unique<GameModel>();
    if (text.empty()) {
        model->AccountID = ResolveAccountID("");
        return model;
    }
    try {
        // The text is read into a second object, so a failure halfway leaves the fallback model
        // untouched.
        auto loaded = std::make_unique<GameModel>();
        // A save past the limits is unreadable like a broken one: kept aside, play starts anew.
        if (const auto exceeded = Engine::JsonLimits::Exceeded(text, Engine::JsonLimits::kSave))
            throw Engine::JsonRecord::ReadError("save", *exceeded);
        Engine::JsonRecord::FromJson(Engine::JsonRecord::Value::parse(text), *loaded);
        // A login id replaces the stored one. If the save says A and the login says B, the model
        // becomes B's, while A's record stays in ConfigStorages.
        loaded->AccountID = ResolveAccountID(loaded->AccountID);
        return loaded;
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
        BackUpUnreadableSave(text, error.what());
    }
    // The stored account is lost with the unreadable text, so only the login or the guest id can
    // name the player.
    model->AccountID = ResolveAccountID("");
    return model;
}

void GameModel::Save() {
    // One attempt to find an account comes first, because a model saved without an id could not be
    // matched to its loose keys.
    if (AccountID.empty()) InitData();
    if (AccountID.empty()) {
        Engine::Log::Error("GameModel.Save: no account id, the save was not written");
        return;
    }
    // Written straight to text (the save runs after every purchase and collection); a text with
    // broken UTF-8 is saved with replacement characters rather than failing. An unchanged text
    // is not written again, so the flush only syncs the disk when something is pending.
    const std::string text = Engine::JsonRecord::Dump(*this);
    if (PlayerPrefs::GetString(kModelKey) != text) PlayerPrefs::SetString(kModelKey, text);
    PlayerPrefs::Save();
}

// Deletes the model text only; the loose per-account keys, the guest id and any backup stay.
void GameModel::Remove() {
    PlayerPrefs::DeleteKey(kModelKey);
    PlayerPrefs::Save();
}

void GameModel::InitData() {
    AccountID = LoadAccountID();
}

std::string GameModel::LoadAccountID() {
    std::string stored;
    const std::string text = PlayerPrefs::GetString(kModelKey);
    if (!text.empty()) {
        // Only the account member matters here; an unreadable text just has none.
        std::string why;
        // A parse failure becomes a null value, which fails the is_object test and leaves the
        // stored id empty.
        const auto json = Engine::JsonLimits::Parse<Engine::JsonRecord::Value>(text, Engine::JsonLimits::kSave, why)
                              .value_or(Engine::JsonRecord::Value());
        if (json.is_object()) {
            const auto found = json.find("AccountID");
            if (found != json.end() && found->is_string()) stored = found->get<std::string>();
        }
    }
    return ResolveAccountID(stored);
}

// The login's user id when there is one; offline, the last account that played here;
// on a fresh install, a guest id made once and kept.
std::string GameModel::ResolveAccountID(std::string_view storedAccount) {
    if (Wired().loginAccount) {
        // No value and an empty string both mean not logged in, and both fall through to the
        // stored account.
        if (auto login = Wired().loginAccount(); login && !login->empty()) return *login;
    }
    if (!storedAccount.empty()) return std::string(storedAccount);
    return GuestAccountID();
}

std::string GameModel::GuestAccountID() {
    std::string guest = PlayerPrefs::GetString(kGuestKey);
    if (!guest.empty()) return guest;
    std::random_device device;
    // Two device words and the clock are mixed into the seed, so the id still varies if the random
    // device repeats its sequence.
    std::mt19937_64 generator(
        (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    char buffer[24];
    // The prefix takes 6 characters, the zero-padded number 16 and the terminator 1, so 23 of the
    // 24 bytes are used.
    std::snprintf(buffer, sizeof(buffer), "guest_%016llx", static_cast<unsigned long long>(generator()));
    guest = buffer;
    // Stored at once, so the next call returns this id instead of making another one and losing
    // the keys built on it.
    PlayerPrefs::SetString(kGuestKey, guest);
    PlayerPrefs::Save();
    return guest;
}

// The unreadable text is the player's whole progress: keep it under a key of its own and in
// a file before the fresh model can overwrite the original.
void GameModel::BackUpUnreadableSave(const std::string& text, std::string_view reason) {
    if (PlayerPrefs::GetString(kBackupKey) == text) {
        // A second load of the same text (the splash window reads its own copy) keeps one backup.
        Engine::Log::Error("GameModel.Load: the saved model could not be read (" + std::string(reason) +
                           "); a fresh model is used, the old text is already kept in " +
                           std::string(kBackupKey));
        return;
    }
    // This key holds only the latest unreadable text, while the files below get a new name each
    // time.
    PlayerPrefs::SetString(kBackupKey, text);
    PlayerPrefs::Save();
    std::string where = "the preference key " + std::string(kBackupKey);
    const auto& folder = Engine::Application::persistentDataPath();
    if (!folder.empty()) {
        // The error is dropped because a folder that could not be made shows up as a failed write,
        // which is logged.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        const auto path = FreeBackupPath(folder);
        if (WriteBackupFile(path, text))
            where += " and " + path.string();
        else
            Engine::Log::Error("GameModel.Load: could not write the backup file " + path.string());
    }
    Engine::Log::Error("GameModel.Load: the saved model could not be read (" + std::string(reason) +
                       "); a fresh model is used and the old text is kept in " + where);
}

// Joins account and key with an underscore: account guest_1 and key Pearl give guest_1_Pearl.
// Changing AccountID therefore switches the player to another set of values.
std::string GameModel::GetKey(std::string_view key) const {
    std::string full;
    full.reserve(AccountID.size() + 1 + key.size());
    full.append(AccountID).append("_").append(key);
    return full;
}

// Searches from the back, so the newest record wins if an account appears twice. Call it again
// after AccountID changes, as an earlier reference still means the old account's record.
Config::DataStorage& GameModel::LoadConfigStorage() {
    for (auto record = ConfigStorages.rbegin(); record != ConfigStorages.rend(); ++record)
        if (record->AccountID == AccountID) return *record;
    // A new account starts from a fresh record of its own, never from another account's.
    Config::DataStorage fresh;
    fresh.AccountID = AccountID;
    ConfigStorages.push_back(std::move(fresh));
    return ConfigStorages.back();
}

// ---- currencies and the hotel ------------------------------------------------------------

int GameModel::OpeningHotel() const {
    // Cash follows the hotel named by the source when one is set, which may differ from the stored
    // Hotel() value.
    return Wired().openingHotel ? Wired().openingHotel() : Hotel();
}

// Each hotel has its own cash: for hotel 2 the key ends in Cash2. A hotel without a stored amount
// starts at DefaultCash.
int GameModel::LoadCash() const {
    return PlayerPrefs::GetInt(GetKey(Str("Cash", OpeningHotel())), SharedConfig().DefaultCash);
}

void GameModel::SaveCash(int num) {
    PlayerPrefs::SetInt(GetKey(Str("Cash", OpeningHotel())), num);
    PlayerPrefs::Save();
}

// A stored negative amount reads as 0, so -2 gives 0; the stored number itself is not corrected.
int GameModel::FamePlate() const {
    return std::max(0, PlayerPrefs::GetInt(GetKey("FamePlate"), SharedConfig().DefaultFamePlate));
}

// Sets the value without a flush, unlike SaveCash; the next PlayerPrefs::Save from another method
// carries it along. The other Set methods in this section work the same way.
void GameModel::SetFamePlate(int value) {
    PlayerPrefs::SetInt(GetKey("FamePlate"), value);
}

int GameModel::Pearl() const {
    return std::max(0, PlayerPrefs::GetInt(GetKey("Pearl"), SharedConfig().DefaultPearl));
}

void GameModel::SetPearl(int value) {
    PlayerPrefs::SetInt(GetKey("Pearl"), value);
}

int GameModel::Hotel() const {
    return PlayerPrefs::GetInt(GetKey("Hotel"), SharedConfig().DefaultHotel);
}

void GameModel::SetHotel(int value) {
    PlayerPrefs::SetInt(GetKey("Hotel"), value);
}

int GameModel::PiFuId() const {
    return PlayerPrefs::GetInt(GetKey("PiFuId"), 1);
}

void GameModel::SetPiFuId(int value) {
    PlayerPrefs::SetInt(GetKey("PiFuId"), value);
}

int GameModel::Container() const {
    return PlayerPrefs::GetInt(GetKey("Container"), 1);
}

void GameModel::SetContainer(int value) {
    PlayerPrefs::SetInt(GetKey("Container"), value);
}

// Adds a hotel once; repeating the call with the same number changes nothing. No preference is
// written here, so the change has to go out with the model's own Save.
void GameModel::SaveHotel(int index) {
    auto& hotels = HotelList();
    if (std::find(hotels.begin(), hotels.end(), index) == hotels.end()) hotels.push_back(index);
}

// ---- level, prestige, stars --------------------------------------------------------------

int GameModel::LoadLvl(int index) const {
    return PlayerPrefs::GetInt(GetKey(Str("HotelLvl", CurrentHotel(index))), 1);
}

// Always writes the level of the stored Hotel(), whereas LoadLvl can be asked about another hotel.
void GameModel::SaveLvl(int lvl) {
    PlayerPrefs::SetInt(GetKey(Str("HotelLvl", Hotel())), lvl);
    PlayerPrefs::Save();
}

int GameModel::LoadPrestige(int _hotel) const {
    return PlayerPrefs::GetInt(GetKey(Str("HotelPrestigeLvl", CurrentHotel(_hotel))), 1);
}

// The argument names a hotel, not a stage. The stage goes up by one per call, so a hotel with no
// stored value, read as 1, is stored as 2.
void GameModel::SavePrestige(int _hotel) {
    const int hotel = CurrentHotel(_hotel);
    PlayerPrefs::SetInt(GetKey(Str("HotelPrestigeLvl", hotel)), LoadPrestige(hotel) + 1);
    PlayerPrefs::Save();
}

int GameModel::LoadProgress() const {
    return PlayerPrefs::GetInt(GetKey(Str("HotelProgress", Hotel())), 0);
}

void GameModel::SaveProgress(int progress) {
    PlayerPrefs::SetInt(GetKey(Str("HotelProgress", Hotel())), progress);
    PlayerPrefs::Save();
}

// Any type other than Video or Build reads the Key_StarNone count.
int GameModel::LoadStar(Config::StarType type) const {
    const char* word = type == Config::StarType::Video   ? "Key_StarVideo"
                       : type == Config::StarType::Build ? "Key_StarBuild"
                                                         : "Key_StarNone";
    return PlayerPrefs::GetInt(GetKey(Str(word, Hotel())), 0);
}

// Adds the same amount to two counts of the current hotel: with 10 and 4 stored, 3 new stars give
// 13 and 7. The video count is left alone.
void GameModel::SaveStar(int star) {
    const int hotel = Hotel();
    for (const char* word : {"Key_StarNone", "Key_StarBuild"}) {
        const std::string key = GetKey(Str(word, hotel));
        PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + star);
    }
    PlayerPrefs::Save();
}

// Touches the video count only, so these stars are not part of the count behind Key_StarNone.
void GameModel::SaveExtraStar(int star) {
    const std::string key = GetKey(Str("Key_StarVideo", Hotel()));
    PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + star);
    PlayerPrefs::Save();
}

// ---- per place ---------------------------------------------------------------------------

namespace {
// The level is part of the key, so a hint shown at level 2 does not suppress the one for level 3.
// Id R at level 2 gives Key_RoomAlreadyHint_R_2.
std::string RoomHintKey(std::string_view id, int lvl) {
    return Str(Str(Str("Key_RoomAlreadyHint_", id), "_"), lvl);
}
} // namespace

bool GameModel::LoadRoomAlreadyHint(std::string_view id, int lvl) const {
    return PlayerPrefs::GetInt(GetKey(RoomHintKey(id, lvl)), 0) == 1;
}

void GameModel::SaveRoomAlreadyHint(std::string_view id, int lvl) {
    PlayerPrefs::SetInt(GetKey(RoomHintKey(id, lvl)), 1);
    PlayerPrefs::Save();
}

bool GameModel::LoadPlaceIsUsed(std::string_view id) const {
    return PlayerPrefs::GetInt(GetKey(Str("isUsedWord", id)), 0) == 1;
}

// LoadPlaceIsUsed accepts only 1 as used, so any other number stored here reads back as unused.
void GameModel::SavePlaceIsUsed(std::string_view id, int isUsed) {
    PlayerPrefs::SetInt(GetKey(Str("isUsedWord", id)), isUsed);
    PlayerPrefs::Save();
}

// Area 1 and room 1 of the hotel and stage being played count as bought without a key.
bool GameModel::LoadPlaceIsPurchased(std::string_view id) const {
    // With hotel 2 at stage 3 the free ids are Hotel2_Prestige3_Area_1 and
    // Hotel2_Prestige3_Room_1. The same room of stage 2 no longer matches and depends on its key.
    const std::string stage =
        "Hotel" + std::to_string(Hotel()) + "_Prestige" + std::to_string(LoadPrestige(0)) + "_";
    if (id == stage + "Area_1" || id == stage + "Room_1") return true;
    return PlayerPrefs::GetInt(GetKey(Str("isPurchasedWord", id)), 0) == 1;
}

void GameModel::SavePlaceIsPurchased(std::string_view id) {
    PlayerPrefs::SetInt(GetKey(Str("isPurchasedWord", id)), 1);
    PlayerPrefs::Save();
    // Reported after the flush, so a callback that asks about this place already finds it
    // purchased.
    if (Wired().placeUnlocked) Wired().placeUnlocked(std::string(id));
}

int GameModel::LoadPlaceLvl(std::string_view id) const {
    return PlayerPrefs::GetInt(GetKey(Str("Key_Entitylvl", id)), 0);
}

void GameModel::SavePlaceLvl(std::string_view id, int lvl) {
    PlayerPrefs::SetInt(GetKey(Str("Key_Entitylvl", id)), lvl);
    PlayerPrefs::Save();
    // The callback receives the level as text, and the new level is already stored when it runs.
    if (Wired().placeUpgraded) Wired().placeUpgraded(std::string(id), std::to_string(lvl));
}

int GameModel::LoadPlaceVisualIndex(std::string_view id) const {
    return PlayerPrefs::GetInt(GetKey(Str("EntityVisualIndex", id)), 0);
}

void GameModel::SavePlaceVisualIndex(std::string_view id, int visualIndex) {
    PlayerPrefs::SetInt(GetKey(Str("EntityVisualIndex", id)), visualIndex);
    PlayerPrefs::Save();
}

// Shares the Cash prefix with the hotel balances, so a place id must not be a bare number: id 2
// would meet hotel 2's key.
int GameModel::LoadPlaceCash(std::string_view id) const {
    return PlayerPrefs::GetInt(GetKey(Str("Cash", id)), 0);
}

void GameModel::SavePlaceCash(std::string_view id, int cash) {
    PlayerPrefs::SetInt(GetKey(Str("Cash", id)), cash);
    PlayerPrefs::Save();
}

// The caller's nohaskey comes back only when nothing is stored, which lets it tell a new place
// from one saved at 0.
int GameModel::LoadVisitsCount(std::string_view id, int nohaskey) const {
    return PlayerPrefs::GetInt(GetKey(Str("VisitsCount", id)), nohaskey);
}

void GameModel::SaveVisitsCount(std::string_view id, int numberOfVisits) {
    PlayerPrefs::SetInt(GetKey(Str("VisitsCount", id)), numberOfVisits);
    PlayerPrefs::Save();
}

namespace {
// The hotel number goes before the id, so equal ids in two hotels keep separate amounts; hotel 2
// and id Room give UnlockResidue2Room.
std::string ResidueKey(int hotel, std::string_view id) {
    return Str(Str("UnlockResidue", hotel), id);
}
// Uses the enum's number, not its name: Quilt in area A gives AreaGoodsRemainingA_10.
std::string GoodsKey(std::string_view areaId, Config::InventoryType type) {
    return Str(Str(Str("AreaGoodsRemaining", areaId), "_"), static_cast<int>(type));
}
} // namespace

int GameModel::LoadUnlockResidue(std::string_view id, int nohaskey) const {
    return PlayerPrefs::GetInt(GetKey(ResidueKey(Hotel(), id)), nohaskey);
}

void GameModel::SaveUnlockResidue(std::string_view id, int num) {
    PlayerPrefs::SetInt(GetKey(ResidueKey(Hotel(), id)), num);
    PlayerPrefs::Save();
}

// Once the key is gone, LoadUnlockResidue returns its nohaskey value again. The deletion is not
// flushed here.
void GameModel::DelKeyUnlockResidue(std::string_view id) {
    PlayerPrefs::DeleteKey(GetKey(ResidueKey(Hotel(), id)));
}

int GameModel::LoadAreaGoodsRemaining(std::string_view areaId, Config::InventoryType type,
                                      int nohaskey) const {
    return PlayerPrefs::GetInt(GetKey(GoodsKey(areaId, type)), nohaskey);
}

void GameModel::SaveAreaGoodsRemaining(std::string_view areaId, Config::InventoryType type, int num) {
    PlayerPrefs::SetInt(GetKey(GoodsKey(areaId, type)), num);
    PlayerPrefs::Save();
}

// ---- character and offers ----------------------------------------------------------------

int GameModel::LoadPersonLvl() const {
    return PlayerPrefs::GetInt(GetKey("PersonLvl"), 1);
}

void GameModel::SavePersonLvl(int lvl) {
    PlayerPrefs::SetInt(GetKey("PersonLvl"), lvl);
    PlayerPrefs::Save();
}

// The key's presence is the record, since IsGetActivity checks only HasKey; the name stored as the
// value is not read back there.
void GameModel::SaveActivity(std::string_view name) {
    PlayerPrefs::SetString(GetKey(Str("Key_Activity_", name)), name);
    PlayerPrefs::Save();
}

bool GameModel::IsGetActivity(std::string_view name) const {
    return PlayerPrefs::HasKey(GetKey(Str("Key_Activity_", name)));
}

// A separate mark from SaveActivity, under its own prefix, and one that DelShowActivity can take
// back.
void GameModel::SaveShowActivity(std::string_view name) {
    PlayerPrefs::SetString(GetKey(Str("Key_ShowActivity", name)), name);
    PlayerPrefs::Save();
}

void GameModel::DelShowActivity(std::string_view name) {
    PlayerPrefs::DeleteKey(GetKey(Str("Key_ShowActivity", name)));
    PlayerPrefs::Save();
}

bool GameModel::IsShowGetActivity(std::string_view name) const {
    return PlayerPrefs::HasKey(GetKey(Str("Key_ShowActivity", name)));
}

// Caps the value at 5, so 7 becomes 5, but sets no lower bound. No preference key is written here.
void GameModel::SetActivity_Spectial(int value) {
    activity_spectial = std::min(value, 5);
}

// ---- global switches ---------------------------------------------------------------------

void GameModel::SaveSound(bool val) {
    // The switch keys carry no account id, so a change of account keeps these settings.
    SaveSwitch("Key_Sound", val);
}
void GameModel::SaveMusic(bool val) {
    SaveSwitch("Key_Music", val);
}
void GameModel::SaveHaptic(bool val) {
    SaveSwitch("Key_Haptic", val);
}
void GameModel::SaveGlass(bool val) {
    SaveSwitch("Key_Glass", val);
}
void GameModel::SaveRocker(bool val) {
    SaveSwitch("Key_Rocker", val);
}
// Sound, music and the rocker are on until a choice is stored; haptic and glass are off.
bool GameModel::LoadSound() {
    return LoadSwitch("Key_Sound", "True");
}
bool GameModel::LoadMusic() {
    return LoadSwitch("Key_Music", "True");
}
bool GameModel::LoadHaptic() {
    return LoadSwitch("Key_Haptic", "False");
}
bool GameModel::LoadGlass() {
    return LoadSwitch("Key_Glass", "False");
}
bool GameModel::LoadRocker() {
    return LoadSwitch("Key_Rocker", "True");
}

} // namespace Game::Domain
