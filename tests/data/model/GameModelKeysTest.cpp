/*
 * Checks mainly the model values that are stored one by one in the preference store rather than
 * inside the saved model text. Several tests write through a model setter and then read the store
 * directly under a literal key, so a changed key name shows even when the model still reads back
 * its own writes. The fixture gives each test an empty store and a model loaded for account acc,
 * so account-bound keys start with acc_. Some keys also contain a hotel number that follows the
 * model's current hotel.
 */
#include <ostream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/data/model/ModelTestFolder.h"

namespace {

using Engine::PlayerPrefs;
using Game::Config::StarType;
using Game::Domain::GameModel;

class GameModelKeys : public testing::Test {
protected:
    // Declared before the model: the store is open when SetUp loads it, and since members are
    // destroyed in reverse, it stays open until the model is gone.
    ModelTests::ModelTestFolder folder;
    Game::Config::GameConfig config;
    std::unique_ptr<GameModel> model;

    // The folder's constructor clears the login source, so it is set here, after that and before
    // Load takes the account from it.
    void SetUp() override {
        GameModel::SetLoginAccountSource([] { return std::optional<std::string>("acc"); });
        model = GameModel::Load(config);
    }
};

// Each per-key value: what it reads while absent, the key its write lands under, what it reads back.
struct KeyCase {
    const char* name;
    std::function<int(GameModel&)> read;
    std::function<void(GameModel&, int)> write;
    // Expected result while the key is absent. Where the read takes a default as an argument, this
    // repeats the number its lambda passes, such as 8 for VisitsCount or 250 for UnlockResidue.
    int byDefault;
    const char* key;
};

// Readable case names in the test list.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class GameModelKeyCases : public GameModelKeys, public testing::WithParamInterface<KeyCase> {};

TEST_P(GameModelKeyCases, DefaultKeyAndReadBack) {
    const auto& c = GetParam();
    // A new model starts in hotel 1, so moving to 2 shows whether the key follows the current
    // hotel: Cash has to land under acc_Cash2.
    model->SetHotel(2);
    EXPECT_EQ(c.read(*model), c.byDefault);
    c.write(*model, 37);
    // The default of -999 differs from 37, so a write under another key cannot pass.
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -999), 37);
    EXPECT_EQ(c.read(*model), 37);
}

// The hotel and stage are part of the id itself, so keys built from it need no separate hotel
// number.
const char* kRoom = "Hotel2_Prestige1_Room_5";

