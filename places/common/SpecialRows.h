#pragma once

#include <string>

#include "data/tables/l_SpecialConfig.h"

namespace Game::Domain {
class GameModel;
}
namespace Game::Level {

class EntityView;

// How a place of l_SpecialConfig (a venue, its stalls, seats and tables, the bar, the parking,
// the storeroom, the elevator) finds its table row and names its view.
struct SpecialRows {
    // The current hotel's l_SpecialConfig row of the view's kind (and, for a stall, seat or
    // table, its number). Throws a message naming the view when there is none.
    static const Config::l_SpecialConfig& Find(const EntityView& view, const Domain::GameModel& saved,
                                               bool byNumber);
    // The entity id of the current hotel and prestige stage for the view's kind and that
    // number; the view's scene object takes it as its name.
    static std::string NameView(EntityView& view, const Domain::GameModel& saved, int number);
};

} // namespace Game::Level
