#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/l_Table.h"
#include "data/tables/progression/AwardType.h"

namespace Game::Config {

// A survey question, asked in hotel PreHotel when the room with row id PreRoom is bought.
class l_SurveyConfig : public l_Table<l_SurveyConfig> {
public:
    int Id = 0;
    std::string Question;
    std::string AnswerA;
    std::string AnswerB;
    std::string AnswerC;
    std::string AnswerD;
    bool IsMultiple = false;
    AwardType AwardCode = AwardType::None;
    int AwardCount = 0;
    int PreHotel = 0;
    int PreRoom = 0;

    static constexpr std::string_view TableName = "l_SurveyConfig";
    static std::span<const TableColumn<l_SurveyConfig>> Columns();

    // The question asked when the room with row id roomRowId is bought in hotel: the first
    // row for that room and hotel not answered yet, or null.
    static const l_SurveyConfig* ForRoom(int roomRowId, int hotel, const std::vector<int>& answered);
};

} // namespace Game::Config
