/*
 * Turns a remaining number of seconds into a booster badge's visibility and text, and silences the
 * countdown sound once the time has run out.
 */
#include "services/hud/GamePlayImgComView.h"

#include "engine/core/GameObject.h"
#include "framework/core/TimeUtil.h"
#include "framework/sound/SoundLoaderManager.h"

namespace Game::UI::Hud {

void GamePlayImgComView::ShowTime(int seconds) {
    const bool running = seconds > 0;
    gameObject().SetActive(running);
    if (running) {
        if (_timeText) _timeText->text = Utilities::TimeUtil::GetTimeFormat(seconds);
        return;
    }
    // The text keeps its last value here, since the badge is already hidden.
    if (auto sound = SoundLoaderManager::Instance()) sound->StopFxSounds("times_down");
}

} // namespace Game::UI::Hud
