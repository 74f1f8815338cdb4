/*
 * Chooses the dictionary by CurLocal: EN reads the English one, any other value the Chinese one.
 * Find gives null for an unbuilt dictionary too, so id 12 then shows as "12".
 */
#include "data/texts/UiMessage.h"

#include "data/texts/LocalSwitch.h"
#include "data/texts/l_UiMessageCN.h"
#include "data/texts/l_UiMessageEn.h"

namespace Game::Config {

std::string UiMessage::GetUIString(UI_MESSAGE id) {
    const int key = static_cast<int>(id);
    const std::string* text = LocalSwitch::CurLocal == LocalLanguage::EN
                                  ? l_UiMessageEn::DicTable().Find(key)
                                  : l_UiMessageCN::DicTable().Find(key);
    return text ? *text : std::to_string(key);
}

} // namespace Game::Config
