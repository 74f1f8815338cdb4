#pragma once

#include "engine/core/Color.h"
#include "progression/passcard/PassCardItemItemView.h"

namespace Game::UI::Hud {

// A reward of the advert pass card. On the high track every player may claim; an item with an
// arrow opens only once the level is reached and the previous level's high reward was taken
// (the arrow lights white and breathes meanwhile, else it takes `_color_an`), and a row whose
// `Method` is Adv is claimed through `_buttonAdsGet` after a rewarded advert watched to its end.
class AdsVerPassCardItemItemView : public PassCardItemItemView {
public:
    static constexpr const char* AdvertPlacement = "tapdb";

    Engine::Color _color_an{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Ref<Engine::Image> _arrow;
    Engine::Ref<Engine::Button> _buttonAdsGet;

    void RefGameViewClick(const PassCardLevel& row, const Game::Config::l_AwardConfig& award,
                          const Game::Config::PassCardStorage& card, bool high) override;

    void OnButtonAdsClick();
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawArrow(bool shown, bool lit, bool breathing);
};

} // namespace Game::UI::Hud
