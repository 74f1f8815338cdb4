#pragma once

#include "data/model/GameModel.h"

namespace ModelTests {

// Fills every record of the model's current account as after playing all three hotels for a
// while: the same content on every call, so two processes can compare what they hold.
void FillAllRecords(Game::Domain::GameModel& model);

} // namespace ModelTests
