#pragma once

#include "engine/core/Ref.h"

namespace Injection {
class Context;
}
namespace Game::Managers {
class HudManager;
}
namespace Game::UI {
class GameView;
}
class LevelView;

namespace Game {

class GameManager;

// The process-wide services hub. So far it holds the class-wide switches (written by the start
// scene's game view and the level-load state) and the level's references that the launch hands
// it; its services arrive with the in-game windows.
class LoadResourceController {
public:
    static LoadResourceController& GetInstance();

    Injection::Context* mContext = nullptr;           // the root context
    GameManager* mGameManager = nullptr;              // the level being played, or null
    Game::Managers::HudManager* mHudManager = nullptr;
    Game::UI::GameView* mGameView = nullptr;
    Engine::Ref<LevelView> mLevelView;                // the loaded hotel's root view

    static inline int leaveGameTotalSeconds = 0; // whole seconds the app was away at the last resume
    static inline bool IsSpecialNeed = false;    // a guest's special need is running
    static inline bool IsNeedComplete = true;    // the previous special need was served
    static inline bool IsChickenBloodIng = false; // the cleaners' speed-up runs

    // Guide step `step` counts as done: the guide is off, the step belongs to another hotel, or
    // the saved model lists it as finished.
    bool IsHasGuid(int step) const;

    // Start-scene switches, in the positive sense (true: the thing happens).
    static bool IsGuidPattern;   // the newbie guide runs
    static bool IsBeginTween;    // the intro fly-over of a hotel plays
    static bool IsAutoPop;       // advert offers pop up by themselves
    static bool IsCloseAds;      // real adverts are shown (false: advert rewards are granted at once)
    static bool IsHotFixPattern; // hotel scenes come from downloadable content
    static bool IsTestPattern;   // developer test mode: every device counts as a developer device

    static int OpeningHotel; // the hotel being opened or played, 1-based
};

} // namespace Game
