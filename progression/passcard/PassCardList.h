#pragma once

#include <functional>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "progression/passcard/PassCardItemView.h"
#include "progression/passcard/PassCardTrack.h"
#include "progression/passcard/PassCardWindowView.h"

namespace Game::Config {
struct PassCardStorage;
}
namespace Game::Domain {
class GameModel;
}

namespace Game::UI::Hud {

// The level rows of one opened pass-card window, from level N at the top down to level 1, and
// the progress marker between the next level's row and the current one's. It makes the rows
// from the view's row template, claims their rewards, plays the level-up's row animation and
// scrolls the list; closing the window takes the rows away again.
class PassCardList {
public:
    static constexpr float ScrollSeconds = 0.5f;
    static constexpr float LevelUpSeconds = 1.0f;
    static constexpr int LevelUpPearls = 3;
    using ItemClick = Engine::Delegate<void(PassCardItemItemView*, bool)>;

    // Makes one row per level of the track into the view's list, each item's press going to
    // `onItemClick`.
    void Build(PassCardWindowView& view, const PassCardTrack& track, const Game::Config::PassCardStorage& card,
               const ItemClick& onItemClick);
    // Takes the rows away and puts the marker back beside the list, hidden.
    void Clear();

    // Tweens the list so that the row of `lvl` comes to the middle.
    void RefTargetPos_power(int lvl);
    // Draws every row again from the record.
    void Refresh(const Game::Config::PassCardStorage& card);
    // The high track opened: every row's high item is drawn again.
    void UnLock(const Game::Config::PassCardStorage& card);

    // Grants the item's reward and records the claim, saved together; a skin then shows in the
    // award window, a currency flies to the top bar (the top bar redraws when it has landed).
    // False, and nothing happens, when the item cannot be claimed now.
    bool Claim(PassCardItemItemView& item, Domain::GameModel& model);
    // The high item of the row above the one whose high item is `item` (the next higher level)
    // is drawn again: its claim may have opened.
    void RefreshHighAbove(const PassCardItemItemView& item, const Game::Config::PassCardStorage& card);

    // Whether a level can be bought now: below the last level and not while the row animation
    // of the last one runs.
    bool CanBuyLevel(const Game::Config::PassCardStorage& card) const;
    bool IsBuyingLevel() const { return _buyingLevel; }
    // Buys the next level for `LevelUpPearls` pearls (the caller has checked the balance): the
    // pearls, the level and the points toward the next level (dropped) are saved together; the
    // HUD's pass button and the header follow, then the row animation plays, the header is drawn
    // again and "解锁成功!" shows.
    void BuyLevel(Domain::GameModel& model);

    // The level just bought: the strip of its row fills in `LevelUpSeconds`, then the marker
    // moves above it, every row is drawn again, `onDone` runs and the list scrolls to the level.
    void PlayLevelUp(const Game::Config::PassCardStorage& card, std::function<void()> onDone);

    const std::vector<Engine::Ref<PassCardItemView>>& Slots() const { return _slots; }

private:
    int MarkerIndex() const;
    void PlaceMarker(int siblingIndex, bool shown);

    PassCardWindowView* _view = nullptr;
    const PassCardTrack* _track = nullptr;
    ItemClick _onItemClick;
    std::vector<Engine::Ref<PassCardItemView>> _slots;
    Engine::TweenHandle _scroll;
    Engine::TweenHandle _levelUp;
    bool _buyingLevel = false;
};

} // namespace Game::UI::Hud
