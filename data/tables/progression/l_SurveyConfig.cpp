/*
 * Pairs the survey columns with row members and chooses the next question for a room from those
 * the player has not answered.
 */
#include "data/tables/progression/l_SurveyConfig.h"

#include <algorithm>

namespace Game::Config {

std::span<const TableColumn<l_SurveyConfig>> l_SurveyConfig::Columns() {
    static const TableColumn<l_SurveyConfig> columns[] = {
        Column<&l_SurveyConfig::Id>("Id"),
        Column<&l_SurveyConfig::Question>("Question"),
        Column<&l_SurveyConfig::AnswerA>("AnswerA"),
        Column<&l_SurveyConfig::AnswerB>("AnswerB"),
        Column<&l_SurveyConfig::AnswerC>("AnswerC"),
        Column<&l_SurveyConfig::AnswerD>("AnswerD"),
        Column<&l_SurveyConfig::IsMultiple>("IsMultiple"),
        Column<&l_SurveyConfig::AwardCode>("AwardCode"),
        Column<&l_SurveyConfig::AwardCount>("AwardCount"),
        Column<&l_SurveyConfig::PreHotel>("PreHotel"),
        Column<&l_SurveyConfig::PreRoom>("PreRoom"),
    };
    return columns;
}

// The answered list holds question row ids, not room ids. With two questions for one room, the
// first in the table is returned until its Id is in the list, then the second, then null.
const l_SurveyConfig* l_SurveyConfig::ForRoom(int roomRowId, int hotel, const std::vector<int>& answered) {
    return First([&](const l_SurveyConfig& row) {
        return row.PreRoom == roomRowId && row.PreHotel == hotel &&
               std::find(answered.begin(), answered.end(), row.Id) == answered.end();
    });
}

} // namespace Game::Config
