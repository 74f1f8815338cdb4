// Awards, currencies and skins of the services hub.
#include "services/LoadResourceController.h"

#include <algorithm>

#include "data/config/CashTwenMode.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/l_AwardConfig.h"
#include "data/tables/progression/l_PersonPifuConfig.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "services/hud/ComAwardHudMediator.h"
#include "services/hud/CommonHintHubMediator.h"

namespace Game {

using Config::AwardType;
using Config::ConstConfig;
using Config::PersonPifuType;

namespace {

constexpr const char* kNoCash = "货币不足!";
constexpr const char* kNoPearl = "珍珠不足!";
constexpr const char* kNoFamePlate = "声誉牌不足!";

bool IsCurrency(AwardType type) {
    return type == AwardType::Cash || type == AwardType::Pearl || type == AwardType::FamePlate;
}

int Balance(const Domain::GameModel& model, AwardType type) {
    switch (type) {
    case AwardType::Cash:
        return model.Cash();
    case AwardType::Pearl:
        return model.Pearl();
    case AwardType::FamePlate:
        return model.FamePlate();
    default:
        return 0;
    }
}

void SetBalance(Domain::GameModel& model, AwardType type, int value) {
    switch (type) {
    case AwardType::Cash:
        model.SetCash(value);
        break;
    case AwardType::Pearl:
        model.SetPearl(value);
        break;
    case AwardType::FamePlate:
        model.SetFamePlate(value);
        break;
    default:
        break;
    }
}

const char* ShortfallText(AwardType type) {
    return type == AwardType::Cash ? kNoCash : type == AwardType::Pearl ? kNoPearl : kNoFamePlate;
}

} // namespace

void LoadResourceController::OnGetAward(const Config::l_AwardConfig& award,
                                        const std::function<void()>& action) {
    if (Domain::GameModel* model = Model()) {
        switch (award.AwardCode) {
        case AwardType::Cash:
        case AwardType::Pearl:
            SetBalance(*model, award.AwardCode, Balance(*model, award.AwardCode) + award.AwardCount);
            break;
        case AwardType::FamePlate:
            SetBalance(*model, award.AwardCode, Balance(*model, award.AwardCode) + award.AwardCount);
            RefActionBtn_Person();
            break;
        case AwardType::Skin: {
            std::vector<int>& skins = model->PersonPowerAndPifuStorage().PersonPifuList;
            if (std::find(skins.begin(), skins.end(), award.AwardCount) == skins.end())
                skins.push_back(award.AwardCount);
            RefActionBtn_Person();
            break;
        }
        case AwardType::Carrier:
            UseNewRide(static_cast<RideType>(award.AwardCount), true);
            break;
        default:
            break;
        }
    }
    if (action) action();
}

void LoadResourceController::OnGetAward(const std::vector<Config::l_AwardConfig>& awards,
                                        const std::function<void()>& action) {
    for (const Config::l_AwardConfig& award : awards)
        OnGetAward(award);
    if (action) action();
}

bool LoadResourceController::CanPay(AwardType type, int count) {
    if (!IsCurrency(type)) return false;
    if (count < 0) {
        // A negative price would pay the player; refuse it.
        Engine::Log::Error("services hub: refused a negative price " + std::to_string(count));
        return false;
    }
    Domain::GameModel* model = Model();
    if (model == nullptr) return false;
    if (Balance(*model, type) >= count) return true;
    OnCommonHintClick(ShortfallText(type));
    return false;
}

bool LoadResourceController::IsMoneyDeficit(AwardType type, int count, bool IsHasAffirm) {
    if (!CanPay(type, count)) return false;
    if (IsHasAffirm) return true;
    Domain::GameModel& model = *Model();
    {
        Engine::PrefsCommitScope commit; // the balance and the model reach the disk together
        SetBalance(model, type, Balance(model, type) - count);
        model.SetChanged();
        model.Save();
    }
    DispatchDateMesage();
    return true;
}

bool LoadResourceController::HasMoneyDeficit(AwardType type, int count) {
    return type == AwardType::None || CanPay(type, count);
}

void LoadResourceController::OnCommonHintClick(const std::string& text) {
    OpenWindow<UI::Hud::CommonHintHubMediator>(text);
}

std::string LoadResourceController::GetMoneyIconPath(AwardType type, int index, int hotel) {
    switch (type) {
    case AwardType::Cash:
        return std::string(ConstConfig::Tex_Cash) + std::to_string(index == 0 ? hotel : index);
    case AwardType::Pearl:
        return std::string(ConstConfig::Tex_Pearl);
    case AwardType::FamePlate:
        return std::string(ConstConfig::Tex_FamePlate);
    case AwardType::Adv:
    case AwardType::NoAdv:
        return std::string(ConstConfig::Spr_Noads);
    case AwardType::Skin: {
        const Config::l_PersonPifuConfig* row = Config::l_PersonPifuConfig::FindById(index);
        return std::string(ConstConfig::Spr_Skin) + std::to_string(row != nullptr ? row->Uid : index);
    }
    case AwardType::Carrier:
        return std::string(ConstConfig::Spr_Ride) + std::to_string(index);
    default:
        return std::string(ConstConfig::Spr_Com);
    }
}

std::optional<Sprite> LoadResourceController::GetMoneyIcon(AwardType type, int index) const {
    const int hotel = CurrentHotel() != 0 ? CurrentHotel() : std::max(1, OpeningHotel);
    return LoadRes<Sprite>(GetMoneyIconPath(type, index, hotel));
}

std::string LoadResourceController::GetMoneyStr(AwardType type) const {
    auto tag = [](std::string_view name) { return "<sprite=\"" + std::string(name) + "\" index=0>"; };
    switch (type) {
    case AwardType::Cash: {
        const int hotel = CurrentHotel() != 0 ? CurrentHotel() : std::max(1, OpeningHotel);
        return tag("CashIcon" + std::to_string(hotel));
    }
    case AwardType::Pearl:
        return tag("DiamondIcon");
    case AwardType::FamePlate:
        return tag("GoldIcon");
    case AwardType::Adv:
        return tag("Adv");
    default:
        return {};
    }
}

void LoadResourceController::ShoujiTween(AwardType type, Engine::Vector3 position, int count) {
    Config::CashTwenMode mode;
    mode.type = static_cast<int>(type);
    mode.startPosition = position;
    mode.progressDelta = count;
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_OpenCashTwen, mode);
}

