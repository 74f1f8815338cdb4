/*
 * Links a place view to its l_SpecialConfig row and to its entity id, both taken from the saved
 * hotel.
 */
#include "places/common/SpecialRows.h"

#include <stdexcept>

#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "framework/core/MathUtil.h"
#include "places/common/EntityView.h"

namespace Game::Level {

// Without byNumber the view's number is ignored, so that form suits kinds with a single row per
// hotel. The result refers to the table's own row, and a missing row throws, so callers need no
// null check.
const Config::l_SpecialConfig& SpecialRows::Find(const EntityView& view, const Domain::GameModel& saved,
                                               bool byNumber) {
    const int hotel = saved.Hotel();
    const Config::l_SpecialConfig* row = byNumber ? Config::l_SpecialConfig::Find(hotel, view.Type, view.Number)
                                                  : Config::l_SpecialConfig::Find(hotel, view.Type);
    if (!row)
        throw std::runtime_error("Place view " + view.gameObject().name + " not built: no l_SpecialConfig row for " +
                                 (byNumber ? "its kind and number" : "its kind") + " in hotel " +
                                 std::to_string(hotel));
    return *row;
}

// Uses the number passed in, not view.Number, so the caller must pass the one its id should carry.
std::string SpecialRows::NameView(EntityView& view, const Domain::GameModel& saved, int number) {
    std::string id = Utilities::MathUtil::GenerateEntityID(saved.Hotel(), saved.LoadPrestige(0), view.Type, number);
    view.gameObject().name = id;
    return id;
}

} // namespace Game::Level
