/*
 * Checks the single JSON text that holds the whole model in the preference store. Save writes the
 * model with one record per account; Load takes the account from the login source, the stored text
 * or a new guest id, and the accessors then work on that account's record. The tests plant a text
 * or save a model, load again and compare the result. Values with keys of their own, such as cash,
 * lie beside this text and are not lost when it is unreadable or removed.
 */
#include <ostream>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/data/model/ModelTestFolder.h"

namespace {

using Engine::PlayerPrefs;
using Game::Domain::GameModel;

// Needs ordered_json, which keeps the order of the text; the plain json type sorts members by name
// and would hide a change of order.
std::vector<std::string> MemberNames(const nlohmann::ordered_json& object) {
    std::vector<std::string> names;
    for (const auto& item : object.items())
        names.push_back(item.key());
    return names;
}

class GameModelSave : public testing::Test {
protected:
    ModelTests::ModelTestFolder folder;
    Game::Config::GameConfig config;

    // Calling this again on the same store acts as a restart or a change of account. The account
    // is captured by value because the source stays installed after this function returns.
    std::unique_ptr<GameModel> LoadAs(const std::string& account) {
        GameModel::SetLoginAccountSource([account] { return std::optional<std::string>(account); });
        return GameModel::Load(config);
    }
    static std::string StoredText() { return PlayerPrefs::GetString("Trovask_Manager"); }
};

TEST_F(GameModelSave, StoredTextKeepsMemberNamesAndOrder) {
    auto model = LoadAs("player1");
    // Using an accessor creates the account's record if there is none, which is why one record is
    // expected below.
    model->PassCardStorage().isGetHigh = true;
    model->Save();

    const auto json = nlohmann::ordered_json::parse(StoredText());
    EXPECT_EQ(MemberNames(json), (std::vector<std::string>{"AccountID", "activity_spectial", "GuideModeList",
                                                           "DemoStorage", "ConfigStorages"}));
    ASSERT_EQ(json["ConfigStorages"].size(), 1u);
    const auto& record = json["ConfigStorages"][0];
    EXPECT_EQ(
        MemberNames(record),
        (std::vector<std::string>{"AccountID", "InventoryTypes", "HotelList", "UpGradesList",
                                  "MapStorageData", "PassCardStorage", "SignInStorage", "ToDayTaskStorage",
                                  "ShoppingStorage", "PersonPowerAndPifuStorage", "LevelProgressStorageList",
                                  "SurveyList", "TimesModel", "KnapsackStorage"}));
    EXPECT_EQ(MemberNames(record["PassCardStorage"]),
              (std::vector<std::string>{"lvl", "guangAll", "guangNow", "AdvNums", "isGetHigh", "freeCards",
                                        "highCards"}));
    EXPECT_EQ(MemberNames(record["ShoppingStorage"]),
              (std::vector<std::string>{"shopInDay", "exchangeCashBuyCount", "getPearlBuyCount",
                                        "advShopBuyCount", "specialGiftAdvCount", "getPearlAdvCount",
                                        "highGiftCurrentRatio", "surpriseGiftCurrentRatio",
                                        "shopCashCurrentRatio", "shopPearCurrentRatio"}));
    EXPECT_EQ(record["AccountID"], "player1");
    EXPECT_EQ(record["PassCardStorage"]["isGetHigh"], true);
    // Nothing was put in this list, so the 1 shows that a new record's defaults are written out.
    EXPECT_EQ(record["PersonPowerAndPifuStorage"]["PersonPifuList"], nlohmann::json::array({1}));
}

TEST_F(GameModelSave, WholeModelRoundTrips) {
    auto model = LoadAs("player1");
    model->SetActivity_Spectial(3);
    model->GuideModeList.push_back({"第一步", 1, 1, false});
    model->InventoryTypes() = {Game::Config::InventoryType::Booze, Game::Config::InventoryType::Saddle};
    model->HotelList() = {1, 2, 3};
    model->PassCardStorage().guangNow = 17;
    model->ShoppingStorage().shopCashCurrentRatio = {0.8f, 0.65f};
    model->PersonPowerAndPifuStorage().addition_Speed = 0.15f;
    model->LevelProgressStorageList().push_back({0, {"Free"}, {4, 5}, {0, 2}});
    model->KnapsackStorage().Slots.push_back({{7, "茶", "desc", "UITexture/knapsack/tea", 99}, 12});
    model->TimesModel().Ref_Time_Vip = 180;
    model->Save();
    const std::string first = StoredText();

    auto again = LoadAs("player1");
    again->Save();
    // Comparing the second save with the first finds members that change on the way without naming
    // them. A member that is never written would look the same in both texts, so the checks below
    // read values back from the loaded model.
    EXPECT_EQ(StoredText(), first);
    EXPECT_EQ(again->Activity_Spectial(), 3);
    EXPECT_EQ(again->GuideModeList.at(0).name, "第一步");
    EXPECT_EQ(again->InventoryTypes().at(1), Game::Config::InventoryType::Saddle);
    // 0.65 has no exact binary form, so exact equality holds only if the text carries enough
    // digits to give the same float again.
    EXPECT_EQ(again->ShoppingStorage().shopCashCurrentRatio.at(1), 0.65f);
    EXPECT_EQ(again->PersonPowerAndPifuStorage().addition_Speed, 0.15f);
    EXPECT_EQ(again->KnapsackStorage().Slots.at(0).item.icon, "UITexture/knapsack/tea");
}

TEST_F(GameModelSave, SavedTaskRowKeepsLowerCaseMembers) {
    auto model = LoadAs("player1");
    Game::Config::l_TaskConfig task;
    task.Id = 4;
    task.TaskCode = Game::Config::TaskType::BuildRoom;
    task.TaskText = "购买10间客房";
    task.CurrentCount = 2;
    task.TaskTargetCount = 10;
    task.AwardCode = Game::Config::AwardType::Pearl;
    task.AwardCount = 3;
    task.Hotel = 1;
    task.Rate = 3;
    task.MaxRate = 10;
    model->ToDayTaskStorage().dayTaskData.push_back(task);
    model->Save();

    const auto json = nlohmann::ordered_json::parse(StoredText());
    const auto& row = json["ConfigStorages"][0]["ToDayTaskStorage"]["dayTaskData"][0];
    EXPECT_EQ(MemberNames(row),
              (std::vector<std::string>{"id", "taskCode", "taskText", "currentCount", "taskTargetCount",
                                        "awardCode", "awardCount", "taskGroup", "hotel", "isDayTask", "rate",
                                        "maxRate"}));
    // Enums are stored as numbers, BuildRoom as 12 and Pearl as 2, so changing their values would
    // change the meaning of saves that already exist.
    EXPECT_EQ(row["taskCode"], 12);
    EXPECT_EQ(row["awardCode"], 2);

    // Copies the row, because the loaded model is a temporary that is destroyed at the end of this
    // statement.
    const auto back = LoadAs("player1")->ToDayTaskStorage().dayTaskData.at(0);
    EXPECT_EQ(back.TaskCode, Game::Config::TaskType::BuildRoom);
    EXPECT_EQ(back.TaskText, "购买10间客房");
    EXPECT_EQ(back.CurrentCount, 2);
    EXPECT_EQ(back.MaxRate, 10);
}

// The planted record has only an account and a hotel list. Every other member must read as in a
// new record, such as lvl 1 and a PersonPifuList of 1, so a member added to a record needs a
// default that suits existing saves.
TEST_F(GameModelSave, MissingMembersReadAsRecordDefaults) {
    PlayerPrefs::SetString("Trovask_Manager",
                           R"({"AccountID":"p","ConfigStorages":[{"AccountID":"p","HotelList":[1]}]})");
    auto model = LoadAs("p");
    EXPECT_EQ(model->HotelList(), std::vector<int>{1});
    EXPECT_EQ(model->PersonPowerAndPifuStorage().PersonPifuList, std::vector<int>{1});
    EXPECT_EQ(model->PersonPowerAndPifuStorage().addition_Income, 0.0f);
    EXPECT_EQ(model->PassCardStorage().lvl, 1);
    EXPECT_EQ(model->KnapsackStorage().capacityMax, 0);
    EXPECT_TRUE(model->GuideModeList.empty());
}

// Account p has two records, with hotel lists 1 and 2, and the second one is used. The record of q
// between them must not affect the result.
TEST_F(GameModelSave, LaterRecordOfTheSameAccountWins) {
    PlayerPrefs::SetString("Trovask_Manager",
                           R"({"ConfigStorages":[{"AccountID":"p","HotelList":[1]},)"
                           R"({"AccountID":"q","HotelList":[5]},{"AccountID":"p","HotelList":[2]}]})");
    EXPECT_EQ(LoadAs("p")->HotelList(), std::vector<int>{2});
}

TEST_F(GameModelSave, NoStoredTextGivesAFreshModelForTheCurrentAccount) {
    auto model = LoadAs("newcomer");
    EXPECT_EQ(model->AccountID, "newcomer");
    EXPECT_TRUE(model->ConfigStorages.empty());
    EXPECT_EQ(model->Hotel(), 1);
    EXPECT_EQ(model->Cash(), 100);
    // Called for its side effect: Load alone leaves ConfigStorages empty, and the first use of an
    // accessor adds the record under the current account.
    model->HotelList();
    ASSERT_EQ(model->ConfigStorages.size(), 1u);
    EXPECT_EQ(model->ConfigStorages[0].AccountID, "newcomer");
}

// The level-load state loads and at once saves: an unreadable text must survive that.
TEST_F(GameModelSave, UnreadableTextIsBackedUpBeforeTheFreshModelOverwritesIt) {
    // Cut off inside the hotel list, as if writing had stopped halfway.
    const std::string broken = R"({"AccountID":"p","ConfigStorages":[{"AccountID":"p","HotelList":[1,)";
    PlayerPrefs::SetString("Trovask_Manager", broken);
    // These values have keys of their own and must survive both the failed read and the save that
    // follows.
    PlayerPrefs::SetInt("p_Cash1", 777);
    PlayerPrefs::SetString("Key_Sound", "False");
    PlayerPrefs::SetInt("p_isPurchasedWordHotel1_Prestige1_Room_2", 1);
    Engine::LogCapture log;

    (void)LoadAs("p"); // the splash window's own copy reads the same text first
    auto model = LoadAs("p");
    EXPECT_TRUE(model->ConfigStorages.empty());
    // Both loads meet the broken text, so only a minimum number of log entries is required.
    EXPECT_GE(log.Count(Engine::LogLevel::Exception), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "could not be read"));
    model->SetHotel(model->Hotel());
    model->Save();

