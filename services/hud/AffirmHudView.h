#pragma once

#include <deque>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseHud.h"
#include "services/hud/AffirmDialog.h"

namespace Game::UI::Hud {

// The confirm dialog's view: a title, a message and the confirm and cancel buttons. Every
// opening starts from the default texts.
class AffirmHudView : public BaseHud {
public:
    static constexpr const char* DefaultTitle = "提示";
    static constexpr const char* DefaultMsg = "确认购买吗?";

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _msgText;
    Engine::Ref<Engine::Button> _affirmButton;
    Engine::Ref<Engine::Button> _cancelButton;

    Engine::Ref<Engine::Button> AffirmButton() const { return _affirmButton; }
    Engine::Ref<Engine::Button> CancelButton() const { return _cancelButton; }

    // Replaces the title and the message by the given texts; an empty text keeps what is shown.
    void RefMsg(const std::string& title, const std::string& msg);
    void SetCancelVisible(bool visible);

    void OnEnable() override;
    void OnDisable() override {}

    // True when the dialog may show now (nothing else shows); otherwise it waits in line.
    bool Claim(AffirmDialog& dialog);
    // A dialog closes: the next one in line takes the view (the view shows again for it).
    void Leave(AffirmDialog& dialog);
    bool IsShowing(const AffirmDialog& dialog) const { return _showing == &dialog; }

private:
    AffirmDialog* _showing = nullptr;
    std::deque<AffirmDialog*> _waiting;
};

} // namespace Game::UI::Hud
