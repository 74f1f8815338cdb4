// Rules on the reward, offer and progression tables. Their row classes live with the saved
// model; the checker reads their texts header-keyed, so these rules run whenever a text exists.
#include <algorithm>
#include <functional>
#include <set>

#include "data/tables/FieldConversion.h"
#include "data/tables/l_PrestigeConfig.h"
#include "data/tables/l_RoomConfig.h"
#include "tools/tablecheck/CheckContext.h"

namespace Tools {
namespace {

using Game::Config::CSVRow;

// A name's position is its number in the tables, so the order matters: CheckCurrencies relies on
// FamePlate being 3 and CheckSkins on None being 0.
const std::vector<std::string> kAwardTypes = {"None", "Cash", "Pearl",   "FamePlate", "Yuan",
                                              "Adv",  "Skin", "Carrier", "NoAdv",     "Hotel"};
// The order counts here as well, because a ShopCode may be a number: 1 is read as HighGift.
const std::vector<std::string> kShopTypes = {"None",       "HighGift",  "SurpriseGift", "ExchangeCash",
                                             "GetPearl",   "AdvFree",   "Hotel1Fund",   "PassCard",
                                             "Hotel2Fund", "Hotel3Fund"};
// CheckFunds walks positions 1 to 3 of this list as the tracks hotel 1 must have.
const std::vector<std::string> kLevelTypes = {"None", "Free", "High", "Special"};

// An enumeration field by member name or number; -1 when it names no member.
int EnumIndex(const std::vector<std::string>& names, const std::string& field) {
    // The view points into field, which outlives it as the caller's string. Blanks around the name
    // are ignored, but upper and lower case must match.
    const std::string_view name = Game::Config::TrimBlanks(field);
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    int value = 0;
    // A number must be a valid position: with the ten award names, 3 gives FamePlate, while 10
    // falls through to -1.
    if (Game::Config::TryParseTableInt(name, value) && value >= 0 && value < static_cast<int>(names.size()))
        return value;
    return -1;
}

std::string IdOf(const CSVRow& row) {
    std::string id;
    row.TryGetValue("Id", id);
    return id;
}

// One pass over the offer tables. It keeps a reference to the context, which must outlive it, and
// the set of award groups that the group rules look up.
class OfferRules {
public:
    explicit OfferRules(CheckContext& context) : context_(context) {}

    void Run() {
        // Must come before CheckGroupReferences: with the set still empty, each nonzero group
        // reference would be reported as unknown. The other checks do not depend on one another's
        // order.
        CollectAwardGroups();
        CheckAwardCodes();
        CheckGroupReferences();
        CheckCurrencies();
        CheckSkins();
        CheckTasks();
        CheckSignIn();
        CheckShop();
        CheckLevelUps();
        CheckFunds();
        CheckAdvertFund();
        CheckSurvey();
        CheckPassCards();
    }

private:
    void Fail(const std::string& table, const CSVRow& row, const std::string& message) {
        context_.report.Error(table + " Id " + IdOf(row) + ": " + message);
    }

    // Applies a rule to each row of a table, and does nothing if the context has no rows for it. A
    // table whose absence was only a warning therefore causes no further errors here.
    void ForRows(const std::string& table, const std::function<void(const CSVRow&)>& rule) {
        if (const auto* rows = context_.Rows(table))
            for (const CSVRow& row : *rows)
                rule(row);
    }

    void CollectAwardGroups() {
        ForRows("l_AwardConfig", [&](const CSVRow& row) {
            // Several award rows may share a Group; the set keeps each number once, which is
            // enough to test that a reference has a target.
            if (const auto group = context_.Int("l_AwardConfig", row, "Group")) awardGroups_.insert(*group);
        });
    }

