// The newbie guide's steps, as the services hub keeps them.
#include "services/LoadResourceController.h"

#include <algorithm>

#include "data/config/ConstConfig.h"
#include "data/config/GameUIConfig.h"
#include "data/model/GameModel.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "platform/analytics/TapDBUtil.h"

namespace Game {

using Config::ConstConfig;
using Config::GuideMode;

namespace {

// Steps that point at a scene target close the windows marked to give way.
constexpr int kStepsClosingPanels[] = {6, 7, 9, 11, 13, 15, 16, 17, 19, 22, 23, 28};
// Steps whose closing raises no closing event (their own buttons end them).
constexpr int kStepsClosingQuietly[] = {6, 22, 23};
constexpr float kChainDelaySeconds = 0.7f;

template <std::size_t N> bool Contains(const int (&list)[N], int value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// The step number is used as a position in GuideModeList here, while IsHasGuid and SaveGuide
// search by the row's id, so a configured row is expected to sit at the index equal to its id. A
// number outside the list gives nullptr, which callers must handle.
const GuideMode* ConfiguredStep(const Config::GameUIConfig* ui, int step) {
    if (ui == nullptr || step < 0 || step >= static_cast<int>(ui->GuideModeList.size())) return nullptr;
    return &ui->GuideModeList[static_cast<std::size_t>(step)];
}

void RaiseGuideItemGroup(int id, bool opened) {
    GuideMode mode;
    mode.id = id;
    mode.value = opened;
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_GuidItemGroup, mode);
}

} // namespace

// True means the step needs no more work, not only that it was finished: it is also true with the
// guide switched off, and for a step configured for another hotel. OpenGuidStep and CloseGuidStep
// both turn back on true.
bool LoadResourceController::IsHasGuid(int step) const {
    if (!IsGuidPattern) return true;
    const Domain::GameModel* model = Model();
    const Config::GameUIConfig* ui = _uiConfig != nullptr ? _uiConfig : &Config::GameUIConfig::Load();
    const GuideMode* configured = ConfiguredStep(ui, step);
    // Between levels the hotel being opened stands in for the played one.
    const int hotel = model != nullptr ? model->Hotel() : OpeningHotel;
    // For example, a step configured for hotel 2 counts as done while hotel 1 is played, so it
    // can't open there.
    if (configured != nullptr && configured->hotel != hotel) return true;
    // Without a level there is no record to read: the step is not finished.
    if (model == nullptr) return false;
    return std::any_of(model->GuideModeList.begin(), model->GuideModeList.end(),
                       [step](const GuideMode& done) { return done.id == step; });
}

bool LoadResourceController::IngIsGuidStep(int step) const {
    return std::find(IngGuidStepList.begin(), IngGuidStepList.end(), step) != IngGuidStepList.end();
}

// A button appears once its step is done or while it is running, and stays hidden before that.
bool LoadResourceController::IsBtnShow(int step) const {
    return IsHasGuid(step) || IngIsGuidStep(step);
}

// A step in IngGuidStepList counts only if the mask still has a live target for it; null entries
// are passed over.
bool LoadResourceController::IsIngGuid() const {
    if (!IsGuidPattern) return false;
    IGuideMaskSteps* mask = GuideMask.Get();
    if (mask == nullptr) return false;
    for (int step : IngGuidStepList) {
        for (const Engine::Ref<Engine::GameObject>& target : mask->GetGuidArray(step))
            if (target) return true;
    }
    return false;
}

void LoadResourceController::OpenGuidStep(int step) {
    if (mGameManager == nullptr || IsHasGuid(step)) return;
    // The check keeps a step from being listed twice when it is opened again while still running.
    // The step is listed before the buttons refresh because IsBtnShow reads this list.
    if (!IngIsGuidStep(step)) IngGuidStepList.push_back(step);
    RefGamePlayButtonState();

    const GuideMode* configured = ConfiguredStep(_uiConfig, step);
    RaiseGuideItemGroup(configured != nullptr ? configured->id : step, true);
    Engine::Log::Info("guide: step " + std::to_string(step) + " opened");

    IGuideMaskSteps* mask = GuideMask.Get();
    if (mask != nullptr) {
        const auto targets = mask->GetGuidArray(step);
        // Other panels give way only when there is a live target to point at, and they do so
        // before the mask is started.
        if (std::any_of(targets.begin(), targets.end(), [](const auto& target) { return bool(target); }))
            RefOtherPanel(step);
        mask->OnGuid(step);
    }
}

void LoadResourceController::CloseGuidStep(int step) {
    // Closing works once: after SaveGuide has recorded the step, IsHasGuid turns true and a second
    // call stops here.
    if (mGameManager == nullptr || IsHasGuid(step) || !IngIsGuidStep(step)) return;
    // Saving comes before the removal from the running list, so IsBtnShow stays true across the
    // change for a step that is recorded.
    SaveGuide(step);
    IngGuidStepList.erase(std::remove(IngGuidStepList.begin(), IngGuidStepList.end(), step),
                          IngGuidStepList.end());

    const GuideMode* configured = ConfiguredStep(_uiConfig, step);
    const int id = configured != nullptr ? configured->id : step;
    TapDBUtil::NewbieGuide(id);
    if (!Contains(kStepsClosingQuietly, step)) RaiseGuideItemGroup(id, false);
    Engine::Log::Info("guide: step " + std::to_string(step) + " closed");
    if (IGuideMaskSteps* mask = GuideMask.Get()) mask->CloseGuideMask();

    // Only steps in NextStepList lead on to another; the rest end here.
    if (std::find(NextStepList.begin(), NextStepList.end(), step) == NextStepList.end()) return;
    // Listeners get the current build star count as step 2 closes, before the timer for step 3
    // starts.
    if (step == 2) mGameManager->FireProgressChanged(mGameManager->Model->LoadStar(Config::StarType::Build));
    // The chained step has a timer of its own that nothing cancels; a level that has gone
    // by then drops it.
    Engine::Tweens::DelayedCall(kChainDelaySeconds, [step] { GetInstance().RunChainedStep(step + 1); });
}

void LoadResourceController::RunChainedStep(int step) {
    // CloseGuidStep's delayed call lands here, perhaps after the level has ended, so the manager
    // is checked again at the due time.
    if (mGameManager == nullptr) {
        Engine::Log::Info("guide: step " + std::to_string(step) + " fell due between levels and is dropped");
        return;
    }
    OpenGuidStep(step);
}

void LoadResourceController::SaveGuide(int step) {
    Domain::GameModel* model = Model();
    // Without a model or the interface config nothing is recorded, and IsHasGuid does not start to
    // report the step as done.
    if (model == nullptr || _uiConfig == nullptr) return;
    for (const GuideMode& configured : _uiConfig->GuideModeList) {
        if (configured.id != step) continue;
        model->GuideModeList.push_back(configured);
        model->Save();
        Engine::Log::Info("guide: step " + std::to_string(step) + " saved");
    }
}

void LoadResourceController::RefOtherPanel(int step) {
    if (Contains(kStepsClosingPanels, step))
        Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_UiPanelState, true);
}

} // namespace Game
