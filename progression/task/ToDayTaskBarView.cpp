/*
 * Holds back one action until a fly-in reports its end, listening only while the bar is enabled.
 */
#include "progression/task/ToDayTaskBarView.h"

#include <any>
#include <string>

#include "data/config/ConstConfig.h"
#include "framework/core/EventManager.h"

namespace Game::UI::Hud {

void ToDayTaskBarView::OnEnable() {
    Events::EventManager::Instance().onEvent(Config::ConstConfig::Event_ListenCashTwen, this,
                                             [this](const std::any& what) {
                                                 // The pointer form of any_cast gives null for
                                                 // another payload type instead of throwing, so such
                                                 // events are ignored.
                                                 const auto* text = std::any_cast<std::string>(&what);
                                                 if (text == nullptr || *text != "all" || !pending) return;
                                                 // Emptied before the call, so a second "all" cannot
                                                 // repeat the action and the action may itself set a
                                                 // new one.
                                                 std::function<void()> action = std::move(pending);
                                                 pending = nullptr;
                                                 action();
                                             });
}

void ToDayTaskBarView::OnDisable() {
    Events::EventManager::Instance().offEvent(Config::ConstConfig::Event_ListenCashTwen, this);
}

} // namespace Game::UI::Hud
