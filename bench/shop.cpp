// Cost of opening the shop (goal: under 1 ms): hotel 1 played from the real launch on the
// default tables, the shop opened with every section shown (gift cards, cash packs, pearl
// packs, daily deals) and closed again. Every opening prices each row and works out the cash
// packs and the third deal from the money box.
#include <benchmark/benchmark.h>

#include "bench/Goal.h"

#include <memory>

#include "framework/ui/HudManager.h"
#include "progression/shop/ShoppingHudMediator.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace {

using Game::LoadResourceController;
using Game::UI::Hud::ShoppingHudMediator;

class Shop {
public:
    Shop() {
        LoadResourceController::ResetForTests();
        launch = std::make_unique<TestSupport::HotelLaunch>(data.path());
        ready = launch->PlayHotelOnePastItsGuide();
    }
    ~Shop() {
        launch.reset();
        LoadResourceController::ResetForTests();
    }
    void OpenAndClose() {
        Game::Managers::HudManager& huds = *LoadResourceController::GetInstance().mHudManager;
        huds.ShowAdditional<ShoppingHudMediator>(0);
        huds.HideAdditional<ShoppingHudMediator>();
    }

    TestSupport::TempDataFolder data;
    std::unique_ptr<TestSupport::HotelLaunch> launch;
    bool ready = false;
};

void BM_OpenShop(benchmark::State& state) {
    Shop shop;
    if (!shop.ready) {
        state.SkipWithError("hotel 1 did not start");
        return;
    }
    for (auto _ : state) shop.OpenAndClose();
    Bench::ShowGoal(state, 1000, "us");
}
BENCHMARK(BM_OpenShop)->Unit(benchmark::kMicrosecond);

} // namespace
