/*
 * Keeps a bar of cash, fame plates, pearls, level and star progress in step with the game model.
 * Enabling builds the icon punches, plays the opening and subscribes to three events: one brings a
 * model to show, one replays the punch of a currency's icon, and one asks for a refresh from the
 * game manager's model. Both refreshing paths meet in OnModelChanged, which starts or replaces the
 * cash count. loaclcash carries the cash counted so far from one refresh to the next.
 */
#include "services/hud/DateMesageitem.h"

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "data/tables/progression/AwardType.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventManager.h"
#include "framework/core/MathUtil.h"
#include "flow/GameManager.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::AwardType;
using Config::ConstConfig;
using Utilities::MathUtil;

namespace {

constexpr float kPunchScale = 1.5f;
constexpr float kPunchUp = 0.2f;
constexpr float kPunchDown = 0.3f;
constexpr float kFadeIn = 0.5f;
constexpr float kSlideDelay = 0.2f;
constexpr float kSlideHeight = 200.0f;

// A label that is not assigned is skipped, so callers need no checks of their own.
void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

} // namespace

// A gain of 299 steps by 10, while a gain of 300 is divided by tweenfps.
int DateMesageitem::CountUpStep(int gain) {
    return gain > 299 ? gain / tweenfps : 10;
}

void DateMesageitem::OnEnable() {
    InitOnceTween();
    TweenOnClick();
    auto& bus = Events::EventManager::Instance();
    bus.onEvent(ConstConfig::Event_DateMesage, this, [this](const std::any& payload) { OnMesage(payload); });
    bus.onEvent(ConstConfig::Event_DateMesageIconTween, this,
                [this](const std::any& payload) { OnceTween(payload); });
    bus.onEvent(ConstConfig::Event_ListenCashTwen, this, [this](const std::any& payload) { CashTwenInfo(payload); });
}

// loaclcash keeps the value it had reached, so the first refresh after enabling counts on from
// there.
void DateMesageitem::OnDisable() {
    auto& bus = Events::EventManager::Instance();
    bus.offEvent(ConstConfig::Event_DateMesage, this);
    bus.offEvent(ConstConfig::Event_DateMesageIconTween, this);
    bus.offEvent(ConstConfig::Event_ListenCashTwen, this);
    _countingUp = false; // the routine ends with the object's deactivation
}

// The cast matches the exact type only, so a pointer to a const model needs its own attempt. A
// null pointer or any other payload is ignored.
void DateMesageitem::OnMesage(const std::any& payload) {
    if (const auto* model = std::any_cast<Domain::GameModel*>(&payload); model && *model)
        OnModelChanged(**model);
    else if (const auto* constModel = std::any_cast<const Domain::GameModel*>(&payload); constModel && *constModel)
        OnModelChanged(**constModel);
}

void DateMesageitem::OnModelChanged(const Domain::GameModel& model) {
    loaclmodel = &model;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    // The cash picture is the hotel's: looked up among the resources once per hotel.
    if (_cash && _cashIconHotel != LoadResourceController::OpeningHotel) {
        // Recorded before the lookup: if no icon is found, the old picture stays and the lookup is
        // not repeated until the hotel changes.
        _cashIconHotel = LoadResourceController::OpeningHotel;
        if (const auto icon = hub.GetMoneyIcon(AwardType::Cash, 0)) _cash->sprite = icon->path;
    }
    SetText(_goldText, MathUtil::NiceCash(model.FamePlate()));
    SetText(_diamondText, MathUtil::NiceCash(model.Pearl()));

    // The running count must end before the comparison, or two routines would advance loaclcash
    // together. A new count starts from the value reached: stopped at 120 with 150 to show, it
    // covers the remaining 30.
    StopCountUp();
    const int cash = model.Cash();
    if (cash > loaclcash) {
        _countingUp = true;
        _countUp = StartCoroutine(TweenNumber(cash));
    } else {
        // Equal or lower cash is shown at once; only a rise is counted.
        loaclcash = cash;
        ShowCash(cash);
    }

    SetText(_lvlText, std::to_string(model.LoadLvl(0)));
    SetText(_lvlNameText, hub.GetHotelName());
    ShowProgress(model);
}

// Below _maxLevels the bar shows stars against _maxProgress: 7 of 20 reads "7/20" and fills 0.35.
// From _maxLevels on it is full, whatever the stars.
void DateMesageitem::ShowProgress(const Domain::GameModel& model) {
    const int stars = model.LoadStar(Config::StarType::None);
    if (model.LoadLvl(0) < _maxLevels) {
        SetText(_progressText, std::to_string(stars) + "/" + std::to_string(_maxProgress));
        // Before the owning window has set the stars needed the bar stays empty.
        if (_progressFillImage)
            _progressFillImage->SetFillAmount(
                _maxProgress > 0 ? static_cast<float>(stars) / static_cast<float>(_maxProgress) : 0.0f);
    } else {
        SetText(_progressText, "最高");
        if (_progressFillImage) _progressFillImage->SetFillAmount(1.0f);
    }
}

