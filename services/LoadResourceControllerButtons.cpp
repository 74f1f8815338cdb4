// The main HUD's side buttons, daily tasks, pass points, the growth fund's records and the survey.
#include "services/LoadResourceController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_ADLevelProConfig.h"
#include "data/tables/progression/l_FundLevelConfig.h"
#include "data/tables/progression/l_PassCardConfig.h"
#include "data/tables/progression/l_PersonPowerConfig.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "data/tables/progression/l_SurveyConfig.h"
#include "framework/core/EventManager.h"
#include "framework/core/TimeUtil.h"
#include "flow/GameManager.h"
#include "progression/signin/SignInHudMediator.h"
#include "progression/survey/SurveyHudMediator.h"

namespace Game {

using Config::AwardType;
using Config::ButtonType;
using Config::ConstConfig;
using Config::HudButtonMode;
using Config::ShopType;

namespace {

// Guide steps that gate the side buttons.
constexpr int kStepPerson = 7;
constexpr int kStepFund = 9;
constexpr int kStepShop = 11;
constexpr int kStepTask = 13;
constexpr int kStepCompass = 15;
constexpr int kStepPassCard = 16;
constexpr int kStepMap = 19;
constexpr int kStepVip = 23;
constexpr int kStepSignIn = 27;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

HudButtonMode Button(ButtonType type, bool active, bool award = false) {
    HudButtonMode mode;
    mode.type = type;
    mode.active = active;
    mode.award = award;
    return mode;
}

} // namespace

void LoadResourceController::SendButton(const HudButtonMode& mode) const {
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_BtnHudButton, mode);
}

std::string LoadResourceController::DiscountText(float ratio) {
    // In hundredths of a percent, so that float ratios read as the percentages they stand for.
    const double percent = std::round((1.0 - static_cast<double>(ratio)) * 100.0 * 100.0) / 100.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", percent == 0.0 ? 0.0 : percent);
    std::string digits = text;
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
    return digits + "%";
}

