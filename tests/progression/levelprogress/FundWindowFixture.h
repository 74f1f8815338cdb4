#pragma once

#include <string>
#include <vector>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/LevelProgressStorage.h"
#include "data/tables/l_PrestigeConfig.h"
#include "data/tables/progression/l_GrowthFundConfig.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/EventManager.h"
#include "progression/levelprogress/FundCellView.h"
#include "progression/levelprogress/FundWindows.h"
#include "services/modules/InterfaceComponents.h"
#include "tests/services/hud/PlayWindowFixture.h"

namespace Game::Testing {

// The growth-fund windows on their shipped templates over a level of hotel 1 on a fresh hub.
// Hotel 1's stage caps are levels 3, 5 and 7; its banner is "成长基金".
class FundWindowFixture : public PlayWindowFixture {
protected:
    FundWindowFixture() {
        Level::Interface::RegisterInterfaceComponents();
        UI::Hud::RegisterFundWindows();
        LoadRows<Config::l_PrestigeConfig>(
            {{{"Id", "11"}, {"PrestigeLv", "1"}, {"Level", "3"}, {"Hotel", "1"}},
             {{"Id", "12"}, {"PrestigeLv", "2"}, {"Level", "5"}, {"Hotel", "1"}},
             {{"Id", "13"}, {"PrestigeLv", "3"}, {"Level", "7"}, {"Hotel", "1"}}});
        LoadRows<Config::l_GrowthFundConfig>({{{"Id", "1"},
                                               {"Name", "成长基金"},
                                               {"Desc", "升级领奖"},
                                               {"SpriteName", "banner1"},
                                               {"Hotel", "1"}}});
    }
    ~FundWindowFixture() override {
        hudManager.ClearAdditional();
        Config::l_GrowthFundConfig::Clear();
    }

    // The hotel at `level` of prestige stage `stage` before the level starts.
    void AtLevel(int level, int stage = 1) {
        Engine::PlayerPrefs::SetInt(account + "_HotelLvl1", level);
        Engine::PlayerPrefs::SetInt(account + "_HotelPrestigeLvl1", stage);
    }
    Config::LevelProgressStorage& Record() { return Model().LevelProgressStorageList().at(0); }
    std::unique_ptr<Domain::GameModel> Saved() const { return Domain::GameModel::Load(config); }

    // A finger on the cell: only when it is shown and its button can be pressed.
    static bool Tap(UI::Hud::FundCellView& cell) {
        if (!cell._showbutton || !cell.gameObject().activeInHierarchy() ||
            !cell._showbutton->IsInteractable())
            return false;
        cell._showbutton->onClick.Invoke();
        return true;
    }
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    static bool Shown(const Engine::Ref<Engine::Button>& button) {
        return button && button->gameObject().activeSelf();
    }
    using PlayWindowFixture::Shown;

    static void FlightsLanded() {
        Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_ListenCashTwen,
                                                       std::string("all"));
    }
};

} // namespace Game::Testing
