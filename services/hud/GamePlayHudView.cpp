/*
 * Wires two of the main HUD's buttons while the view is enabled, looks up side buttons and badges
 * for callers, and turns model changes into a global event. Enabling subscribes the test and
 * knapsack presses and disabling removes the same pairs, so reopening the HUD does not stack
 * handlers. Both presses act on the test panel through SetTestContentShown: one toggles it, the
 * other closes it before opening its window.
 */
#include "services/hud/GamePlayHudView.h"

#include "data/config/ConstConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/core/EventManager.h"
#include "flow/GameConstants.h"
#include "platform/sdk/U8SDKInterface.h"
#include "progression/knapsack/KnapsackHudMediator.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

GamePlayButtonView* GamePlayHudView::FunctionButtonAt(int index) const {
    // The cast keeps the comparison signed: with nine buttons, 8 is the last valid index, while -1
    // and 9 both give null.
    if (index < 0 || index >= static_cast<int>(FunctionButtons.size())) return nullptr;
    return FunctionButtons[static_cast<std::size_t>(index)].Get();
}

bool GamePlayHudView::IsFunctionButtonShown(int index) const {
    const GamePlayButtonView* button = FunctionButtonAt(index);
    // A position without a button counts as not shown, so callers need no range check of their
    // own.
    return button != nullptr && button->gameObject().activeSelf();
}

Engine::GameObject* GamePlayHudView::BadgeOf(const Engine::Ref<Engine::Button>& button) {
    // The child count is checked first because GetChild(0) needs a child to return.
    if (!button || button->transform().childCount() == 0) return nullptr;
    return &button->transform().GetChild(0).gameObject();
}

void GamePlayHudView::OnEnable() {
    U8SDKInterface::Instance().ShowBannerAd();
    if (TestBtn) TestBtn->onClick += {this, &GamePlayHudView::OnClickTestBtn};
    if (KnapsackButton) KnapsackButton->onClick += {this, &GamePlayHudView::OnClickKnapsack};
}

void GamePlayHudView::OnDisable() {
    if (TestBtn) TestBtn->onClick -= {this, &GamePlayHudView::OnClickTestBtn};
    if (KnapsackButton) KnapsackButton->onClick -= {this, &GamePlayHudView::OnClickKnapsack};
}

void GamePlayHudView::OnModelChanged(Domain::GameModel* model) {
    // A null model raises no event, so listeners reached from here get a model to read.
    if (model != nullptr) Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_DateMesage, model);
}

void GamePlayHudView::SetTestContentShown(bool shown) {
    if (_testContent) _testContent->SetActive(shown);
}

void GamePlayHudView::OnClickTestBtn() {
    if (_testContent) SetTestContentShown(!_testContent->activeSelf());
}

// A developer tool: the press is refused again on a plain device, whatever the panel shows.
void GamePlayHudView::OnClickKnapsack() {
    if (!GameConstants::IsDeveloperDevice()) return;
    SetTestContentShown(false);
    LoadResourceController::GetInstance().OpenWindow<KnapsackHudMediator>();
}

} // namespace Game::UI::Hud
