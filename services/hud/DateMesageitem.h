#pragma once

#include <any>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Domain {
class GameModel;
}

namespace Game::UI::Hud {

// The top resource bar of the main HUD and the progression windows: cash, fame plates, pearls,
// the hotel's name and level and the stars of the level. It never reads the saved model: it
// redraws from the model that comes with "DateMesage" (and, on "Event_ListenCashTwen" "all",
// from the live model of the hub's level). A cash gain counts up; a loss shows at once.
class DateMesageitem : public Engine::MonoBehaviour {
public:
    static constexpr float tweentime = 0.6f; // nominal length of a count-up
    static constexpr int tweenfps = 30;      // its number of steps

    Engine::Ref<Engine::Text> _cashText;
    Engine::Ref<Engine::Text> _goldText;
    Engine::Ref<Engine::Text> _diamondText;
    Engine::Ref<Engine::Text> _lvlNameText;
    Engine::Ref<Engine::Text> _lvlText;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<Engine::Image> _progressFillImage;
    Engine::Ref<Engine::Image> _cash;
    Engine::Ref<Engine::Image> _gold;
    Engine::Ref<Engine::Image> _diamond;
    Engine::SequenceHandle Se_cash;
    Engine::SequenceHandle Se_fameplate;
    Engine::SequenceHandle Se_pearl;
    int loaclcash = 0;                             // the cash figure shown now
    const Domain::GameModel* loaclmodel = nullptr; // the model received last (only compared, never read later)
    float temp = 0.02f;                            // seconds between two count-up steps
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups; // 0: the bar; 1-4 slide in

    // Set by the owning window from the game manager when it opens and when the level changes.
    int MaxProgress() const { return _maxProgress; }
    void SetMaxProgress(int value) { _maxProgress = value; }
    int MaxLevels() const { return _maxLevels; }
    void SetMaxLevels(int value) { _maxLevels = value; }

    void OnMesage(const std::any& payload);
    void OnModelChanged(const Domain::GameModel& model);
    void OnceTween(const std::any& payload);
    void CashTwenInfo(const std::any& payload);

    // The count-up's step for a gain: a thirtieth above 299, else 10.
    static int CountUpStep(int gain);
    bool IsCountingUp() const { return _countingUp; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Coroutine TweenNumber(int target);
    void StopCountUp();
    void ShowCash(int cash);
    void ShowProgress(const Domain::GameModel& model);
    void InitOnceTween();
    Engine::SequenceHandle BuildPunch(const Engine::Ref<Engine::Image>& icon);
    void TweenOnClick();

    int _cashIconHotel = 0; // the hotel whose cash picture the bar shows
    int _maxProgress = 0;
    int _maxLevels = 0;
    Engine::CoroutineHandle _countUp;
    bool _countingUp = false;
    Engine::SequenceHandle _opening;
    std::vector<Engine::Vector2> _restPositions; // where canvas groups 1-4 slide to
};

} // namespace Game::UI::Hud
