#pragma once

#include "framework/core/State.h"

namespace Game::Level {
class ReceptionController;
}

namespace Game::Level::Reception::ReceptionState {

// Base of the reception's states: the reception, from its own context.
class ReceptionState : public Core::State {
public:
    Injection::InjectFieldList InjectFields() const override;

protected:
    ReceptionController* _reception = nullptr;
};

} // namespace Game::Level::Reception::ReceptionState
