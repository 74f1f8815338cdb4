/*
 * Copies its row and the count, then draws from them; each widget may be missing.
 */
#include "progression/signin/SignInBoxView.h"

#include <string>

#include "data/config/ConstConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Game::UI::Hud {

void SignInBoxView::Draw(const Game::Config::l_SignInConfig& row, int count) {
    Data = row;
    Yetday = count;
    if (_dayText) _dayText->text = std::to_string(row.Day);
    if (!_button) return;
    if (Engine::Ref<Engine::Image> picture = _button->gameObject().GetComponent<Engine::Image>())
        picture->sprite = std::string(Config::ConstConfig::Spr_sign_lucky) + row.SpriteName;
    // A box of Day 7 stays interactable up to a count of 7 and is disabled from 8.
    _button->interactable = row.Day >= count;
}

} // namespace Game::UI::Hud