std::optional<long long> LoadResourceController::SecondsUntilDate(std::string_view date, std::time_t now) {
    int parts[3] = {0, 0, 0};
    std::string_view rest = date;
    for (int i = 0; i < 3; ++i) {
        const std::size_t slash = rest.find('/');
        const std::string_view field = rest.substr(0, slash);
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), parts[i]);
        if (field.empty() || error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
        if ((i < 2) == (slash == std::string_view::npos)) return std::nullopt;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    if (parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31) return std::nullopt;
    std::tm midnight{};
    midnight.tm_year = parts[0] - 1900;
    midnight.tm_mon = parts[1] - 1;
    midnight.tm_mday = parts[2];
    midnight.tm_isdst = -1;
    const std::time_t then = std::mktime(&midnight);
    if (then == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<long long>(std::difftime(then, now));
}

// --- Every button ---------------------------------------------------------------------------

void LoadResourceController::RefGamePlayButtonState() {
    if (!_hasShopConfig || mGameManager == nullptr) return;
    RefActionBtn_Person();
    RefActionBtn_Jijin();
    RefActionBtn_Shop();
    RefActionBtn_CashActivity();
    AwaitToDayTask(TaskType::None);
    RefActionBtn_Compass();
    RefActionBtn_Sigin();
    OnPassCardBecaming(0);
    RefActionBtn_Map();
    RefGameActivity(true);
}

void LoadResourceController::RefActionBtn_Person() {
    Domain::GameModel* model = Model();
    if (model == nullptr) return;
    bool payable = false;
    const auto& powers = Config::l_PersonPowerConfig::List();
    const int position = model->LoadPersonLvl() - 1;
    if (position >= 0 && position < static_cast<int>(powers.size())) {
        const Config::l_PersonPowerConfig& next = powers[static_cast<std::size_t>(position)];
        if (next.NeedCode == AwardType::FamePlate)
            payable = model->FamePlate() >= next.NeedCount;
        else if (next.NeedCode == AwardType::Cash)
            payable = model->Cash() >= next.NeedCount;
        else if (next.NeedCode == AwardType::Pearl)
            payable = model->Pearl() >= next.NeedCount;
    }
    SendButton(Button(ButtonType::Person, IsBtnShow(kStepPerson), payable || IsPifuAwardHint));
}

void LoadResourceController::RefActionBtn_Jijin() {
    if (mGameManager == nullptr) return;
    const int hotel = CurrentHotel();
    const int level = Model()->LoadLvl(0);
    bool award = false;
    for (const Config::l_ADLevelProConfig* row : Config::l_ADLevelProConfig::RowsOf(hotel)) {
        if (row->Group <= level && !LevelIsReceive(row->Id)) {
            award = true;
            break;
        }
    }
    SendButton(Button(ButtonType::ProgressBar, IsBtnShow(kStepFund), award));
}

void LoadResourceController::RefActionBtn_Shop() {
    Domain::GameModel* model = Model();
    if (model == nullptr) return;
    const bool shown = IsBtnShow(kStepShop);
    const std::vector<int>& advCounts = model->ShoppingStorage().advShopBuyCount;
    SendButton(Button(ButtonType::Shop, shown, !advCounts.empty() && advCounts[0] == 0));
    if (!shown) return;
    shopCash = Config::l_ShopConfig::FirstOfKind(ShopType::ExchangeCash);
    if (shopCash != nullptr) AdvanceShopCash();
}

void LoadResourceController::RefActionBtn_CashActivity() {
    Domain::GameModel* model = Model();
    if (model == nullptr) return;
    if (!IsBtnShow(kStepShop)) {
        SendButton(Button(ButtonType::CashGift, false));
        return;
    }
    shopCash = Config::l_ShopConfig::FirstOfKind(ShopType::ExchangeCash);
    if (shopCash == nullptr) return;
    AdvanceShopCash();

    Config::ShoppingStorage& shopping = model->ShoppingStorage();
    if (shopping.shopCashCurrentRatio.empty() || shopping.shopCashCurrentRatio[0] == 0) {
        int position = 0;
        for (const Config::l_ShopConfig* row : Config::l_ShopConfig::OfKind(ShopType::ExchangeCash))
            GetActivityPrice(*row, ConstConfig::ShopCash, position++);
    }
    float smallest = 1;
    for (float ratio : shopping.shopCashCurrentRatio)
        smallest = std::min(smallest, ratio);
    HudButtonMode mode = Button(ButtonType::CashGift, true);
    mode.discount = mode.times = smallest != 1;
    mode.discountCon = DiscountText(smallest);
    SendButton(mode);
}

void LoadResourceController::RefActionBtn_Compass() {
    SendButton(Button(ButtonType::Compass, IsBtnShow(kStepCompass)));
}

void LoadResourceController::RefActionBtn_Sigin() {
    if (mGameManager == nullptr || !IsBtnShow(kStepSignIn) || !mGameManager->IsSiginDay()) return;
    if (IsWindowOpen<UI::Hud::SignInHudMediator>()) return;
    OpenWindow<UI::Hud::SignInHudMediator>();
}

void LoadResourceController::RefActionBtn_Map() {
    Domain::GameModel* model = Model();
    if (model == nullptr) return;
    const bool active = !IsGuidPattern || (IsBtnShow(kStepMap) && model->HotelList().size() > 1);
    SendButton(Button(ButtonType::Map, active));
}

// --- Pass card ------------------------------------------------------------------------------

void LoadResourceController::OnPassCardBecaming(int points) {
    Domain::GameModel* model = Model();
    if (model == nullptr) return;
    const std::vector<const Config::l_PassCardConfig*> levels = Config::l_PassCardConfig::Levels();
    if (levels.empty()) {
        RefActionBtn_PassCard();
        return;
    }
    Config::PassCardStorage& card = model->PassCardStorage();
    card.guangAll += points;
    card.guangNow += points;
    const int count = static_cast<int>(levels.size());
    auto priceAt = [&levels, count](int lvl) {
        return levels[static_cast<std::size_t>(std::clamp(lvl - 1, 0, count - 1))]->LevelPrice;
    };
    // A level without a price costs nothing: it is passed by the next call (one level a call)
    // and its bar reads full.
    if (priceAt(card.lvl) <= 0)
        LogOnce("passcard-price",
                "services hub: the pass-card level " + std::to_string(card.lvl) + " has no price");
    if (card.guangNow >= priceAt(card.lvl)) {
        card.guangNow -= priceAt(card.lvl);
        card.lvl = std::min(card.lvl + 1, count);
        model->Save();
    }
    const int price = priceAt(card.lvl);
    const float ratio = price > 0 ? static_cast<float>(card.guangNow) / static_cast<float>(price) : 1.0f;
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_PassCardStatus, ratio);
    RefActionBtn_PassCard();
}

