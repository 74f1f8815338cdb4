#pragma once

#include "engine/core/Vector3.h"

namespace Game::Level {

class CashController;

// One place of a cash pile: a fixed slot, or a loose pack of the VIP pile, and the coin lying
// there (not owned: the cash module's pool owns the coins).
class ReplaceableElement {
public:
    Engine::Vector3 Position;
    CashController* Cash = nullptr;
    bool IsEmpty = true;
};

} // namespace Game::Level
