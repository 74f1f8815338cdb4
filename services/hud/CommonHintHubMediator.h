#pragma once

#include <string>

#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "services/hud/CommonHintHubView.h"

namespace Game::Managers {
class HudManager;
}

namespace Game::UI::Hud {

// One toast: a line with the text rises 200 units in 1 s (OutExpo) and is destroyed; one
// unscaled frame later, when no line is left in the container, every toast window closes.
// Toasts in quick succession share the view, each opening adding its own line.
class CommonHintHubMediator : public Game::Core::UI::Mediator<CommonHintHubView> {
public:
    static constexpr float RiseHeight = 200.0f;
    static constexpr float RiseSeconds = 1.0f;

    explicit CommonHintHubMediator(std::string Context) : _text(std::move(Context)) {}

    void Show() override;
    void Hide() override {}
    Injection::InjectFieldList InjectFields() const override {
        return Injection::Inject<&CommonHintHubMediator::_hudManager>();
    }

    const std::string& Text() const { return _text; }

private:
    static void CloseWhenEmpty(Engine::Ref<CommonHintHubView> view, Game::Managers::HudManager* hudManager);

    std::string _text;
    Game::Managers::HudManager* _hudManager = nullptr;
};

} // namespace Game::UI::Hud
