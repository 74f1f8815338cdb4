/*
 * Fills one level row and draws it again whenever the record changes. The long RefGameViewClick
 * stores the level's data once, and the short one needs only the record, so it relies on the long
 * one having run before. Both end in RefLevelView, which passes the data to the two reward items
 * and the strip.
 */
#include "progression/passcard/PassCardItemView.h"

#include <string>

#include "data/model/PassCardStorage.h"

namespace Game::UI::Hud {

void PassCardItemView::RefGameViewClick(const PassCardLevel& row, const Game::Config::PassCardStorage& card,
                                        int maxBar, const PassCardTrack& track) {
    Config = row;
    FreeAwardData = row.FreeAward();
    HighAwardData = row.HighAward();
    MaxBar = maxBar;
    // Only the address is kept, so the track must outlive the row.
    _track = &track;
    if (_lvText) _lvText->text = std::to_string(row.Level);
    RefGameViewClick(card);
}

void PassCardItemView::RefGameViewClick(const Game::Config::PassCardStorage& card) {
    Storage = &card;
    RefLevelView();
}

void PassCardItemView::UnLockClick(const Game::Config::PassCardStorage& card) {
    Storage = &card;
    // Opening the high track changes neither the free reward nor the strip, so the high item alone
    // is drawn.
    if (_itemView2) _itemView2->RefGameViewClick(Config, HighAwardData, card, true);
}

void PassCardItemView::RefLevelView() {
    if (Storage == nullptr) return;
    if (_itemView1) _itemView1->RefGameViewClick(Config, FreeAwardData, *Storage, false);
    if (_itemView2) _itemView2->RefGameViewClick(Config, HighAwardData, *Storage, true);
    if (!_lvView || _track == nullptr) return;
    const PassCardStrip strip = _track->Strip(Config.Level, *Storage, MaxBar);
    _lvView->RefLevelView(strip.type, strip.slider);
}

} // namespace Game::UI::Hud