    // Award codes are AwardType names; a Skin count names a skin, a Carrier count a ride 1-7.
    void CheckAwardCode(const std::string& table, const CSVRow& row, const std::string& codeColumn,
                        const std::string& countColumn) {
        std::string code;
        // A row without this column passes, so the code is checked only where one is given.
        if (!row.TryGetValue(codeColumn, code)) return;
        const int award = EnumIndex(kAwardTypes, code);
        if (award < 0) return Fail(table, row, codeColumn + " \"" + code + "\" is not an award kind");
        std::string countText;
        int count = 0;
        // CheckSkins passes no count column because it checks price kinds only. A count that is
        // missing or not a number ends the check here without a message, before the ride and skin
        // rules that need it.
        if (countColumn.empty() || !row.TryGetValue(countColumn, countText) ||
            !Game::Config::TryParseTableInt(countText, count))
            return;
        // Compares the name found by position rather than the raw code, so a Carrier written as 7
        // has its ride number checked too.
        if (kAwardTypes[award] == "Carrier" && (count < 1 || count > 7))
            Fail(table, row, "a ride number is 1 to 7");
        // The Rows test must come before SkinExists, which uses the skin rows without a null
        // check.
        if (kAwardTypes[award] == "Skin" && context_.Rows("l_PersonPifuConfig") && !SkinExists(count))
            Fail(table, row, "names the skin " + countText + ", which has no row");
    }

    // The caller must have made sure that l_PersonPifuConfig has rows in the context. The number
    // is turned into text for the comparison, so an Id with leading zeros does not match.
    bool SkinExists(int id) {
        const auto* skins = context_.Rows("l_PersonPifuConfig");
        return std::any_of(skins->begin(), skins->end(),
                           [&](const CSVRow& r) { return IdOf(r) == std::to_string(id); });
    }

    void CheckAwardCodes() {
        const std::pair<const char*, const char*> single[] = {
            {"l_AwardConfig", "AwardCode"},         {"l_TaskConfig", "AwardCode"},
            {"l_SignInConfig", "AwardCode"},        {"l_ShopConfig", "AwardCode"},
            {"l_SurveyConfig", "AwardCode"},        {"l_ADLevelProConfig", "AwardCode"},
            {"l_IncomeAdditionConfig", "AwardCode"}};
        for (const auto& [table, column] : single)
            ForRows(table, [&](const CSVRow& row) { CheckAwardCode(table, row, column, "AwardCount"); });
        // A pass-card row carries two awards, each with its own code and count, so both pairs are
        // checked.
        for (const char* table : {"l_PassCardConfig", "l_ADPassCardConfig"})
            ForRows(table, [&](const CSVRow& row) {
                CheckAwardCode(table, row, "AwardCode1", "AwardCount1");
                CheckAwardCode(table, row, "AwardCode2", "AwardCount2");
            });
    }

    void CheckGroup(const std::string& table, const CSVRow& row, const std::string& column) {
        // Without the award table the set of groups is empty and would make each reference look
        // broken.
        if (!context_.Rows("l_AwardConfig")) return;
        std::string text;
        int group = 0;
        // Group 0 means no award group, and a missing or non-numeric field is passed over in the
        // same way.
        if (!row.TryGetValue(column, text) || !Game::Config::TryParseTableInt(text, group) || group == 0)
            return;
        if (!awardGroups_.count(group))
            Fail(table, row, column + " " + text + " names no l_AwardConfig group");
    }

    void CheckGroupReferences() {
        if (!context_.Rows("l_AwardConfig")) return;
        // Prestige stages come from their row class, not from header-keyed rows, so the error is
        // built from stage.Id instead of going through Fail.
        for (const auto& stage : Game::Config::l_PrestigeConfig::List())
            if (stage.AwardGroup != 0 && !awardGroups_.count(stage.AwardGroup))
                context_.Error("l_PrestigeConfig", stage.Id,
                               "AwardGroup " + std::to_string(stage.AwardGroup) +
                                   " names no l_AwardConfig group");
        // l_FundLevelConfig appears twice because its rows can point at award groups from two
        // columns.
        const std::pair<const char*, const char*> references[] = {{"l_LevelUpConfig", "AwardGroup"},
                                                                  {"l_ShopConfig", "AwardGroup"},
                                                                  {"l_SignInConfig", "AwardGroup"},
                                                                  {"l_FundLevelConfig", "AwardGroup"},
                                                                  {"l_FundLevelConfig", "ItemAwardGroup"}};
        for (const auto& [table, column] : references)
            ForRows(table, [&](const CSVRow& row) { CheckGroup(table, row, column); });
    }

