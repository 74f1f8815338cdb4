#pragma once

#include <functional>

#include "framework/ui/PanelType.h"

namespace Game::UI::Hud {

// The window side of "Event_UiPanelState": a window whose view carries a panel type listens
// while shown (Listen in Show, Stop in Hide) and, when the event comes, runs its own close
// action if its view is marked CoerceClose; the payload is ignored.
class PanelStateListener {
public:
    PanelStateListener() = default;
    PanelStateListener(const PanelStateListener&) = delete;
    PanelStateListener& operator=(const PanelStateListener&) = delete;
    ~PanelStateListener() { Stop(); }

    // sender: the window (its subscriptions are found again by it).
    void Listen(const void* sender, std::function<PanelType()> panelType, std::function<void()> closeAction);
    void Stop();
    bool IsListening() const { return sender_ != nullptr; }

    // The rule itself.
    static bool ClosesOnPanelState(PanelType type) { return type == PanelType::CoerceClose; }

private:
    const void* sender_ = nullptr;
};

} // namespace Game::UI::Hud
