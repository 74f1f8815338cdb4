#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/PassCardStorage.h"
#include "data/tables/progression/l_ADPassCardConfig.h"
#include "data/tables/progression/l_PassCardConfig.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "progression/passcard/PassCardItemView.h"
#include "progression/passcard/PassCardList.h"
#include "progression/passcard/PassCardWindows.h"
#include "services/behaviours/SceneBehaviours.h"
#include "services/modules/InterfaceComponents.h"
#include "tests/services/hud/PlayWindowFixture.h"

namespace Game::Testing {

// A level on a fresh hub with both pass-card windows from their shipped templates, over five
// levels of 100 points each: level n pays n x 100 cash on the free track and n pearls on the high
// one; the advert table has the same levels, its level 3 high reward taken by advert.
class PassCardWindowFixture : public PlayWindowFixture {
protected:
    static constexpr int Levels = 5;

    PassCardWindowFixture() {
        Level::Interface::RegisterInterfaceComponents();
        Behaviours::RegisterSceneBehaviours();
        UI::Hud::RegisterPassCardWindows();
        std::vector<Row> rows;
        for (int level = 1; level <= Levels; ++level)
            rows.push_back({{"Id", std::to_string(level)},
                            {"Level", std::to_string(level)},
                            {"Period", "1"},
                            {"AwardCode1", "Cash"},
                            {"AwardCount1", std::to_string(100 * level)},
                            {"AwardCode2", "Pearl"},
                            {"AwardCount2", std::to_string(level)},
                            {"LevelPrice", "100"},
                            {"Method", level == 3 ? "Adv" : "None"}});
        LoadRows<Config::l_PassCardConfig>(rows);
        LoadRows<Config::l_ADPassCardConfig>(rows);
        context.Install(timer);
        context.ApplyInstall();
        StartLevel();
    }
    ~PassCardWindowFixture() override {
        hudManager.ClearAdditional();
        Config::l_PassCardConfig::Clear();
        Config::l_ADPassCardConfig::Clear();
    }

    Config::PassCardStorage& Card() { return Model().PassCardStorage(); }
    void AtLevel(int lvl, int points = 0) {
        Card().lvl = lvl;
        Card().guangNow = points;
    }

    // The row of a level: the list runs from the last level down to level 1.
    static UI::Hud::PassCardItemView& RowOf(const UI::Hud::PassCardList& list, int level) {
        return *list.Slots().at(static_cast<size_t>(Levels - level));
    }
    static UI::Hud::PassCardItemItemView& ItemOf(const UI::Hud::PassCardList& list, int level, bool high) {
        UI::Hud::PassCardItemView& row = RowOf(list, level);
        return *(high ? row._itemView2 : row._itemView1);
    }
    static bool CanPress(const Engine::Ref<Engine::Button>& button) {
        return button && button->gameObject().activeInHierarchy() && button->IsInteractable();
    }
    static bool Press(const Engine::Ref<Engine::Button>& button) {
        if (!CanPress(button)) return false;
        button->onClick.Invoke();
        return true;
    }
    static bool Claimable(const UI::Hud::PassCardList& list, int level, bool high) {
        return CanPress(ItemOf(list, level, high)._buttonGet);
    }
    // What the disk holds under a key, read apart from the game's own store (a restart after a
    // kill would read just this).
    std::optional<Engine::PrefsStore::Value> OnDisk(const std::string& key) const {
        auto store = Engine::PrefsStore::Open(dataFolder.path() / Engine::PlayerPrefs::FileName);
        const Engine::PrefsStore::Value* value = store ? store->Find(key) : nullptr;
        if (value == nullptr) return std::nullopt;
        return *value;
    }
    int StoredCash() const {
        const auto value = OnDisk(account + "_Cash1");
        return value ? std::get<int>(*value) : -1;
    }
    std::string StoredModel() const {
        const auto value = OnDisk("Trovask_Manager");
        return value ? std::get<std::string>(*value) : std::string();
    }
    static void FlightsLanded() {
        Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_ListenCashTwen,
                                                       std::string("all"));
    }
    // One second of the game's timer.
    void TickSecond() {
        milliseconds += 1000.0;
        timer.Update();
    }

    double milliseconds = 0.0;
    Core::Timer timer{[this] { return milliseconds; }};
};

} // namespace Game::Testing