    // Income boosts and powers are paid in fame plates: check and charge the same currency.
    void CheckCurrencies() {
        for (const char* table : {"l_IncomeAdditionConfig", "l_PersonPowerConfig"})
            ForRows(table, [&](const CSVRow& row) {
                // 3 is the position of FamePlate in kAwardTypes, so NeedCode may hold either the
                // name or the number.
                if (EnumIndex(kAwardTypes, context_.Text(row, "NeedCode")) != 3)
                    Fail(table, row, "NeedCode must be FamePlate");
            });
    }

    void CheckSkins() {
        const auto* skins = context_.Rows("l_PersonPifuConfig");
        if (!skins) return;
        // Returns early since the row rules below include two that apply to skin 1 only.
        if (!SkinExists(1))
            return context_.report.Error("l_PersonPifuConfig needs the skin Id 1, owned from the start");
        for (const CSVRow& row : *skins) {
            // Checks that the price kinds are known; with no count column given, amounts are not
            // looked at.
            CheckAwardCode("l_PersonPifuConfig", row, "NeedCode1", "");
            CheckAwardCode("l_PersonPifuConfig", row, "NeedCode2", "");
            if (IdOf(row) == "1" && EnumIndex(kAwardTypes, context_.Text(row, "NeedCode1")) != 0)
                Fail("l_PersonPifuConfig", row, "skin 1 is free: NeedCode1 must be None");
            const std::string type(Game::Config::TrimBlanks(context_.Text(row, "Type")));
            // Type is compared as trimmed text, so Free is accepted by its name or as a plain 0.
            if (IdOf(row) == "1" && type != "Free" && type != "0")
                Fail("l_PersonPifuConfig", row, "skin 1 is owned from the start: Type must be Free");
        }
    }

    void CheckTasks() {
        const auto* tasks = context_.Rows("l_TaskConfig");
        if (!tasks) return;
        // perDay stays -1 until a day row is seen, which tells "no day row" apart from a day row
        // whose MaxRate is 0.
        int perDay = -1, candidates = 0;
        for (const CSVRow& row : *tasks) {
            const auto day = context_.Int("l_TaskConfig", row, "IsDayTask");
            if (day && *day != 0) {
                // The second day row is reported, yet its MaxRate still replaces the first one in
                // the comparison below.
                if (perDay >= 0) Fail("l_TaskConfig", row, "a second day row");
                perDay = context_.Int("l_TaskConfig", row, "MaxRate").value_or(0);
                // The day row sets the daily number and is not a task itself, so it needs no count
                // text and is not a candidate.
                continue;
            }
            if (context_.Text(row, "TaskText").find("{0}") == std::string::npos)
                Fail("l_TaskConfig", row, "TaskText needs \"{0}\" for the count");
            // A task without a readable Hotel gets 99 and so does not count. With MaxRate 5 and
            // four tasks of hotel 1, the check after the loop reports an error.
            if (context_.Int("l_TaskConfig", row, "Hotel").value_or(99) <= 1) ++candidates;
        }
        // Covers a missing day row (-1) and a MaxRate that is 0, negative or unreadable. Returning
        // keeps such a value out of the comparison with candidates.
        if (perDay < 1)
            return context_.report.Error(
                "l_TaskConfig needs one day row (IsDayTask 1) with MaxRate 1 or more");
        if (candidates < perDay)
            context_.report.Error("l_TaskConfig offers " + std::to_string(perDay) + " tasks a day but only " +
                                  std::to_string(candidates) + " tasks of hotel 1");
    }

    void CheckSignIn() {
        const auto* days = context_.Rows("l_SignInConfig");
        if (!days) return;
        bool box = false;
        std::set<int> daily;
        for (const CSVRow& row : *days) {
            const auto id = context_.Int("l_SignInConfig", row, "Id");
            const auto accumulated = context_.Int("l_SignInConfig", row, "IsAcc");
            // A box row does not count as a day: if the row with Id 7 has IsAcc 1, day 7 is still
            // reported as missing.
            if (accumulated && *accumulated != 0)
                box = true;
            else if (id)
                daily.insert(*id);
        }
        for (int day = 1; day <= 7; ++day)
            if (!daily.count(day))
                context_.report.Error("l_SignInConfig needs the day row Id " + std::to_string(day));
        if (!box) context_.report.Error("l_SignInConfig needs a box row (IsAcc 1)");
    }

