// Play tests of the shop in the real launch on the default tables: the first daily deal is free
// once, then costs an advert; a cash pack paid in pearls is paid and granted in one commit, so
// a run killed in between has lost neither; a pearl pack paid in money is in the purse at once.
#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/ShoppingStorage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "progression/shop/ShoppingHudMediator.h"
#include "services/LoadResourceController.h"
#include "services/hud/ComAwardHudMediator.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/ControlTaps.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using UI::Hud::ComAwardHudMediator;
using UI::Hud::ShoppingHudMediator;

class ShopPlayTest : public ::testing::Test {
protected:
    ~ShopPlayTest() override { Engine::Settings::Reload(); }

    static Managers::HudManager& Huds() { return *LoadResourceController::GetInstance().mHudManager; }
    static const ShoppingHudMediator* Shop() {
        for (int i = 0; i < Huds().AdditionalCount(); ++i)
            if (const auto* shop = dynamic_cast<const ShoppingHudMediator*>(Huds().AdditionalAt(i))) return shop;
        return nullptr;
    }
    // The channel's answers (adverts, shares) for the launches of this data folder.
    void UseChannel(const std::filesystem::path& folder, const nlohmann::json& channel) {
        Engine::Files::WriteText(folder / "settings.json", nlohmann::json{{"channel", channel}}.dump());
    }
    // The shop's tabs: the first shows the gifts and the cash packs; the pearls' tab (what the
    // top bar's pearl "+" opens) scrolls to the pearl packs and the daily deals below them.
    static constexpr int kFirstTab = 0;
    static constexpr int kPearlTab = 3;
    // Hotel 1 past its guide with `pearls` pearls, the shop opened at a tab and its opening played.
    const ShoppingHudMediator* OpenShop(TestSupport::HotelLaunch& launch, int pearls, int tab = kFirstTab) {
        if (!launch.PlayHotelOnePastItsGuide()) return nullptr;
        launch.Manager().Model->SetPearl(pearls);
        launch.Manager().Model->Save();
        LoadResourceController::GetInstance().OpenWindow<ShoppingHudMediator>(tab);
        launch.RunUntil([] { return false; }, 90);
        return Shop();
    }
    // A tap at the centre of the button's visible part, through the event system; false (and no
    // tap) when it cannot be pressed there.
    static bool Press(const ShoppingHudMediator& shop, const std::string& path) {
        Engine::Ref<Engine::Transform> found = shop.View()->transform().Find(path);
        if (!found || !found->gameObject().activeInHierarchy()) return false;
        auto button = found->gameObject().GetComponent<Engine::Button>();
        if (!button || !button->IsInteractable()) return false;
        return TestSupport::TapControl(found->gameObject());
    }
    static std::string TextAt(const ShoppingHudMediator& shop, const std::string& path) {
        Engine::Ref<Engine::Transform> found = shop.View()->transform().Find(path);
        auto label = found ? found->gameObject().GetComponent<Engine::Text>() : nullptr;
        return label ? label->text : std::string();
    }
    static bool AwardShown() { return Huds().IsAdditionalHud<ComAwardHudMediator>(); }

    TestSupport::TempDataFolder data;
};

TEST_F(ShopPlayTest, TheFirstDealIsFreeOnceThenItsClaimsNeedAnAdvert) {
    UseChannel(data.path(), {{"advert", "fail"}, {"share", "fail"}});
    TestSupport::HotelLaunch launch(data.path());
    const ShoppingHudMediator* shop = OpenShop(launch, 3, kPearlTab);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(LoadResourceController::IsCloseAds) << "the start scene shows real adverts";
    Domain::GameModel& model = *launch.Manager().Model;
    const int plates = model.FamePlate();

    ASSERT_TRUE(Press(*shop, "Scroll/Content/Deals/Deal0/BuyButton"));
    EXPECT_EQ(model.FamePlate(), plates + 2) << "the free gift, without an advert";
    ASSERT_TRUE(AwardShown());
    Huds().HideAdditional<ComAwardHudMediator>();

    ASSERT_TRUE(Press(*shop, "Scroll/Content/Deals/Deal0/BuyButton"));
    launch.RunUntil([] { return false; }, 30); // the channel answers: the advert failed
    EXPECT_EQ(model.FamePlate(), plates + 2);
    EXPECT_FALSE(AwardShown());
    EXPECT_EQ(model.ShoppingStorage().advShopBuyCount.at(0), 1);

    // A hotel load the same day (the shop still open) keeps the free gift taken.
    ASSERT_TRUE(launch.LoadHotel(1));
    EXPECT_EQ(launch.Manager().Model->ShoppingStorage().advShopBuyCount.at(0), 1);
    EXPECT_EQ(launch.Manager().Model->FamePlate(), plates + 2);
}

