/*
 * Shows one character model on the showcase stage, driven by two bus events: one toggles the
 * build, the other picks the skin. Both handlers are registered on enable and removed on disable,
 * because they capture this object.
 */
#include "progression/showcase/Role3DController.h"

#include <string>

#include "data/config/ConstConfig.h"
#include "framework/core/EventManager.h"
#include "progression/showcase/Show3DItem.h"

namespace Game::UI::Hud {

using Game::Config::ConstConfig;

void Role3DController::Awake() {
    if (_build) _build->SetActive(false);
}

void Role3DController::OnEnable() {
    Events::EventManager& bus = Events::EventManager::Instance();
    bus.onEvent(ConstConfig::Event_Show3D, this, [this](const std::any& payload) { OnShow(payload); });
    bus.onEvent(ConstConfig::Event_Show3DId, this, [this](const std::any& payload) {
        if (const int* skin = std::any_cast<int>(&payload)) OnShowClick(*skin);
    });
}

void Role3DController::OnDisable() {
    Events::EventManager& bus = Events::EventManager::Instance();
    bus.offEvent(ConstConfig::Event_Show3D, this);
    bus.offEvent(ConstConfig::Event_Show3DId, this);
}

void Role3DController::OnShow(const std::any& payload) {
    const std::string* text = std::any_cast<std::string>(&payload);
    // The payload must be a std::string equal to "True", case included; a bool or a const char*
    // fails the cast and hides the build.
    if (_build) _build->SetActive(text != nullptr && *text == "True");
}

void Role3DController::OnShowClick(int skin) {
    if (skin < 1 || skin > static_cast<int>(_showRoleArray.size())) return;
    // With three models, skin 2 turns entry 1 on and entries 0 and 2 off; unassigned entries are
    // skipped.
    for (size_t i = 0; i < _showRoleArray.size(); ++i) {
        const Engine::Ref<Engine::GameObject>& model = _showRoleArray[i];
        if (!model) continue;
        const bool chosen = static_cast<int>(i) + 1 == skin;
        model->SetActive(chosen);
        if (!chosen) continue;
        // The model is activated first, then its animation is started.
        if (Engine::Ref<Show3DItem> item = model->GetComponent<Show3DItem>()) item->PlayAni();
        // Reached only when the chosen entry holds a model; otherwise the effect stays as it was.
        if (_comVfx) _comVfx->SetActive(false);
    }
}

} // namespace Game::UI::Hud
