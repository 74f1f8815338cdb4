#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"

namespace Game::UI::Hud {

// The content-update prompt's view: title, message, progress fill and its two buttons.
class HintUpdateHudView : public BaseHud {
public:
    static constexpr const char* Title = "更新提示";

    Engine::Ref<Engine::Text> _topicnamelab;
    Engine::Ref<Engine::Text> _updatemsglab;
    Engine::Ref<Engine::Image> _imgSlider;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _updateButton;
    Engine::Ref<Engine::Image> _hotelImg;

    // One report shown: the message shows the content, the fill the percent; a full download
    // clears the message and shows the fill.
    void ShowProgress(const std::string& content, float percent);

    void OnEnable() override;
    void OnDisable() override {}
};

} // namespace Game::UI::Hud