    void CheckShop() {
        const auto* shop = context_.Rows("l_ShopConfig");
        if (!shop) return;
        // The services hub runs the first row of each of these kinds; a second one would never run.
        for (const char* kind : {"HighGift", "SurpriseGift", "PassCard", "ExchangeCash"}) {
            // Kinds are compared by position, so rows that write ShopCode as a name and as a
            // number are counted together.
            const int wanted = EnumIndex(kShopTypes, kind);
            const auto count = std::count_if(shop->begin(), shop->end(), [&](const CSVRow& row) {
                return EnumIndex(kShopTypes, context_.Text(row, "ShopCode")) == wanted;
            });
            if (count == 0) context_.report.Error(std::string("l_ShopConfig needs a ") + kind + " row");
            // ExchangeCash alone may have several rows; it still needs at least one.
            if (count > 1 && std::string_view(kind) != "ExchangeCash")
                context_.report.Error(std::string("l_ShopConfig has more than one ") + kind + " row");
        }
        for (const CSVRow& row : *shop)
            if (EnumIndex(kShopTypes, context_.Text(row, "ShopCode")) < 0)
                Fail("l_ShopConfig", row, "ShopCode is no shop kind");
        // Shop rows 12 and 13 are the daily deals of the guide and of the gold and pearl advert placements.
        for (const char* id : {"12", "13"})
            if (std::none_of(shop->begin(), shop->end(), [&](const CSVRow& row) { return IdOf(row) == id; }))
                context_.report.Error(std::string("l_ShopConfig needs the row Id ") + id);
    }

    // The level-up window needs a row for every level hotel 1 can rise to.
    void CheckLevelUps() {
        const auto* rows = context_.Rows("l_LevelUpConfig");
        const auto* stage1 = Game::Config::l_PrestigeConfig::Find(1, 1);
        if (!rows || !stage1) return;
        // Level 1 is where the hotel starts, so it needs no row. If stage 1 ends at level 6, the
        // five rows for levels 2 to 6 must exist.
        for (int level = 2; level <= stage1->Level; ++level) {
            const bool found = std::any_of(rows->begin(), rows->end(), [&](const CSVRow& row) {
                // Hotel and Level are compared as text, so they must be written as plain numbers.
                return context_.Text(row, "Hotel") == "1" &&
                       context_.Text(row, "Level") == std::to_string(level);
            });
            if (!found)
                context_.report.Error("l_LevelUpConfig has no row for hotel 1 level " +
                                      std::to_string(level));
        }
    }

    void CheckFunds() {
        const auto* rows = context_.Rows("l_FundLevelConfig");
        if (!rows) return;
        std::set<int> kinds;
        for (const CSVRow& row : *rows) {
            const int kind = EnumIndex(kLevelTypes, context_.Text(row, "Type"));
            if (kind < 0) Fail("l_FundLevelConfig", row, "Type is no fund track");
            // The Type of every row is checked, but only hotel 1 rows count towards the required
            // tracks. An unknown Type adds -1, which the loop below does not look for.
            if (context_.Text(row, "Hotel") == "1") kinds.insert(kind);
        }
        // Starts at 1 because position 0 is None, which is not a track.
        for (int kind = 1; kind <= 3; ++kind)
            if (!kinds.count(kind))
                context_.report.Error("l_FundLevelConfig needs the " + kLevelTypes[kind] +
                                      " track of hotel 1");
    }

