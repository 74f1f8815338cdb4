#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/tables/l_Table.h"
#include "data/tables/progression/AwardType.h"
#include "data/tables/progression/TaskType.h"
#include "engine/json/JsonRecord.h"

namespace Game::Config {

// A daily task. The row with IsDayTask set describes the day: its MaxRate is the number of
// tasks drawn and its award the reward for finishing them all. Drawn rows are kept whole in
// the saved model under lower-case member names.
class l_TaskConfig : public l_Table<l_TaskConfig> {
public:
    int Id = 0;
    TaskType TaskCode = TaskType::None;
    std::string TaskText;
    int CurrentCount = 0;
    int TaskTargetCount = 0;
    AwardType AwardCode = AwardType::None;
    int AwardCount = 0;
    int TaskGroup = 0;
    int Hotel = 0;
    bool IsDayTask = false;
    int Rate = 0;
    int MaxRate = 0;

    static constexpr std::string_view TableName = "l_TaskConfig";
    static std::span<const TableColumn<l_TaskConfig>> Columns();

    // The day row: the first row with IsDayTask set, or null.
    static const l_TaskConfig* DayRow();
    // The tasks that can be drawn: rows that are not day rows, whose Hotel is at most the
    // hotels owned; with hotel 3 above level 30 the building and hiring kinds drop out.
    static std::vector<const l_TaskConfig*> Candidates(int hotelsOwned, int hotel3Level);
    // Today's tasks: the day row's MaxRate distinct candidates (all of them when there are
    // fewer) in drawing order, as copies with target, award and text set for their position.
    // pickBelow(n) returns a uniform index in [0, n).
    static std::vector<l_TaskConfig> DrawDay(int hotelsOwned, int hotel3Level,
                                             const std::function<int(int)>& pickBelow);
    // The row as drawn at position (from 0): target Rate x (position + 1) cut to MaxRate,
    // award position + 1, "{0}" in the text replaced by the target.
    l_TaskConfig DrawnAt(int position) const;

    // The saved form of a drawn task (lower-case member names, enumerations as integers).
    static constexpr auto JsonFields() {
        using S = l_TaskConfig;
        using Engine::JsonRecord::Field;
        return std::make_tuple(
            Field("id", &S::Id), Field("taskCode", &S::TaskCode), Field("taskText", &S::TaskText),
            Field("currentCount", &S::CurrentCount), Field("taskTargetCount", &S::TaskTargetCount),
            Field("awardCode", &S::AwardCode), Field("awardCount", &S::AwardCount),
            Field("taskGroup", &S::TaskGroup), Field("hotel", &S::Hotel), Field("isDayTask", &S::IsDayTask),
            Field("rate", &S::Rate), Field("maxRate", &S::MaxRate));
    }
};

} // namespace Game::Config
