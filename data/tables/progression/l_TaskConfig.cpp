/*
 * Pairs the task columns with row members and draws the daily tasks. DrawDay reads the number of
 * tasks from the day row, takes random picks out of the Candidates pool and passes each through
 * DrawnAt, which sets target, reward and text by drawing position. Table rows are left unchanged,
 * since the drawn tasks are copies.
 */
#include "data/tables/progression/l_TaskConfig.h"

#include <algorithm>

namespace Game::Config {

std::span<const TableColumn<l_TaskConfig>> l_TaskConfig::Columns() {
    static const TableColumn<l_TaskConfig> columns[] = {
        Column<&l_TaskConfig::Id>("Id"),
        Column<&l_TaskConfig::TaskCode>("TaskCode"),
        Column<&l_TaskConfig::TaskText>("TaskText"),
        Column<&l_TaskConfig::CurrentCount>("CurrentCount"),
        Column<&l_TaskConfig::TaskTargetCount>("TaskTargetCount"),
        Column<&l_TaskConfig::AwardCode>("AwardCode"),
        Column<&l_TaskConfig::AwardCount>("AwardCount"),
        Column<&l_TaskConfig::TaskGroup>("TaskGroup"),
        Column<&l_TaskConfig::Hotel>("Hotel"),
        Column<&l_TaskConfig::IsDayTask>("IsDayTask"),
        Column<&l_TaskConfig::Rate>("Rate"),
        Column<&l_TaskConfig::MaxRate>("MaxRate"),
    };
    return columns;
}

const l_TaskConfig* l_TaskConfig::DayRow() {
    return First([](const l_TaskConfig& row) { return row.IsDayTask; });
}

std::vector<const l_TaskConfig*> l_TaskConfig::Candidates(int hotelsOwned, int hotel3Level) {
    // Level 30 itself still offers the building and hiring tasks; they drop out from 31.
    const bool buildingDone = hotel3Level > 30;
    return All([&](const l_TaskConfig& row) {
        if (row.IsDayTask || row.Hotel > hotelsOwned) return false;
        if (!buildingDone) return true;
        switch (row.TaskCode) {
        case TaskType::BuildHotel:
        case TaskType::UpCleaner:
        case TaskType::HireCleaner:
        case TaskType::UpWaiter:
        case TaskType::BuildRoom:
            return false;
        default:
            return true;
        }
    });
}

std::vector<l_TaskConfig> l_TaskConfig::DrawDay(int hotelsOwned, int hotel3Level,
                                                const std::function<int(int)>& pickBelow) {
    const l_TaskConfig* day = DayRow();
    if (!day) return {};
    std::vector<const l_TaskConfig*> left = Candidates(hotelsOwned, hotel3Level);
    // A negative MaxRate is raised to 0 before it becomes unsigned; otherwise -1 would turn into a
    // huge count and draw the whole pool. The cap at the pool size keeps left non-empty inside the
    // loop.
    const std::size_t count = std::min<std::size_t>(std::max(day->MaxRate, 0), left.size());
    std::vector<l_TaskConfig> drawn;
    drawn.reserve(count);
    while (drawn.size() < count) {
        const int size = static_cast<int>(left.size());
        // Clamping keeps the index valid whatever pickBelow returns.
        const int pick = std::clamp(pickBelow(size), 0, size - 1);
        drawn.push_back(left[pick]->DrawnAt(static_cast<int>(drawn.size())));
        // Removing the pick is what keeps a row from being drawn twice.
        left.erase(left.begin() + pick);
    }
    return drawn;
}

l_TaskConfig l_TaskConfig::DrawnAt(int position) const {
    l_TaskConfig task = *this;
    // With Rate 5 and MaxRate 12, positions 0, 1 and 2 get targets 5, 10 and 12, and awards of 1,
    // 2 and 3. On ordinary rows MaxRate is thus a cap on the target, not a number of tasks.
    task.TaskTargetCount = std::min(Rate * (position + 1), MaxRate);
    task.AwardCount = position + 1;
    const std::string target = std::to_string(task.TaskTargetCount);
    for (auto at = task.TaskText.find("{0}"); at != std::string::npos;
         at = task.TaskText.find("{0}", at + target.size()))
        task.TaskText.replace(at, 3, target);
    return task;
}

} // namespace Game::Config