// The last lambda makes each name part of a test name, so names must stay unique and hold only
// letters, digits or underscores. LoadLvl(0) in the Lvl case reads the current hotel, which is why
// its key ends in 2.
INSTANTIATE_TEST_SUITE_P(
    Keys, GameModelKeyCases,
    testing::Values(
        KeyCase{"Cash", [](GameModel& m) { return m.Cash(); }, [](GameModel& m, int v) { m.SetCash(v); }, 100,
                "acc_Cash2"},
        KeyCase{"FamePlate", [](GameModel& m) { return m.FamePlate(); },
                [](GameModel& m, int v) { m.SetFamePlate(v); }, 3, "acc_FamePlate"},
        KeyCase{"Pearl", [](GameModel& m) { return m.Pearl(); }, [](GameModel& m, int v) { m.SetPearl(v); },
                3, "acc_Pearl"},
        KeyCase{"PiFuId", [](GameModel& m) { return m.PiFuId(); },
                [](GameModel& m, int v) { m.SetPiFuId(v); }, 1, "acc_PiFuId"},
        KeyCase{"Container", [](GameModel& m) { return m.Container(); },
                [](GameModel& m, int v) { m.SetContainer(v); }, 1, "acc_Container"},
        KeyCase{"Lvl", [](GameModel& m) { return m.LoadLvl(0); }, [](GameModel& m, int v) { m.SaveLvl(v); },
                1, "acc_HotelLvl2"},
        KeyCase{"Progress", [](GameModel& m) { return m.LoadProgress(); },
                [](GameModel& m, int v) { m.SaveProgress(v); }, 0, "acc_HotelProgress2"},
        KeyCase{"PersonLvl", [](GameModel& m) { return m.LoadPersonLvl(); },
                [](GameModel& m, int v) { m.SavePersonLvl(v); }, 1, "acc_PersonLvl"},
        KeyCase{"PlaceLvl", [](GameModel& m) { return m.LoadPlaceLvl(kRoom); },
                [](GameModel& m, int v) { m.SavePlaceLvl(kRoom, v); }, 0,
                "acc_Key_EntitylvlHotel2_Prestige1_Room_5"},
        KeyCase{"VisualIndex", [](GameModel& m) { return m.LoadPlaceVisualIndex(kRoom); },
                [](GameModel& m, int v) { m.SavePlaceVisualIndex(kRoom, v); }, 0,
                "acc_EntityVisualIndexHotel2_Prestige1_Room_5"},
        KeyCase{"PlaceCash", [](GameModel& m) { return m.LoadPlaceCash(kRoom); },
                [](GameModel& m, int v) { m.SavePlaceCash(kRoom, v); }, 0, "acc_CashHotel2_Prestige1_Room_5"},
        KeyCase{"VisitsCount", [](GameModel& m) { return m.LoadVisitsCount(kRoom, 8); },
                [](GameModel& m, int v) { m.SaveVisitsCount(kRoom, v); }, 8,
                "acc_VisitsCountHotel2_Prestige1_Room_5"},
        KeyCase{"UnlockResidue", [](GameModel& m) { return m.LoadUnlockResidue("Room_5Update", 250); },
                [](GameModel& m, int v) { m.SaveUnlockResidue("Room_5Update", v); }, 250,
                "acc_UnlockResidue2Room_5Update"},
        KeyCase{"AreaGoods",
                [](GameModel& m) {
                    // The number of the goods type ends the key, 13 for Wood, so renumbering the
                    // enum would lose the amounts already stored.
                    return m.LoadAreaGoodsRemaining("Hotel2_Prestige1_Area_3",
                                                    Game::Config::InventoryType::Wood, 6);
                },
                [](GameModel& m, int v) {
                    m.SaveAreaGoodsRemaining("Hotel2_Prestige1_Area_3", Game::Config::InventoryType::Wood, v);
                },
                6, "acc_AreaGoodsRemainingHotel2_Prestige1_Area_3_13"},
        KeyCase{"StarVideo", [](GameModel& m) { return m.LoadStar(StarType::Video); },
                [](GameModel& m, int v) { m.SaveExtraStar(v); }, 0, "acc_Key_StarVideo2"}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit applies on reading only: -4 stays in the store while FamePlate() returns 0.
TEST_F(GameModelKeys, NegativeCurrenciesReadAsZero) {
    model->SetFamePlate(-4);
    model->SetPearl(-1);
    EXPECT_EQ(model->FamePlate(), 0);
    EXPECT_EQ(model->Pearl(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("acc_FamePlate"), -4);
}

// Cash is kept per hotel, and an opening hotel source decides which purse is used. Here 3 sends
// the write to acc_Cash3, and the key of hotel 1, where a new model starts, stays absent.
TEST_F(GameModelKeys, PurseFollowsTheOpeningHotel) {
    GameModel::SetOpeningHotelSource([] { return 3; });
    model->SetCash(12);
    EXPECT_EQ(PlayerPrefs::GetInt("acc_Cash3"), 12);
    EXPECT_FALSE(PlayerPrefs::HasKey("acc_Cash1"));
}

// A first area or room needs no stored purchase, but only if both the hotel and the stage in its
// id are the current ones. With hotel 2 at stage 3, Hotel2_Prestige3_Room_1 is bought, while a
// change of hotel, stage or room number falls back to the stored key.
TEST_F(GameModelKeys, FirstAreaAndRoomOfTheCurrentStageCountAsBought) {
    model->SetHotel(2);
    PlayerPrefs::SetInt("acc_HotelPrestigeLvl2", 3);
    EXPECT_TRUE(model->LoadPlaceIsPurchased("Hotel2_Prestige3_Area_1"));
    EXPECT_TRUE(model->LoadPlaceIsPurchased("Hotel2_Prestige3_Room_1"));
    EXPECT_FALSE(model->LoadPlaceIsPurchased("Hotel2_Prestige1_Room_1")) << "an earlier stage reads its key";
    EXPECT_FALSE(model->LoadPlaceIsPurchased("Hotel1_Prestige3_Room_1")) << "another hotel reads its key";
    EXPECT_FALSE(model->LoadPlaceIsPurchased("Hotel2_Prestige3_Room_2"));
    model->SavePlaceIsPurchased("Hotel1_Prestige3_Room_1");
    EXPECT_TRUE(model->LoadPlaceIsPurchased("Hotel1_Prestige3_Room_1"));
}

TEST_F(GameModelKeys, PlaceSavesReportToAnalytics) {
    std::vector<std::string> events;
    // Both callbacks refer to the local vector, which ends with the test body; the folder's
    // destructor clears them so that no later test calls them. The level arrives as text, so 4 is
    // reported as "4".
    GameModel::SetPlaceAnalytics([&](const std::string& id) { events.push_back("unlock " + id); },
                                 [&](const std::string& id, const std::string& lvl) {
                                     events.push_back("upgrade " + id + " " + lvl);
                                 });
    model->SavePlaceIsPurchased("Hotel1_Prestige1_Room_2");
    model->SavePlaceLvl("Hotel1_Prestige1_Room_2", 4);
    EXPECT_EQ(events, (std::vector<std::string>{"unlock Hotel1_Prestige1_Room_2",
                                                "upgrade Hotel1_Prestige1_Room_2 4"}));
    EXPECT_EQ(PlayerPrefs::GetInt("acc_isPurchasedWordHotel1_Prestige1_Room_2"), 1);
}

// The argument is a hotel, not a stage. An absent key counts as stage 1, so two calls for hotel 2
// give 2 and then 3, while hotel 1 stays at 1.
TEST_F(GameModelKeys, SavePrestigeRaisesTheStageByOne) {
    model->SavePrestige(2);
    EXPECT_EQ(model->LoadPrestige(2), 2) << "no key: stage 1 becomes 2";
    model->SavePrestige(2);
    EXPECT_EQ(model->LoadPrestige(2), 3);
    EXPECT_EQ(model->LoadPrestige(1), 1);
    model->SetHotel(2);
    EXPECT_EQ(model->LoadPrestige(0), 3);
    model->SavePrestige(0);
    EXPECT_EQ(PlayerPrefs::GetInt("acc_HotelPrestigeLvl2"), 4) << "0 names the current hotel";
}

// One call raises two counters, so 3 and then 2 leave 5 in both the total, read with None, and the
// build stars.
TEST_F(GameModelKeys, SaveStarAddsToAllAndBuildStarsOnly) {
    model->SaveStar(3);
    model->SaveStar(2);
    EXPECT_EQ(model->LoadStar(StarType::None), 5);
    EXPECT_EQ(model->LoadStar(StarType::Build), 5);
    EXPECT_EQ(model->LoadStar(StarType::Video), 0);
    // LoadStar returns 0 for an absent key as well, so only this check proves that nothing was
    // written for video stars.
    EXPECT_FALSE(PlayerPrefs::HasKey("acc_Key_StarVideo1"));
    EXPECT_EQ(model->LoadStar(static_cast<StarType>(9)), 5) << "any other value reads the all-stars counter";
}

// The level of hotel 3 can be read without switching to it. 0 stands for the current hotel, here
// 1, whose key is absent and reads as 1.
TEST_F(GameModelKeys, LevelsAreReadPerHotel) {
    PlayerPrefs::SetInt("acc_HotelLvl3", 31);
    EXPECT_EQ(model->LoadLvl(3), 31);
    EXPECT_EQ(model->LoadLvl(0), 1);
}

// The hint flag is kept per room and number: the key ends in _5_2, so asking for 3 finds nothing.
// The used flag can be taken back by storing 0.
TEST_F(GameModelKeys, RoomHintAndUsedFlags) {
    EXPECT_FALSE(model->LoadRoomAlreadyHint(kRoom, 2));
    model->SaveRoomAlreadyHint(kRoom, 2);
    EXPECT_TRUE(model->LoadRoomAlreadyHint(kRoom, 2));
    EXPECT_FALSE(model->LoadRoomAlreadyHint(kRoom, 3));
    EXPECT_EQ(PlayerPrefs::GetInt("acc_Key_RoomAlreadyHint_Hotel2_Prestige1_Room_5_2"), 1);
    model->SavePlaceIsUsed(kRoom, 1);
    EXPECT_TRUE(model->LoadPlaceIsUsed(kRoom));
    model->SavePlaceIsUsed(kRoom, 0);
    EXPECT_FALSE(model->LoadPlaceIsUsed(kRoom));
}

// The current hotel's number is put before the id even when the id already names a hotel. The 40
// saved in hotel 1 is therefore not found from hotel 2, which returns the passed default of -1.
TEST_F(GameModelKeys, UnlockResidueIsPerHotelAndDeletable) {
    model->SaveUnlockResidue("Hotel1_Prestige1_Room_2", 40);
    model->SetHotel(2);
    EXPECT_EQ(model->LoadUnlockResidue("Hotel1_Prestige1_Room_2", -1), -1);
    model->SetHotel(1);
    EXPECT_EQ(model->LoadUnlockResidue("Hotel1_Prestige1_Room_2", -1), 40);
    model->DelKeyUnlockResidue("Hotel1_Prestige1_Room_2");
    EXPECT_FALSE(PlayerPrefs::HasKey("acc_UnlockResidue1Hotel1_Prestige1_Room_2"));
}

// What counts is that the key exists; the text stored under it is just the activity's name. The
// show flags work the same way, so clearing one means deleting its key.
TEST_F(GameModelKeys, ActivityFlagsArePresenceOfTheirKeys) {
    EXPECT_FALSE(model->IsGetActivity("High_Gift"));
    model->SaveActivity("High_Gift");
    EXPECT_TRUE(model->IsGetActivity("High_Gift"));
    EXPECT_EQ(PlayerPrefs::GetString("acc_Key_Activity_High_Gift"), "High_Gift");
    model->SaveShowActivity("Shop_Cash");
    EXPECT_TRUE(model->IsShowGetActivity("Shop_Cash"));
    model->DelShowActivity("Shop_Cash");
    EXPECT_FALSE(model->IsShowGetActivity("Shop_Cash"));
}

// Only the upper end is limited: 7 becomes 5, but -3 passes unchanged.
TEST_F(GameModelKeys, SpecialOfferBonusIsCappedAtFive) {
    model->SetActivity_Spectial(7);
    EXPECT_EQ(model->Activity_Spectial(), 5);
    model->SetActivity_Spectial(-3);
    EXPECT_EQ(model->Activity_Spectial(), -3);
}

// The list keeps the order in which hotels were first saved, and the second save of 1 neither adds
// nor moves an entry.
TEST_F(GameModelKeys, SaveHotelAppendsOnce) {
    model->SaveHotel(1);
    model->SaveHotel(2);
    model->SaveHotel(1);
    EXPECT_EQ(model->HotelList(), (std::vector<int>{1, 2}));
}

// The functions are static and take no model, and the keys have no account prefix, so all accounts
// on a device share these switches.
struct SwitchCase {
    const char* key;
    std::function<bool()> load;
    std::function<void(bool)> save;
    bool byDefault;
};

TEST_F(GameModelKeys, GlobalSwitchesAreExactTrueFalseTexts) {
    const SwitchCase cases[] = {
        {"Key_Sound", GameModel::LoadSound, GameModel::SaveSound, true},
        {"Key_Music", GameModel::LoadMusic, GameModel::SaveMusic, true},
        {"Key_Haptic", GameModel::LoadHaptic, GameModel::SaveHaptic, false},
        {"Key_Glass", GameModel::LoadGlass, GameModel::SaveGlass, false},
        {"Key_Rocker", GameModel::LoadRocker, GameModel::SaveRocker, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.load(), c.byDefault);
        // Saving the opposite of the default makes a save that did nothing fail the next two
        // checks.
        c.save(!c.byDefault);
        EXPECT_EQ(PlayerPrefs::GetString(c.key), c.byDefault ? "False" : "True");
        EXPECT_EQ(c.load(), !c.byDefault);
        // The default is used only for an absent key. Sound is on by default, yet a stored "true"
        // in lower case turns it off.
        PlayerPrefs::SetString(c.key, "true");
        EXPECT_FALSE(c.load()) << "only the exact text True is true";
    }
}

} // namespace