    // The two growth funds keep the claimed ids of a hotel in one list (l_AwardConfig ids of the
    // growth fund, l_ADLevelProConfig ids of the advert fund): an advert reward whose id is also a
    // reward row's id would be claimed, or shown claimed, along with it. PreId names rows of its table.
    void CheckAdvertFund() {
        const auto* rows = context_.Rows("l_ADLevelProConfig");
        if (!rows) return;
        std::set<int> awardIds;
        ForRows("l_AwardConfig", [&](const CSVRow& row) {
            if (const auto id = context_.Int("l_AwardConfig", row, "Id")) awardIds.insert(*id);
        });
        // All ids are gathered before any PreId is checked, so a row may name one that stands
        // later in the table.
        std::set<int> ids;
        for (const CSVRow& row : *rows)
            if (const auto id = context_.Int("l_ADLevelProConfig", row, "Id")) ids.insert(*id);
        for (const CSVRow& row : *rows) {
            const auto id = context_.Int("l_ADLevelProConfig", row, "Id");
            if (id && awardIds.count(*id))
                Fail("l_ADLevelProConfig", row, "Id is also an l_AwardConfig Id (both funds share the claimed list)");
            // The decoded text needs its own variable, because rest and part are views into it and
            // would dangle if it were a temporary.
            const std::string preIds = Game::Config::DecodeTableText(context_.Text(row, "PreId"));
            std::string_view rest = preIds;
            // Cuts the list at its commas. From "3, 5" the first turn takes 3 and leaves " 5"; the
            // second finds no comma, takes the trimmed 5 and empties rest, which ends the loop.
            for (std::string_view part; !rest.empty();) {
                const auto comma = rest.find(',');
                part = Game::Config::TrimBlanks(rest.substr(0, comma));
                rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
                int pre = 0;
                // Empty entries, as left by a doubled comma, are skipped; rest has already moved
                // on, so the loop cannot stall.
                if (part.empty()) continue;
                if (!Game::Config::TryParseTableInt(part, pre) || !ids.count(pre))
                    Fail("l_ADLevelProConfig", row, "PreId entry " + std::string(part) + " names no row");
            }
        }
    }

    // The survey's PreRoom names a room row (not a room level row).
    void CheckSurvey() {
        ForRows("l_SurveyConfig", [&](const CSVRow& row) {
            // A missing or unreadable PreRoom becomes 0, which means that no room is asked for.
            const int room = context_.Int("l_SurveyConfig", row, "PreRoom").value_or(0);
            if (room != 0 && !Game::Config::l_RoomConfig::FindById(room))
                Fail("l_SurveyConfig", row, "PreRoom names no l_RoomConfig row");
        });
    }

    // Points level the pass card by l_PassCardConfig while the advert pass card shows the levels
    // and prices of l_ADPassCardConfig: both must list the same levels at the same prices.
    void CheckPassCards() {
        // Lists the Level and LevelPrice of the Period 1 rows in table order. Rows of other
        // periods are left out of the comparison.
        const auto levelsOf = [&](const std::string& table) {
            std::vector<std::pair<std::string, std::string>> levels;
            ForRows(table, [&](const CSVRow& row) {
                if (context_.Int(table, row, "Period").value_or(0) == 1)
                    levels.emplace_back(context_.Text(row, "Level"), context_.Text(row, "LevelPrice"));
            });
            return levels;
        };
        // A table without rows in the context would give an empty list and a misleading difference
        // in size.
        if (!context_.Rows("l_PassCardConfig") || !context_.Rows("l_ADPassCardConfig")) return;
        const auto standard = levelsOf("l_PassCardConfig");
        const auto advert = levelsOf("l_ADPassCardConfig");
        if (standard.size() != advert.size()) {
            context_.report.Error("l_ADPassCardConfig has " + std::to_string(advert.size()) +
                                  " pass-card levels, l_PassCardConfig " + std::to_string(standard.size()));
            // The loop below uses one index for both lists, so it must not run when their lengths
            // differ.
            return;
        }
        // Rows are compared by position and as text: the same levels in another order, or a price
        // written as 10 in one table and 10.0 in the other, count as different. The row number in
        // the message counts Period 1 rows, not table Ids.
        for (std::size_t i = 0; i < standard.size(); ++i)
            if (standard[i] != advert[i])
                context_.report.Error("l_ADPassCardConfig level row " + std::to_string(i + 1) + " (Level " +
                                      advert[i].first + ", LevelPrice " + advert[i].second +
                                      ") differs from l_PassCardConfig (Level " + standard[i].first +
                                      ", LevelPrice " + standard[i].second + ")");
    }

    CheckContext& context_;
    // Group numbers found in l_AwardConfig, filled once by CollectAwardGroups and only read
    // afterwards.
    std::set<int> awardGroups_;
};

} // namespace

void CheckOfferTables(CheckContext& context) {
    // A new object for each call, so no award groups carry over from a folder checked earlier.
    OfferRules(context).Run();
}

} // namespace Tools
