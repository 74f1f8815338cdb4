// Cost of opening and closing the character screen (goal: under 2 ms): hotel 1 played from the
// real launch, a power ladder of 200 steps and 50 skins, the screen opened on the power tab and
// closed again. The recycling list makes only the rows in view; the skin cells are kept, hidden,
// between openings, and the preview camera is looked up once.
#include <benchmark/benchmark.h>

#include "bench/Goal.h"

#include <memory>
#include <sstream>
#include <string>

#include "data/tables/progression/l_PersonPifuConfig.h"
#include "data/tables/progression/l_PersonPowerConfig.h"
#include "framework/ui/HudManager.h"
#include "progression/person/PersonHudMediator.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace {

using Game::LoadResourceController;
using Game::UI::Hud::PersonHudMediator;

constexpr int kPowerRows = 200;
constexpr int kSkins = 50;

std::string PowerRows() {
    static const char* codes[] = {"LvGuanShouRu", "ChanPinYunZhuanShuLiang", "YiDongSuDu", "KuoDaXianJinShouJiBanJing",
                                  "ZengJiaXiaoFeiShouRU", "TiGaoQingJieSuDU", "KuoDaQingJieBanJing"};
    std::ostringstream csv;
    csv << "Id,TargetLv,AdditionCode,AdditionValue,AdditionDesc,AdditionInfo,NeedCode,NeedCount\n";
    for (int i = 0; i < kPowerRows; ++i)
        csv << i + 1 << ',' << i + 2 << ',' << codes[i % 7] << ",0.01,bonus,bonus +1%,FamePlate," << 3 + i << '\n';
    return csv.str();
}

std::string SkinRows() {
    std::ostringstream csv;
    csv << "Id,Uid,Type,Name,RoleLv,UpValue,NeedCode1,NeedCount1,NeedCode2,NeedCount2,TypeAddition,Style,"
           "DescExtractColor,DescExtract,Desc\n";
    for (int i = 1; i <= kSkins; ++i)
        csv << i << ',' << i << ',' << (i == 1 ? "Free" : "Buy") << ",skin" << i << ",0,0,"
            << (i == 1 ? "None,0" : "Pearl,50") << ",None,0,0,None,green,50,price 50{comma}bought\n";
    return csv.str();
}

class CharacterScreen {
public:
    CharacterScreen() {
        LoadResourceController::ResetForTests();
        launch = std::make_unique<TestSupport::HotelLaunch>(data.path());
        ready = launch->PlayHotelOnePastItsGuide();
        Game::Config::l_PersonPowerConfig::LoadFromCSV(PowerRows());
        Game::Config::l_PersonPifuConfig::LoadFromCSV(SkinRows());
    }
    ~CharacterScreen() {
        launch.reset();
        LoadResourceController::ResetForTests();
    }
    void OpenAndClose() {
        Game::Managers::HudManager& huds = *LoadResourceController::GetInstance().mHudManager;
        huds.ShowAdditional<PersonHudMediator>(0);
        huds.HideAdditional<PersonHudMediator>();
    }

    TestSupport::TempDataFolder data;
    std::unique_ptr<TestSupport::HotelLaunch> launch;
    bool ready = false;
};

void BM_OpenCharacterScreen(benchmark::State& state) {
    CharacterScreen screen;
    if (!screen.ready) {
        state.SkipWithError("hotel 1 did not start");
        return;
    }
    screen.OpenAndClose(); // the first opening sets the ladder's list up
    for (auto _ : state) screen.OpenAndClose();
    Bench::ShowGoal(state, 2000, "us");
}
BENCHMARK(BM_OpenCharacterScreen)->Unit(benchmark::kMicrosecond);

} // namespace
