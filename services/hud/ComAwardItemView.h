#pragma once

#include <vector>

#include "data/tables/progression/l_AwardConfig.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI::Hud {

// One reward of the award and level-up windows: its picture and amount, and, when the item
// has a sparkle, the short appearance: picture and amount hidden, sparkle after 0.5 s, then
// 0.5 s later the sparkle stops, both show and the glow of the reward's kind plays.
class ComAwardItemView : public Engine::MonoBehaviour {
public:
    static constexpr float SparkleDelay = 0.5f;
    static constexpr float SparkleSeconds = 0.5f;

    Engine::Ref<Engine::Image> _typenumimg;
    Engine::Ref<Engine::Text> _typenumtext;
    Engine::Ref<Engine::ParticleSystem> _starvfx; // optional
    std::vector<Engine::Ref<Engine::ParticleSystem>> _guang;
    Game::Config::l_AwardConfig Award;

    // Fills the item with its reward and starts its appearance.
    void RefGameView(const Game::Config::l_AwardConfig& award);

    // The item as a template, written once so a window's many copies are built from one tree.
    static Engine::Template AsTemplate(const ComAwardItemView& item);

    // Which glow a kind of reward plays once it has appeared.
    static int GlowIndex(Game::Config::AwardType type);

    // Stops the sparkle and every glow.
    void StopEffects();

    void OnEnable() override;

private:
    void StopGlows();
    void Appear();
};

} // namespace Game::UI::Hud