void LoadResourceController::RefActionBtn_PassCard() {
    Domain::GameModel* model = Model();
    if (model == nullptr || _timesModel == nullptr) return;
    const Config::l_ShopConfig* season = Config::l_ShopConfig::FirstOfKind(ShopType::PassCard);
    if (season == nullptr || !season->IsShow || !IsBtnShow(kStepPassCard)) {
        SendButton(Button(ButtonType::PassCard, false));
        return;
    }
    const std::time_t now = Now();
    std::optional<long long> left = SecondsUntilDate(season->DurationTime, now);
    if (!left || *left <= 0) left = SecondsUntilDate(season->RefreshTime, now);
    if (!left) {
        LogOnce("passcard-date",
                "services hub: the pass-card season has no date: \"" + season->DurationTime + "\"");
        left = 0;
    }
    _timesModel->Dur_Time_PassCard = static_cast<int>(std::clamp<long long>(*left, -1, INT32_MAX));
    if (_timesModel->Dur_Time_PassCard <= 0) {
        _timesModel->Dur_Time_PassCard = 0;
        SendButton(Button(ButtonType::PassCard, false));
        return;
    }
    const Config::PassCardStorage& card = model->PassCardStorage();
    const std::vector<const Config::l_PassCardConfig*> levels = Config::l_PassCardConfig::Levels();
    bool claimable = false;
    for (int i = 0; i < card.lvl && i < static_cast<int>(levels.size()) && !claimable; ++i) {
        const int id = levels[static_cast<std::size_t>(i)]->Id;
        claimable = !Contains(card.freeCards, id) || (card.isGetHigh && !Contains(card.highCards, id));
    }
    SendButton(Button(ButtonType::PassCard, true, claimable));
}

// --- Daily tasks ----------------------------------------------------------------------------

void LoadResourceController::AwaitToDayTask(TaskType type) {
    Domain::GameModel* model = Model();
    if (model == nullptr) return;
    if (!IsBtnShow(kStepTask)) {
        SendButton(Button(ButtonType::Task, false));
        return;
    }
    Config::ToDayTaskStorage& tasks = model->ToDayTaskStorage();
    for (Config::l_TaskConfig& task : tasks.dayTaskData) {
        if (task.TaskCode == type && type != TaskType::None) {
            task.CurrentCount += 1;
            break;
        }
    }
    const bool award =
        std::any_of(tasks.dayTaskData.begin(), tasks.dayTaskData.end(), [&tasks](const auto& task) {
            return task.CurrentCount >= task.TaskTargetCount && !Contains(tasks.receivedTask, task.Id);
        });
    SendButton(Button(ButtonType::Task, true, award));
}

// --- VIP guest, courier, survey ---------------------------------------------------------------