// The pearls, the cash and the pack's count reach the store together: a run killed while the
// press is paid has none of them, one that gets past it all of them.
TEST_F(ShopPlayTest, ACashPackChargesThePriceShownAndGrantsTheCashShownInOneCommit) {
    TestSupport::TempDataFolder killed;
    struct Before {
        int cash = 0;
        int price = 0;
        int amount = 0;
    } before;
    {
        TestSupport::HotelLaunch launch(data.path());
        const ShoppingHudMediator* shop = OpenShop(launch, 100);
        ASSERT_NE(shop, nullptr);
        const std::string pack = "Scroll/Content/Cash/Cash1/";
        before.cash = launch.Manager().Model->LoadCash();
        before.price = std::stoi(TextAt(*shop, pack + "BuyButton/Price"));
        before.amount = shop->View()->_cashItemView.at(1)->Data.AwardCount;
        ASSERT_GT(before.amount, 0);

        // The kill falls when the pearls have been taken (the top bar hears of it).
        bool copied = false;
        Events::EventManager::Instance().onEvent(Config::ConstConfig::Event_DateMesage, &copied,
                                                 [&](const std::any&) {
                                                     if (copied) return;
                                                     copied = true;
                                                     std::filesystem::copy(
                                                         data.path(), killed.path(),
                                                         std::filesystem::copy_options::recursive |
                                                             std::filesystem::copy_options::overwrite_existing);
                                                 });
        ASSERT_TRUE(Press(*shop, pack + "BuyButton"));
        Events::EventManager::Instance().offEvent(Config::ConstConfig::Event_DateMesage, &copied);
        ASSERT_TRUE(copied);
        EXPECT_EQ(launch.Manager().Model->Pearl(), 100 - before.price);
        EXPECT_EQ(launch.Manager().Model->LoadCash(), before.cash + before.amount) << "granted at the press";
    }
    struct Case {
        const char* run;
        const std::filesystem::path& folder;
        int pearls, cash, bought;
    };
    const Case cases[] = {
        {"killed inside the press", killed.path(), 100, before.cash, 0},
        {"past the press", data.path(), 100 - before.price, before.cash + before.amount, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        TestSupport::HotelLaunch launch(c.folder);
        ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(1); }));
        Domain::GameModel& model = *launch.Manager().Model;
        EXPECT_EQ(model.Pearl(), c.pearls);
        EXPECT_EQ(model.LoadCash(), c.cash);
        EXPECT_EQ(model.ShoppingStorage().exchangeCashBuyCount.at(1), c.bought);
    }
}

TEST_F(ShopPlayTest, APearlPackPaidInMoneyIsInThePurseAtThePress) {
    TestSupport::HotelLaunch launch(data.path());
    const ShoppingHudMediator* shop = OpenShop(launch, 3, kPearlTab);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Press(*shop, "Scroll/Content/Pearls/Pearl0/BuyButton"));
    EXPECT_EQ(launch.Manager().Model->Pearl(), 63) << "before the award window is confirmed";
    EXPECT_TRUE(AwardShown());

    ASSERT_TRUE(launch.LoadHotel(1));
    EXPECT_EQ(launch.Manager().Model->Pearl(), 63);
}

} // namespace
} // namespace Game::Testing
