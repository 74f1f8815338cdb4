/*
 * Finds the label on wake, then writes the text of the key into it. Convert uses uiLabel
 * unchecked, so it may run only after Setting returned true.
 */
#include "data/texts/LocaleConvert.h"

#include "data/tables/FieldConversion.h"
#include "data/texts/UiMessage.h"
#include "engine/core/GameObject.h"

namespace Game::Config {

void LocaleConvert::Awake() {
    if (Setting()) Convert();
}

bool LocaleConvert::Setting() {
    if (key.empty()) useConvert = false;
    if (!uiLabel) uiLabel = gameObject().GetComponent<Engine::Text>();
    if (!uiLabel) {
        SetEnabled(false);
        return false;
    }
    return true;
}

void LocaleConvert::Convert() {
    if (!enabled() || !useConvert) return;
    UI_MESSAGE id{};
    // A failed parse returns before eString is assigned.
    if (!TryParseTableEnum(key, id)) return;
    eString = id;
    uiLabel->text = UiMessage::GetUIString(id);
}

} // namespace Game::Config
