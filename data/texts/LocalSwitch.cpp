/*
 * Passes both lookups on to the text types; CurLocal takes effect inside UiMessage::GetUIString,
 * not here.
 */
#include "data/texts/LocalSwitch.h"

#include "data/texts/ErrorMessage.h"
#include "data/texts/UiMessage.h"

namespace Game::Config {

std::string LocalSwitch::GetLocalUIString(UI_MESSAGE id) {
    return UiMessage::GetUIString(id);
}

ErrorMessage LocalSwitch::GetLocalErrorMessage(int code) {
    return ErrorMessage::GetErrorMessage(code);
}

} // namespace Game::Config
