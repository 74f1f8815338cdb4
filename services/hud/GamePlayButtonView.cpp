/*
 * Drives one HUD side button from three inputs: a state message applied by ApplyMode, the shared
 * countdown model that arrives on the event bus, and the landing of a flying sprite. OnEnable
 * subscribes and OnDisable unsubscribes, while the pulse sequence outlives both and is killed in
 * OnDestroy. A countdown message ends in OnTimeModel, which either draws the VIP fill or picks
 * this button's figure through CountdownOf and writes it as text. A press is passed on as the
 * button's type, so the listener decides what it opens.
 */
#include "services/hud/GamePlayButtonView.h"

#include "characters/courier/RunBrotherController.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/ActivityTimesConfig.h"
#include "data/tables/progression/AwardType.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/core/EventManager.h"
#include "framework/core/TimeUtil.h"
#include "flow/GameManager.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::ButtonType;
using Config::ConstConfig;

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool IsShown(const Engine::Ref<Engine::GameObject>& object) {
    return object && object->activeSelf();
}

// A missing game manager or courier counts as not bought, so the button then shows its unbought
// side.
bool CourierBought() {
    const GameManager* manager = LoadResourceController::GetInstance().mGameManager;
    return manager != nullptr && manager->RunBrother != nullptr && manager->RunBrother->IsPurchased;
}

} // namespace

void GamePlayButtonView::OnEnable() {
    auto& bus = Events::EventManager::Instance();
    bus.onEvent(ConstConfig::Event_Time_Model, this, [this](const std::any& payload) {
        // any_cast matches the exact type, so the sender must put a non-const ActivityTimesConfig
        // pointer in the payload; a const pointer or a copy of the model would be ignored. The
        // pointer itself is checked for null as well.
        if (const auto* model = std::any_cast<Config::ActivityTimesConfig*>(&payload); model && *model)
            OnTimeModel(**model);
    });
    bus.onEvent(ConstConfig::Event_DateMesageIconTween, this, [this](const std::any& payload) { OnIconTween(payload); });
    if (_thisButton) _thisButton->onClick += {this, &GamePlayButtonView::OnClick};
    if (_timeImagesText) _timeImagesText->text.clear();
    if (_buttonType == ButtonType::Vip) {
        const Config::GameConfig* config = LoadResourceController::GetInstance().Config();
        // Seconds that count as a full fill; 180 stands in when no config is loaded.
        _countTime = static_cast<float>(config != nullptr ? config->VIPHideTime : 180);
    }
    BuildPulse();
}

void GamePlayButtonView::OnDisable() {
    auto& bus = Events::EventManager::Instance();
    bus.offEvent(ConstConfig::Event_Time_Model, this);
    bus.offEvent(ConstConfig::Event_DateMesageIconTween, this);
    if (_thisButton) _thisButton->onClick -= {this, &GamePlayButtonView::OnClick};
}

// The sequences are built with auto-kill off and OnDisable leaves them alone, so this is where
// they end.
void GamePlayButtonView::OnDestroy() {
    Se_passCard.Kill();
    Se_person.Kill();
}

void GamePlayButtonView::OnClick() {
    ON_BUTTON_ACTION.Invoke(_buttonType);
}

// The attention pulse is built once, paused, and replayed from its start by every landing.
void GamePlayButtonView::BuildPulse() {
    Engine::Transform* pulsing = nullptr;
    float scale = 1.0f;
    Engine::SequenceHandle* slot = nullptr;
    if (_buttonType == ButtonType::PassCard) {
        pulsing = &transform();
        scale = PassCardPulseScale;
        slot = &Se_passCard;
    } else if (_buttonType == ButtonType::ProgressBar) {
        const Engine::Ref<Engine::Transform> parent = transform().parent();
        if (parent && parent->childCount() > 1) pulsing = &parent->GetChild(1);
        scale = ProgressBarPulseScale;
        slot = &Se_person;
    }
    // OnEnable comes here at each activation, so a sequence that is still active is kept rather
    // than built twice. The slot is set wherever pulsing is, which makes the dereference valid
    // once the first test has passed.
    if (pulsing == nullptr || slot->IsActive()) return;
    // The scale at build time is what the pulse returns to: a pass-card button resting at 1.0
    // grows to 1.3 in 0.2 s and is back at 1.0 after 0.3 s more.
    const Engine::Vector3 rest = pulsing->localScale();
    Engine::SequenceHandle pulse = Engine::Tweens::NewSequence();
    pulse.Append(Engine::Tweens::DOScale(*pulsing, rest * scale, PulseUpSeconds))
        .Append(Engine::Tweens::DOScale(*pulsing, rest, PulseDownSeconds))
        .SetTarget(Engine::Tweens::TargetOf(*pulsing))
        .SetAutoKill(false);
    pulse.Pause();
    *slot = pulse;
}

