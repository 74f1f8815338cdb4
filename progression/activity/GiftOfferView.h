#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/PanelType.h"

namespace Game::UI::Hud {

// What the two gift windows (the surprise gift and the high gift) lay out alike: the countdown,
// the get and advert buttons, the adverts watched so far, the waiting mark of a free pack and the
// reward items under `_awardbg`. The panel `_bgImg` rises from one screen height below while its
// parent's canvas group fades in (0.5 s), and sinks back fading out when the window closes.
class GiftOfferView : public BaseHud {
public:
    static constexpr float TweenSeconds = 0.5f;

    Engine::Ref<Engine::Text> _timesText;
    Engine::Ref<Engine::Text> _priceText;
    Engine::Ref<Engine::Text> _advPriceText;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _buyButton;    // takes a pack that needs no advert
    Engine::Ref<Engine::Button> _buyAdvButton; // plays the next advert
    Engine::Ref<Engine::GameObject> _loadingItem;
    Engine::Ref<Engine::RectTransform> _bgImg;
    Engine::Ref<Engine::Transform> _awardbg;
    PanelType _panelType = PanelType::None;

    // The get button for a pack taken at once, else the advert button with "watched/needed".
    void RefBuyPrice(bool takenDirectly, int watched, int needed);
    void RefTimes(const std::string& text);
    // Reward item `index` of `_awardbg`: shown or hidden, and the text of its text child.
    void SetAwardItem(int index, bool shown, const std::string& text = {});

    // Sinks the panel, then runs the callback (at once when the layout has no panel).
    void TweenOff(std::function<void()> onClosed);

    void OnEnable() override;
    void OnDisable() override;

protected:
    Engine::Transform* AwardItem(int index) const;

private:
    Engine::SequenceHandle _tween;
};

} // namespace Game::UI::Hud