// Counts the shown cash up toward the target: about thirty steps for a large gain, steps of
// ten for a small one. The last step may pass the target; the text ends on the target.
Engine::Coroutine DateMesageitem::TweenNumber(int target) {
    // Fixed once for the whole count. From 100 to 125 the step is 10, so the text runs 110, 120,
    // 130 and then settles on 125.
    const int step = CountUpStep(target - loaclcash);
    while (loaclcash < target) {
        loaclcash += step;
        co_await Engine::WaitForSeconds(temp);
        ShowCash(loaclcash);
    }
    ShowCash(target);
    _countingUp = false;
}

void DateMesageitem::StopCountUp() {
    if (_countUp) StopCoroutine(_countUp);
    _countUp = {};
    _countingUp = false;
}

void DateMesageitem::ShowCash(int cash) {
    SetText(_cashText, MathUtil::NiceCash(cash));
}

// Restarting plays a punch from its beginning, so currencies arriving in quick succession do not
// stack their scaling. Payloads that are not an AwardType, and kinds without an icon here, do
// nothing.
void DateMesageitem::OnceTween(const std::any& payload) {
    const auto* type = std::any_cast<AwardType>(&payload);
    if (!type) return;
    switch (*type) {
    case AwardType::Cash:
        Se_cash.Restart();
        break;
    case AwardType::Pearl:
        Se_pearl.Restart();
        break;
    case AwardType::FamePlate:
        Se_fameplate.Restart();
        break;
    default:
        break;
    }
}

void DateMesageitem::CashTwenInfo(const std::any& payload) {
    // Only a std::string holding exactly "all" passes; a string literal sent as the payload would
    // arrive as another type and be ignored.
    const auto* text = std::any_cast<std::string>(&payload);
    if (!text || *text != "all") return;
    if (GameManager* manager = LoadResourceController::GetInstance().mGameManager; manager && manager->Model)
        OnModelChanged(*manager->Model);
}

// Fame plates use the _gold icon and pearls the _diamond icon, as their amounts use the gold and
// diamond texts.
void DateMesageitem::InitOnceTween() {
    Se_cash = BuildPunch(_cash);
    Se_fameplate = BuildPunch(_gold);
    Se_pearl = BuildPunch(_diamond);
}

// A kept, paused punch: the icon grows to 1.5 times its unit scale, then shrinks back.
Engine::SequenceHandle DateMesageitem::BuildPunch(const Engine::Ref<Engine::Image>& icon) {
    if (!icon) return {};
    Engine::Transform& iconTransform = icon->transform();
    // Ends the punch left from an earlier enabling, found by its target. It may have stopped
    // between 1 and 1.5, so the scale is reset before the new one is built.
    Engine::Tweens::Kill(iconTransform);
    iconTransform.SetLocalScale(Engine::Vector3::one());
    Engine::SequenceHandle punch = Engine::Tweens::NewSequence();
    punch.Append(Engine::Tweens::DOScale(iconTransform, kPunchScale, kPunchUp))
        .Append(Engine::Tweens::DOScale(iconTransform, 1.0f, kPunchDown))
        .SetTarget(Engine::Tweens::TargetOf(iconTransform))
        .SetAutoKill(false);
    // Held until OnceTween restarts it; otherwise the icons would punch as soon as the bar is
    // enabled.
    punch.Pause();
    return punch;
}

// The bar fades in; 0.2 s later the four panels fade in while sliding down 200 units into place.
void DateMesageitem::TweenOnClick() {
    // The previous opening must stop first, or it would go on moving the panels this one is
    // placing.
    _opening.Kill();
    // Rest positions are read once and kept while the number of groups stays the same. Reading
    // them at each enabling could take a panel caught in mid-slide for one at rest.
    if (_restPositions.size() != canvasGroups.size()) {
        _restPositions.clear();
        for (const auto& group : canvasGroups) {
            const auto rect = group ? group->GetComponent<Engine::RectTransform>() : nullptr;
            // A group without a rectangle still gets an entry, so that index i means the same
            // group in both lists.
            _restPositions.push_back(rect ? rect->anchoredPosition : Engine::Vector2{});
        }
    }
    _opening = Engine::Tweens::NewSequence();
    // Groups after the fifth are left untouched.
    for (std::size_t i = 0; i < canvasGroups.size() && i < 5; ++i) {
        Engine::CanvasGroup* group = canvasGroups[i].Get();
        if (!group) continue;
        group->alpha = 0.0f;
        // The first group fades from 0 to 0.5 s, the others from 0.2 to 0.7 s.
        const float at = i == 0 ? 0.0f : kSlideDelay;
        _opening.Insert(at, Engine::Tweens::DOFade(*group, 1.0f, kFadeIn));
        if (i == 0) continue;
        if (const auto rect = group->GetComponent<Engine::RectTransform>()) {
            const Engine::Vector2 rest = _restPositions[i];
            // A panel resting at y = -50 starts at 150 and slides back to -50.
            rect->anchoredPosition = {rest.x, rest.y + kSlideHeight};
            _opening.Insert(at, Engine::Tweens::DOAnchorPos(*rect, rest, kFadeIn).SetEase(Engine::Ease::OutExpo));
        }
    }
    // Kept after it finishes; the Kill at the top of this method ends it at the next enabling.
    _opening.SetAutoKill(false);
}

} // namespace Game::UI::Hud