void LoadResourceController::HasVipGuest(bool present) {
    if (mGameManager == nullptr || _timesModel == nullptr) return;
    const Config::GameConfig& config = _config != nullptr ? *_config : Config::GameConfig::Load();
    _timesModel->Ref_Time_Vip = present ? config.VIPHideTime : 0;
    HudButtonMode mode = Button(ButtonType::Vip, present && Model()->LoadLvl(0) > 0);
    mode.times = true;
    SendButton(mode);
    if (mode.active) OpenGuidStep(kStepVip);
}

void LoadResourceController::HasRunBrotherGuest(bool present) {
    if (mGameManager == nullptr || _timesModel == nullptr) return;
    const Config::GameConfig& config = _config != nullptr ? *_config : Config::GameConfig::Load();
    _timesModel->Ref_Time_RunBrother = present ? config.RunHideTime : 0;
    HudButtonMode mode = Button(ButtonType::RunBrother, present && Model()->LoadLvl(0) > 0);
    mode.times = true;
    mode.timesCon = Utilities::TimeUtil::GetTimeFormat(_timesModel->Ref_Time_RunBrother);
    SendButton(mode);
}

void LoadResourceController::HasRunBrotherUnlockGuest(int seconds) {
    HudButtonMode mode = Button(ButtonType::RunBrother, seconds > 0);
    mode.times = true;
    mode.timesCon = Utilities::TimeUtil::GetTimeFormat(seconds);
    SendButton(mode);
}

void LoadResourceController::RefActionBtn_Survey(int roomId) {
    Domain::GameModel* model = Model();
    // One question at a time: a second window on the one view would take both answers at once.
    if (model == nullptr || IsWindowOpen<UI::Hud::SurveyHudMediator>()) return;
    if (const Config::l_SurveyConfig* row =
            Config::l_SurveyConfig::ForRoom(roomId, CurrentHotel(), model->SurveyList()))
        OpenWindow<UI::Hud::SurveyHudMediator>(*row);
}

// --- Growth fund ----------------------------------------------------------------------------

Config::LevelProgressStorage* LoadResourceController::GetLevelProgressData() {
    Domain::GameModel* model = Model();
    if (model == nullptr || Config::l_FundLevelConfig::List().empty()) return nullptr;
    const int hotel = CurrentHotel();
    if (hotel < 1) return nullptr;
    std::vector<Config::LevelProgressStorage>& records = model->LevelProgressStorageList();
    while (static_cast<int>(records.size()) < hotel) {
        Config::LevelProgressStorage record;
        const std::vector<const Config::l_FundLevelConfig*> tracks = Config::l_FundLevelConfig::Tracks(hotel);
        if (!tracks.empty()) record.HasReceiveVersion.emplace_back(Config::EnumName(tracks.front()->Type));
        record.jijinAdvNums = {0, 0};
        records.push_back(std::move(record));
    }
    return &records[static_cast<std::size_t>(hotel - 1)];
}

bool LoadResourceController::LevelIsGetVersion(Config::LevelType type) {
    const Config::LevelProgressStorage* record = GetLevelProgressData();
    if (record == nullptr) return false;
    const std::string_view name = Config::EnumName(type);
    return std::find(record->HasReceiveVersion.begin(), record->HasReceiveVersion.end(), name) !=
           record->HasReceiveVersion.end();
}

bool LoadResourceController::LevelIsReceive(int id) {
    const Config::LevelProgressStorage* record = GetLevelProgressData();
    return record != nullptr && Contains(record->HasReceiveData, id);
}

std::vector<const Config::l_ShopConfig*> LoadResourceController::LevelProgressShops() const {
    const int hotel = CurrentHotel();
    const ShopType kind = hotel == 2   ? ShopType::Hotel2Fund
                          : hotel == 3 ? ShopType::Hotel3Fund
                                       : ShopType::Hotel1Fund;
    return Config::l_ShopConfig::OfKind(kind);
}

} // namespace Game
