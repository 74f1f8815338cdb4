#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/tables/progression/l_PersonPowerConfig.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// One step of the character's power ladder in the character screen's list: the level it leads
// to, the bonus it adds, whether it is reached, and the piece of the tree line through it.
class PersonPowerView : public BaseHud {
public:
    static constexpr float LockedTextAlpha = 0.5f;
    static constexpr float LockedContentAlpha = 0.8f;
    static constexpr float LockedPictureAlpha = 0.3f;
    static constexpr float SmallUnlockScale = 0.7f;

    Engine::Ref<Engine::Text> lvText, uplvText, uplvTextxiao, lvcontentText;
    Engine::Ref<Engine::Image> bg, treebg, commonImg, unlockImg;
    Engine::Ref<Engine::Slider> _line;
    Engine::Ref<Engine::ParticleSystem> _perupVfx; // may be absent
    std::vector<Engine::Ref<Engine::GameObject>> lineTypeArray; // the line pieces 0..4
    const Config::l_PersonPowerConfig* Config = nullptr;
    Engine::TweenHandle moveTween;

    void OnEnable() override;
    void OnDisable() override;

    // The row at character level `level` of a ladder whose last step leads to `topLevel`.
    void Initialize(const Config::l_PersonPowerConfig& row, int level, int topLevel);
    void UpdateLine(float target, float duration, std::function<void()> action);
    void ResetUpdateLine();

    // The rows of the bonuses that count once: their icon is smaller, their text the small one.
    static bool IsSmallRow(const Config::l_PersonPowerConfig& row);

private:
    void ShowPiece(size_t piece, bool shown) const;
};

} // namespace Game::UI::Hud
