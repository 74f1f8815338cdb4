/*
 * Holds at most one event subscription per listener, with the sender pointer serving as both its
 * key and the sign that it is active.
 */
#include "framework/ui/PanelStateListener.h"

#include "framework/core/EventManager.h"

namespace Game::UI::Hud {
namespace {
constexpr std::string_view kUiPanelState = Event_UiPanelState;
}

void PanelStateListener::Listen(const void* sender, std::function<PanelType()> panelType,
                                std::function<void()> closeAction) {
    // Without this, a second Listen would overwrite the sender that Stop needs to remove the first
    // subscription.
    Stop();
    sender_ = sender;
    Events::EventManager::Instance().onEvent(
        kUiPanelState, sender,
        [panelType = std::move(panelType), closeAction = std::move(closeAction)](const std::any&) {
            // The type is asked for at each event, not fixed at Listen.
            if (ClosesOnPanelState(panelType())) closeAction();
        });
}

void PanelStateListener::Stop() {
    if (sender_ == nullptr) return;
    Events::EventManager::Instance().offEvent(kUiPanelState, sender_);
    sender_ = nullptr;
}

} // namespace Game::UI::Hud
