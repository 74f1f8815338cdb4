#pragma once

#include "data/tables/progression/l_AwardConfig.h"

namespace Game {
class GameManager;
}
namespace Game::Config {
struct LevelProgressStorage;
}

namespace Game::UI::Hud {

class FundCellView;

// What both growth-fund windows do alike beyond their view.
namespace FundWindow {

// The lock and banner buttons: at the stage cap with more than one hotel unlocked, the world map
// looks at the current hotel and its card opens on top; otherwise nothing.
void OpenMapAndCard(GameManager& gameManager);

// Claims reward `id` of the hotel's record, unless it is claimed already (then false and
// nothing granted): the id and the reward are saved in one commit, the fund button is redrawn
// and the reward flies in from `cell`, after which the model is saved again and the bars redraw.
bool Claim(GameManager& gameManager, Config::LevelProgressStorage& record, int id,
           const Config::l_AwardConfig& reward, FundCellView& cell);

} // namespace FundWindow

} // namespace Game::UI::Hud
