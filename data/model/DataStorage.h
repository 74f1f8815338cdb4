/*
 * Describes one account's record in the saved model, gathering the separate storages and a few
 * plain lists, and maps them to JSON through JsonFields. GameModel keeps these records in
 * ConfigStorages and picks one by AccountID.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/config/InventoryType.h"
#include "data/model/ActivityTimesConfig.h"
#include "data/model/KnapsackStorage.h"
#include "data/model/LevelProgressStorage.h"
#include "data/model/MapStorage.h"
#include "data/model/PassCardStorage.h"
#include "data/model/PersonPowerAndPifuStorage.h"
#include "data/model/ShoppingStorage.h"
#include "data/model/SignInStorage.h"
#include "data/model/ToDayTaskStorage.h"
#include "engine/json/JsonRecord.h"

namespace Game::Config {

// Everything one account keeps inside the saved model.
struct DataStorage {
    // GameModel::LoadConfigStorage compares this with its own account id and fills it in when it
    // creates a record, so it must not change afterwards.
    std::string AccountID;
    std::vector<InventoryType> InventoryTypes; // goods carried, in the order taken
    std::vector<int> HotelList;                // hotels unlocked
    std::vector<int> UpGradesList;             // one counter per hotel, index hotel - 1
    MapStorage MapStorageData;
    // The Config:: prefix is needed because the member has the same name as its type and would
    // otherwise change that name's meaning inside the struct.
    Config::PassCardStorage PassCardStorage;
    Config::SignInStorage SignInStorage;
    Config::ToDayTaskStorage ToDayTaskStorage;
    Config::ShoppingStorage ShoppingStorage;
    Config::PersonPowerAndPifuStorage PersonPowerAndPifuStorage;
    std::vector<LevelProgressStorage> LevelProgressStorageList; // index hotel - 1
    std::vector<int> SurveyList;                                // answered survey ids
    ActivityTimesConfig TimesModel;
    Config::KnapsackStorage KnapsackStorage;

    static constexpr auto JsonFields() {
        using S = DataStorage;
        using Engine::JsonRecord::Field;
        // A member left out of this list is neither written nor read, and renaming a string here
        // loses the data saved under the old one.
        return std::make_tuple(
            Field("AccountID", &S::AccountID), Field("InventoryTypes", &S::InventoryTypes),
            Field("HotelList", &S::HotelList), Field("UpGradesList", &S::UpGradesList),
            Field("MapStorageData", &S::MapStorageData), Field("PassCardStorage", &S::PassCardStorage),
            Field("SignInStorage", &S::SignInStorage), Field("ToDayTaskStorage", &S::ToDayTaskStorage),
            Field("ShoppingStorage", &S::ShoppingStorage),
            Field("PersonPowerAndPifuStorage", &S::PersonPowerAndPifuStorage),
            Field("LevelProgressStorageList", &S::LevelProgressStorageList),
            Field("SurveyList", &S::SurveyList), Field("TimesModel", &S::TimesModel),
            Field("KnapsackStorage", &S::KnapsackStorage));
    }
};

} // namespace Game::Config