    // By now Save has replaced the main text, so the broken one remains in the store only under
    // this second key.
    EXPECT_EQ(PlayerPrefs::GetString("Trovask_Manager_Unreadable"), broken);
    EXPECT_EQ(PlayerPrefs::GetInt("p_Cash1"), 777);
    EXPECT_EQ(PlayerPrefs::GetString("Key_Sound"), "False");
    EXPECT_EQ(PlayerPrefs::GetInt("p_isPurchasedWordHotel1_Prestige1_Room_2"), 1);

    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix; the rest of the file name is left open.
        if (entry.path().filename().string().rfind("Trovask_Manager.unreadable-", 0) != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), broken);
        ++files;
    }
    // Loading the same broken text twice must leave one backup file, not one for each load.
    EXPECT_EQ(files, 1);
}

struct UnreadableCase {
    const char* name;
    const char* text;
};

// Readable case names in the test list.
void PrintTo(const UnreadableCase& c, std::ostream* out) {
    *out << c.name;
}

// Inherits the save fixture for LoadAs and the empty store, and adds only the parameter.
class GameModelUnreadable : public GameModelSave, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(GameModelUnreadable, GivesAFreshModelAndKeepsTheText) {
    PlayerPrefs::SetString("Trovask_Manager", GetParam().text);
    Engine::LogCapture log;
    auto model = LoadAs("p");
    EXPECT_EQ(model->AccountID, "p");
    EXPECT_TRUE(model->ConfigStorages.empty());
    EXPECT_EQ(PlayerPrefs::GetString("Trovask_Manager"), GetParam().text) << "not overwritten before a Save";
    EXPECT_EQ(PlayerPrefs::GetString("Trovask_Manager_Unreadable"), GetParam().text);
}

