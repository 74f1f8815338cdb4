#include "places/reception/ReceptionState.h"

#include "places/reception/ReceptionController.h"

namespace Game::Level::Reception::ReceptionState {

Injection::InjectFieldList ReceptionState::InjectFields() const {
    return Injection::Inject<&ReceptionState::_reception>(State::InjectFields());
}

} // namespace Game::Level::Reception::ReceptionState