void GamePlayButtonView::OnIconTween(const std::any& payload) {
    const auto* type = std::any_cast<Config::AwardType>(&payload);
    // Landings of other award types are ignored. At most one of the two handles is filled for a
    // given button type, hence the separate IsActive tests below.
    if (type == nullptr || *type != Config::AwardType::None) return;
    if (Se_passCard.IsActive()) Se_passCard.Restart();
    if (Se_person.IsActive()) Se_person.Restart();
}

void GamePlayButtonView::ApplyMode(const Config::HudButtonMode& mode) {
    // Activation comes before the texts because OnEnable clears the timer text; written earlier,
    // the new text could be wiped.
    gameObject().SetActive(mode.active);
    SetShown(_awardbj, mode.award);
    SetShown(_discountbj, mode.discount);
    SetShown(_timeobj, mode.times);
    if (mode.discount && _discountText) _discountText->text = mode.discountCon;
    if (mode.times && _timeImagesText) _timeImagesText->text = mode.timesCon;
}

void GamePlayButtonView::OnTimeModel(const Config::ActivityTimesConfig& timesModel) {
    if (_buttonType == ButtonType::Vip) {
        ShowVipFill(timesModel);
        return;
    }
    // A button whose timer is hidden ignores the tick. Once the count reaches 0 the timer is
    // hidden below, and it stays so until ApplyMode shows it again.
    if (!IsShown(_timeobj)) return;
    times = CountdownOf(timesModel);
    SetShown(_timeobj, times != 0);
    if (_timeImagesText) _timeImagesText->text = Utilities::TimeUtil::GetTimeFormat(times);
    if (_buttonType == ButtonType::PassCard && times <= 0) gameObject().SetActive(false);
}

// The VIP button shows no figures: its fill runs from full down to empty over the VIP's stay.
void GamePlayButtonView::ShowVipFill(const Config::ActivityTimesConfig& timesModel) {
    times = timesModel.Ref_Time_Vip;
    SetShown(_timeobj, false);
    Engine::GameObject* fillObject = Child(1);
    const Engine::Ref<Engine::Image> fill = fillObject != nullptr ? fillObject->GetComponent<Engine::Image>() : nullptr;
    // With a stay of 180 s and 45 s left the fill is 0.25. A stay of zero gives an empty fill
    // instead of a division by zero.
    if (fill) fill->SetFillAmount(_countTime > 0.0f ? static_cast<float>(times) / _countTime : 0.0f);
}

// Picks the counter for this button's type. The courier case also switches child 1 (not bought)
// and child 2 (bought), so the call changes the display too. Types without a counter give 0, which
// makes OnTimeModel hide the timer.
int GamePlayButtonView::CountdownOf(const Config::ActivityTimesConfig& timesModel) {
    switch (_buttonType) {
    case ButtonType::SurpriseGift: return timesModel.Dur_Time_SurpriseGift;
    case ButtonType::HighGift: return timesModel.Dur_Time_HighGift;
    case ButtonType::CashGift:
    case ButtonType::Shop: return timesModel.Dur_Time_ShopCash;
    case ButtonType::PassCard: return timesModel.Dur_Time_PassCard;
    case ButtonType::RunBrother: {
        const bool bought = CourierBought();
        if (Engine::GameObject* notBought = Child(1)) notBought->SetActive(!bought);
        if (Engine::GameObject* atWork = Child(2)) atWork->SetActive(bought);
        return bought ? timesModel.Dur_Time_RunBrother : timesModel.Ref_Time_RunBrother;
    }
    default: return 0;
    }
}

Engine::GameObject* GamePlayButtonView::Child(int index) const {
    return transform().childCount() > index ? &transform().GetChild(index).gameObject() : nullptr;
}

} // namespace Game::UI::Hud
