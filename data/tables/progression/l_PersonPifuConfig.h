#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/tables/l_Table.h"
#include "data/tables/progression/AwardType.h"
#include "data/tables/progression/PersonPifuType.h"
#include "data/tables/progression/RoleStyle.h"

namespace Game::Config {

// A skin of the character; NeedCode1 None marks a skin granted once its unlock condition
// (Type with TypeAddition) holds.
class l_PersonPifuConfig : public l_Table<l_PersonPifuConfig> {
public:
    int Id = 0;
    int Uid = 0;
    PersonPifuType Type = PersonPifuType::Free;
    std::string Name;
    int RoleLv = 0;
    int UpValue = 0;
    AwardType NeedCode1 = AwardType::None;
    int NeedCount1 = 0;
    AwardType NeedCode2 = AwardType::None;
    int NeedCount2 = 0;
    int TypeAddition = 0;
    RoleStyle Style = RoleStyle::None;
    std::string DescExtractColor;
    std::string DescExtract;
    std::string Desc;

    static constexpr std::string_view TableName = "l_PersonPifuConfig";
    static std::span<const TableColumn<l_PersonPifuConfig>> Columns();
};

} // namespace Game::Config