bool LoadResourceController::GetBuyPifuAdditionState(const Config::l_PersonPifuConfig& row) const {
    Domain::GameModel* model = Model();
    if (model == nullptr) return false;
    auto hotelUnlocked = [model, &row](int hotel) {
        const std::vector<int>& hotels = model->HotelList();
        return std::find(hotels.begin(), hotels.end(), hotel) != hotels.end() &&
               model->LoadPrestige(hotel) >= row.TypeAddition;
    };
    switch (row.Type) {
    case PersonPifuType::PersonPowerLv:
        return model->LoadPersonLvl() >= row.TypeAddition;
    case PersonPifuType::PassCardLv:
        return model->PassCardStorage().lvl >= row.TypeAddition;
    case PersonPifuType::UnlockHotel1:
        return hotelUnlocked(1);
    case PersonPifuType::UnlockHotel2:
        return hotelUnlocked(2);
    case PersonPifuType::UnlockHotel3:
        return hotelUnlocked(3);
    case PersonPifuType::Level:
        return model->LoadLvl(0) >= row.TypeAddition;
    default:
        return true;
    }
}

void LoadResourceController::PifuUnlockSatate() {
    Domain::GameModel* model = Model();
    if (model == nullptr) return;
    std::vector<int>& owned = model->PersonPowerAndPifuStorage().PersonPifuList;
    std::vector<Config::l_AwardConfig> granted;
    for (const Config::l_PersonPifuConfig& row : Config::l_PersonPifuConfig::List()) {
        if (std::find(owned.begin(), owned.end(), row.Id) != owned.end()) continue;
        if (row.NeedCode1 != AwardType::None || !GetBuyPifuAdditionState(row)) continue;
        owned.push_back(row.Id);
        Config::l_AwardConfig award;
        award.AwardCode = AwardType::Skin;
        award.AwardCount = row.Uid;
        granted.push_back(award);
    }
    if (granted.empty()) return;
    IsPifuAwardHint = true;
    RefActionBtn_Person();
    model->Save();
    OpenWindow<UI::Hud::ComAwardHudMediator>(std::move(granted));
}

} // namespace Game
