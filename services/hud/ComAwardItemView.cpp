/*
 * Fills one award item and stages its appearance. RefGameView stores the award, sets picture and
 * text at once and, if there is a sparkle, hides both and schedules two delayed steps, the second
 * of which calls Appear. An item without a sparkle skips the staging and plays no glow, since
 * Appear is the only place that starts one.
 */
#include "services/hud/ComAwardItemView.h"

#include "engine/scene/SceneSerializer.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MathUtil.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Game::Config::AwardType;

// Captures the item as it stands now; later changes to it do not reach the template.
Engine::Template ComAwardItemView::AsTemplate(const ComAwardItemView& item) {
    return Engine::Template::FromJson(Engine::SceneSerializer::WriteObject(item.gameObject()),
                                      "copy of '" + item.gameObject().name + "'");
}

// An index into _guang. Appear checks it against the list's size, so with two entries a pearl's
// index 3 simply plays nothing.
int ComAwardItemView::GlowIndex(AwardType type) {
    switch (type) {
    case AwardType::Pearl:
    case AwardType::Skin:
        return 3;
    case AwardType::FamePlate:
        return 1;
    case AwardType::Carrier:
        return 2;
    default:
        return 0;
    }
}

void ComAwardItemView::RefGameView(const Game::Config::l_AwardConfig& award) {
    Award = award;
    if (_starvfx) {
        if (_typenumimg) _typenumimg->gameObject().SetActive(false);
        if (_typenumtext) _typenumtext->gameObject().SetActive(false);
        // Tied to the item: a copy destroyed while appearing takes its steps with it.
        const Engine::TweenTarget self = Engine::Tweens::TargetOf(*this);
        Engine::Tweens::DelayedCall(SparkleDelay, [this] {
            if (_starvfx) _starvfx->Play();
        }).SetTarget(self);
        // Both delays count from this call, so the item appears 0.5 + 0.5 = 1 s after it was
        // filled.
        Engine::Tweens::DelayedCall(SparkleDelay + SparkleSeconds, [this] { Appear(); }).SetTarget(self);
    }

    const bool isCash = award.AwardCode == AwardType::Cash;
    if (_typenumimg) {
        // For every kind but cash, AwardCount also picks the icon: a carrier with 7 asks for icon
        // 7 and gets an empty text, while 500 cash asks for icon 0 and shows its amount.
        const int index = isCash ? 0 : award.AwardCount;
        const std::optional<Sprite> icon =
            LoadResourceController::GetInstance().GetMoneyIcon(award.AwardCode, index);
        // Cleared when no icon is found, so a reused copy does not keep its old picture.
        _typenumimg->sprite = icon ? icon->path : std::string();
    }
    if (_typenumtext) {
        const bool counted =
            isCash || award.AwardCode == AwardType::Pearl || award.AwardCode == AwardType::FamePlate;
        _typenumtext->text = counted ? Utilities::MathUtil::NiceCash(award.AwardCount) : std::string();
    }
}

void ComAwardItemView::Appear() {
    if (_starvfx) _starvfx->Stop();
    if (_typenumimg) _typenumimg->gameObject().SetActive(true);
    if (_typenumtext) _typenumtext->gameObject().SetActive(true);
    const size_t glow = static_cast<size_t>(GlowIndex(Award.AwardCode));
    if (glow < _guang.size() && _guang[glow]) _guang[glow]->Play();
}

void ComAwardItemView::OnEnable() {
    if (_starvfx) StopGlows();
}

void ComAwardItemView::StopEffects() {
    if (_starvfx) _starvfx->Stop();
    StopGlows();
}

void ComAwardItemView::StopGlows() {
    for (const Engine::Ref<Engine::ParticleSystem>& glow : _guang)
        if (glow) glow->Stop();
}

} // namespace Game::UI::Hud
