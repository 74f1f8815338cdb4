#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/tables/progression/l_TaskConfig.h"
#include "engine/json/JsonRecord.h"

namespace Game::Config {

// Today's drawn tasks (copies of the table rows, with their progress) and the day's reward.
struct ToDayTaskStorage {
    l_TaskConfig dayTask;
    std::vector<l_TaskConfig> dayTaskData;
    std::string taskInDay;  // day stamp of the last draw
    std::string taskInHour; // local hour of the last draw, decimal
    bool isGet = false;     // the all-tasks reward was claimed
    std::vector<int> receivedTask;

    static constexpr auto JsonFields() {
        using S = ToDayTaskStorage;
        using Engine::JsonRecord::Field;
        return std::make_tuple(Field("dayTask", &S::dayTask), Field("dayTaskData", &S::dayTaskData),
                               Field("taskInDay", &S::taskInDay), Field("taskInHour", &S::taskInHour),
                               Field("isGet", &S::isGet), Field("receivedTask", &S::receivedTask));
    }
};

} // namespace Game::Config
