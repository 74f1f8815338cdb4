/*
 * Fills one day's slot from its row and the count, and keeps in IsCanSignIn whether the day can be
 * taken now.
 */
#include "progression/signin/SignInItemView.h"

#include <string>

#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

namespace {
void Show(const Engine::Ref<Engine::GameObject>& mark, bool shown) {
    if (mark) mark->SetActive(shown);
}
} // namespace

void SignInItemView::Draw(const Game::Config::l_SignInConfig& row, int count) {
    Data = row;
    const int today = count % 7 + 1;
    if (_numText) _numText->text = std::to_string(row.AwardCount);
    if (_icon) {
        const std::optional<Sprite> icon =
            LoadResourceController::GetInstance().GetMoneyIcon(row.AwardCode, 0);
        _icon->sprite = icon ? icon->path : std::string();
    }
    // With a count of 9 today is 3: Ids 1 and 2 are signed (9 % 7 = 2), 3 is today's and 4 to 7
    // are to come.
    Show(_todayMark, row.Id == today);
    Show(_signedMark, count % 7 >= row.Id);
    Show(_comeMark, row.Id > today);
    IsCanSignIn = row.Id == today;
}

void SignInItemView::MarkSigned() {
    // _comeMark needs no change, as Draw has hidden it for today's day.
    Show(_todayMark, false);
    Show(_signedMark, true);
    IsCanSignIn = false;
}

} // namespace Game::UI::Hud
