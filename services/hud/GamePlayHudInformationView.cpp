/*
 * Turns information events into short-lived lines on the HUD. The bus handler only appends to
 * msgs; Update takes one line per frame from the front and ShowLine makes the visible copy, so
 * lines appear in order of arrival. The welcome line goes through the same event and queue as the
 * others.
 */
#include "services/hud/GamePlayHudInformationView.h"

#include "data/config/ConstConfig.h"
#include "data/config/GameUIConfig.h"
#include "data/model/GameModel.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

using Config::ConstConfig;

std::string GamePlayHudInformationView::WelcomeLine(std::string_view hotelName) {
    std::string line(WelcomeFormat);
    // The format must contain "{0}": without it find returns npos and replace throws.
    line.replace(line.find("{0}"), 3, hotelName);
    return line;
}

void GamePlayHudInformationView::OnEnable() {
    if (_infoitemFab) _infoitemFab->SetActive(false);
    auto& bus = Events::EventManager::Instance();
    bus.onEvent(ConstConfig::Event_GamePlayInformation, this, [this](const std::any& payload) {
        // The payload has to be a std::string; a string literal sent as const char* is dropped.
        if (const auto* text = std::any_cast<std::string>(&payload)) msgs.push_back(*text);
    });
    const LoadResourceController& hub = LoadResourceController::GetInstance();
    if (hub.mGameManager == nullptr) return;
    const Config::GameUIConfig* ui = hub.UiConfig();
    // Hotels are numbered from 1 and the list from 0, so hotel 1 reads entry 0. A number outside
    // the list leaves the name empty.
    const int index = hub.mGameManager->Model->Hotel() - 1;
    std::string name;
    if (ui != nullptr && index >= 0 && index < static_cast<int>(ui->Hotels.size()))
        name = ui->Hotels[static_cast<std::size_t>(index)].Label;
    // Sent after the subscription above, so this view's own handler receives it.
    bus.dispacthEvent(ConstConfig::Event_GamePlayInformation, WelcomeLine(name));
}

void GamePlayHudInformationView::OnDisable() {
    Events::EventManager::Instance().offEvent(ConstConfig::Event_GamePlayInformation, this);
}

void GamePlayHudInformationView::Update() {
    if (msgs.empty()) return;
    const std::string text = std::move(msgs.front());
    msgs.pop_front();
    ShowLine(text);
}

void GamePlayHudInformationView::ShowLine(const std::string& text) {
    if (!_infoitemFab || !_content) return;
    Engine::Ref<Engine::GameObject> line = Engine::Instantiate(*_infoitemFab, _content.Get());
    if (!line) return;
    if (const Engine::Ref<Engine::Text> label = line->GetComponentInChildren<Engine::Text>(true)) label->text = text;
    line->SetActive(true);
    // The new copy is already counted: with 5 children it gets 3 extra seconds and leaves after 6
    // s.
    const int children = _content->childCount();
    recAdditionTime = children > 2 ? static_cast<float>(children - 2) : 0.0f;
    Engine::SceneObject::Destroy(line, LineSeconds + recAdditionTime);
}

} // namespace Game::UI::Hud
