#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The progress screen of the connection sequence before play: a fill bar, its percentage and
// a tip line. It has no behaviour of its own; the sequence drives it through its mediator.
class LoadingHudView : public BaseHud {
public:
    Engine::Ref<Engine::Image> _fillBarImage;    // fill 0..1
    Engine::Ref<Engine::Text> _fillBarImageText; // the percentage
    Engine::Ref<Engine::Text> _loadingTipText;
    Engine::Ref<Engine::GameObject> _hint; // may be absent

    // Stores the tip and shows it.
    void SetLoadProgressText(const std::string& text);
    // Fills the bar, writes the percentage and shows the stored tip again.
    void SetLoadProgress(float progress);
    void SetHintActive(bool active);

    const std::string& Msg() const { return _msg; }

    void OnEnable() override {}
    void OnDisable() override {}

private:
    void ShowTip();

    std::string _msg = "正在加载,请稍后...";
};

} // namespace Game::UI::Hud