// The cases fail at different points: the first two are not valid JSON, the array is valid but not
// an object, and the last two hold a member of the wrong kind, a string where a list or an enum
// number belongs. One such member makes the whole text count as unreadable.
INSTANTIATE_TEST_SUITE_P(
    Texts, GameModelUnreadable,
    testing::Values(UnreadableCase{"Truncated", R"({"AccountID":"p",)"}, UnreadableCase{"NotJson", "garbage"},
                    UnreadableCase{"NotAnObject", "[1,2,3]"},
                    UnreadableCase{"WrongMemberKind",
                                   R"({"ConfigStorages":[{"AccountID":"p","HotelList":"1"}]})"},
                    UnreadableCase{"EnumAsName", R"({"ConfigStorages":[{"InventoryTypes":["Booze"]}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Bob's model loads the whole text and writes it back, so his save keeps Alice's record and two
// are found at the end. Hotel and cash are separated by account too: Alice still has 500 in hotel
// 2, while Bob starts in hotel 1 with 100.
TEST_F(GameModelSave, TwoAccountsOnOneDeviceKeepSeparateProgress) {
    auto first = LoadAs("alice");
    first->SetHotel(2);
    first->SetCash(500);
    first->PassCardStorage().lvl = 7;
    first->SaveHotel(2);
    first->Save();

    auto second = LoadAs("bob");
    EXPECT_EQ(second->Hotel(), 1);
    EXPECT_EQ(second->Cash(), 100);
    EXPECT_EQ(second->PassCardStorage().lvl, 1) << "a new account starts from a fresh record";
    EXPECT_TRUE(second->HotelList().empty());
    second->PassCardStorage().lvl = 2;
    second->SetCash(50);
    second->Save();

    auto alice = LoadAs("alice");
    EXPECT_EQ(alice->Hotel(), 2);
    EXPECT_EQ(alice->Cash(), 500);
    EXPECT_EQ(alice->PassCardStorage().lvl, 7);
    EXPECT_EQ(alice->HotelList(), std::vector<int>{2});
    EXPECT_EQ(alice->ConfigStorages.size(), 2u);
}

// DemoStorage is the only filled record in this text. An account without a record must start from
// the defaults, so it gets lvl 1 instead of 9 and an empty survey list.
TEST_F(GameModelSave, NewAccountDoesNotInheritTheDemoRecord) {
    PlayerPrefs::SetString(
        "Trovask_Manager",
        R"({"DemoStorage":{"AccountID":"old","PassCardStorage":{"lvl":9},"SurveyList":[3],)"
        R"("PersonPowerAndPifuStorage":{"PersonPifuList":[1,4]}}})");
    auto model = LoadAs("fresh");
    EXPECT_EQ(model->PassCardStorage().lvl, 1);
    EXPECT_TRUE(model->SurveyList().empty());
    EXPECT_EQ(model->PersonPowerAndPifuStorage().PersonPifuList, std::vector<int>{1});
}

// The source exists but returns no id, as when nobody is logged in. The stored account is then
// used, and InitData must not replace it either.
TEST_F(GameModelSave, OfflineStartKeepsTheLastAccountThatPlayed) {
    LoadAs("alice")->Save();
    GameModel::SetLoginAccountSource([] { return std::optional<std::string>(); });
    auto offline = GameModel::Load(config);
    EXPECT_EQ(offline->AccountID, "alice");
    offline->InitData();
    EXPECT_EQ(offline->AccountID, "alice");
    EXPECT_EQ(GameModel::LoadAccountID(), "alice");
}

// The folder has cleared the login source and the store is empty, so neither can supply an
// account.
TEST_F(GameModelSave, FreshInstallOfflineUsesOneGuestIdThatIsKept) {
    auto first = GameModel::Load(config);
    ASSERT_FALSE(first->AccountID.empty());
    EXPECT_EQ(first->AccountID.rfind("guest_", 0), 0u);
    // The guest id is stored by Load itself, before any Save, so a start that ends early still
    // keeps it.
    EXPECT_EQ(GameModel::LoadAccountID(), first->AccountID);
    first->SetCash(42);
    first->Save();
    // Closes and opens the store, so the second load depends on what reached the folder.
    folder.Reopen();
    auto second = GameModel::Load(config);
    EXPECT_EQ(second->AccountID, first->AccountID);
    EXPECT_EQ(second->Cash(), 42);
}

// Keys and records are found by account, so a text without one could not be matched to its player.
// The login source still returns carol, and the saved text must carry that name although the
// member was cleared.
TEST_F(GameModelSave, NeverSavedUnderAnEmptyAccount) {
    auto model = LoadAs("carol");
    model->AccountID.clear();
    model->Save();
    const auto json = nlohmann::ordered_json::parse(StoredText());
    EXPECT_EQ(json["AccountID"], "carol");
}

// A login id outranks the account in the stored text. Keys change with it, so Bob reads bob_Cash1
// and not Alice's purse.
TEST_F(GameModelSave, LoginIdReplacesTheStoredAccount) {
    LoadAs("alice")->Save();
    auto model = LoadAs("bob");
    EXPECT_EQ(model->AccountID, "bob");
    EXPECT_EQ(model->GetKey("Cash1"), "bob_Cash1");
}

// Only the model text is deleted; the 9 under p_Cash1 stays and is found again if the account
// returns.
TEST_F(GameModelSave, RemoveDeletesOnlyTheModel) {
    auto model = LoadAs("p");
    model->SetCash(9);
    model->Save();
    GameModel::Remove();
    EXPECT_FALSE(PlayerPrefs::HasKey("Trovask_Manager"));
    EXPECT_EQ(PlayerPrefs::GetInt("p_Cash1"), 9);
}

} // namespace

namespace {

// The bytes ff and fe never occur in valid UTF-8, and by default the JSON library throws when it
// has to write them. The save must still go through; what replaces the bad bytes is left open, so
// only the first three characters are compared.
TEST_F(GameModelSave, BrokenUtf8InATextDoesNotStopTheSave) {
    auto model = LoadAs("p");
    model->GuideModeList.push_back({std::string("bad\xff\xfe"), 1, 1, false});
    model->Save();
    auto back = LoadAs("p");
    ASSERT_EQ(back->GuideModeList.size(), 1u);
    EXPECT_EQ(back->GuideModeList[0].name.substr(0, 3), "bad");
}

} // namespace

namespace {

// Every record's members, by name and in order, as other readers of the save expect them.
TEST_F(GameModelSave, EveryRecordKeepsItsMemberOrder) {
    // These lists are empty by default, so each gets one default element whose members can be
    // checked.
    auto model = LoadAs("p");
    model->LevelProgressStorageList().push_back({});
    model->KnapsackStorage().Slots.push_back({});
    model->GuideModeList.push_back({});
    model->Save();
    const auto json = nlohmann::ordered_json::parse(StoredText());
    const auto& record = json["ConfigStorages"][0];
    // The table holds references into the parsed JSON, which must stay alive and unchanged until
    // the loop ends.
    const struct {
        const nlohmann::ordered_json& object;
        std::vector<std::string> members;
    } cases[] = {
        {json["GuideModeList"][0], {"name", "id", "hotel", "value"}},
        {record["MapStorageData"], {"AdditionList"}},
        {record["SignInStorage"], {"signInDayNum", "signInDay", "SignInLengData"}},
        {record["ToDayTaskStorage"],
         {"dayTask", "dayTaskData", "taskInDay", "taskInHour", "isGet", "receivedTask"}},
        {record["PersonPowerAndPifuStorage"],
         {"addition_Income", "addition_Transfer", "addition_Speed", "addition_CollectRadius", "addition_Tip",
          "addition_CleraSpeed", "addition_CleraRadius", "PersonPifuList"}},
        {record["LevelProgressStorageList"][0],
         {"ShengWangLvl", "HasReceiveVersion", "HasReceiveData", "jijinAdvNums"}},
        {record["TimesModel"],
         {"Dur_Time_HighGift", "Ref_Time_HighGift", "Dur_Time_SurpriseGift", "Ref_Time_SurpriseGift",
          "Dur_Time_ShopCash", "Ref_Time_ShopCash", "Dur_Time_ShopPearl", "Ref_Time_ShopPearl",
          "Dur_Time_PassCard", "Dur_Time_JijinBag", "Ref_Time_JijinBag", "Ref_Time_Vip",
          "Dur_Time_RunBrother", "Ref_Time_RunBrother"}},
        {record["KnapsackStorage"], {"capacityCur", "capacityMax", "Slots"}},
        {record["KnapsackStorage"]["Slots"][0], {"item", "count"}},
        {record["KnapsackStorage"]["Slots"][0]["item"],
         {"itemId", "itemName", "itemDesc", "icon", "maxStackSize"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MemberNames(c.object), c.members);
    // Members of records that nobody filled are written as well, with the values of a new record.
    EXPECT_EQ(record["ToDayTaskStorage"]["dayTask"]["isDayTask"], false);
    EXPECT_EQ(record["KnapsackStorage"]["Slots"][0]["item"]["maxStackSize"], 1);
    EXPECT_EQ(json["DemoStorage"]["PassCardStorage"]["lvl"], 1)
        << "an empty record is written with its defaults";
}

} // namespace
