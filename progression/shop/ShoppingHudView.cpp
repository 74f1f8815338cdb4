/*
 * Draws the shop's four sections from the table and the saved counters, and moves the window in,
 * out and to the chosen section. RefUIClick redraws everything, reading the money box once.
 * RefContent then stores the section to scroll to, and the scroll itself waits until the opening
 * animation completes. Opening, closing and disabling share _tween, _scroll and the rest positions
 * in _rest, so each of them stops the running scroll first or as part of its cleanup.
 */
#include "progression/shop/ShoppingHudView.h"

#include <algorithm>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/ShoppingStorage.h"
#include "data/tables/progression/l_ShopConfig.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PrefsCommitScope.h"
#include "engine/tween/Tweens.h"
#include "flow/GameManager.h"
#include "progression/shop/ShopWidgets.h"
#include "services/LoadResourceController.h"
#include "services/hud/GroupFadeSlide.h"
#include "services/hud/SidePanelsTween.h"

namespace Game::UI::Hud {

using Game::Config::ConstConfig;
using Game::Config::l_ShopConfig;
using Game::Config::ShopType;

namespace {

constexpr int ThirdDeal = 2;    // its amount follows the money box
constexpr int FreeGiftDealId = 12; // carries the free-gift marker

// A section is shown by its first row's flag; a section without rows is hidden.
void ShowSection(const Engine::Ref<Engine::GameObject>& parent, const std::vector<const l_ShopConfig*>& rows) {
    SetShown(parent, !rows.empty() && rows.front()->IsShow);
}

// Uses the level's generator when a game manager exists, else the engine's, so the shop can also
// be drawn without a level.
int RandomRange(int min, int max) {
    const GameManager* level = LoadResourceController::GetInstance().mGameManager;
    return level != nullptr ? level->RandomRange(min, max) : Engine::Random::Range(min, max);
}

} // namespace

// --- Sections -------------------------------------------------------------------------------

void ShoppingHudView::RefUIClick(Game::Config::ShoppingStorage& storage) {
    // Pricing a row stores its ratio and saves the model: one write for the whole redraw.
    Engine::PrefsCommitScope commit;
    // Read once, so the cash packs and the third deal are based on the same amount within one
    // redraw.
    const int box = LoadResourceController::GetInstance().GetABoxMoney();
    DrawGifts(storage);
    DrawCash(storage, box);
    DrawPearls(storage);
    DrawDeals(storage, box);
}

void ShoppingHudView::DrawGifts(Game::Config::ShoppingStorage& storage) {
    const GameManager* level = LoadResourceController::GetInstance().mGameManager;
    const bool highTaken = level != nullptr && level->Model && level->Model->IsGetActivity(ConstConfig::HighGift);
    // The position in this array is the position of the card in `_specialView`: 0 is the high
    // gift, 1 the surprise gift. The surprise gift is passed as not taken in every case.
    const std::pair<const l_ShopConfig*, bool> cards[] = {{l_ShopConfig::FirstOfKind(ShopType::HighGift), highTaken},
                                                          {l_ShopConfig::FirstOfKind(ShopType::SurpriseGift), false}};
    // Stops at the shorter of the two lists, so a layout with one card shows only the high gift.
    for (std::size_t i = 0; i < _specialView.size() && i < std::size(cards); ++i) {
        const Engine::Ref<ShoppingSpecialView>& card = _specialView[i];
        if (!card) continue;
        const auto [row, taken] = cards[i];
        // A table without this gift shows no card for it.
        card->gameObject().SetActive(row != nullptr && row->IsShow);
        if (row != nullptr) card->RefData(storage, *row, taken);
    }
}

void ShoppingHudView::DrawCash(Game::Config::ShoppingStorage& storage, int box) {
    // Visibility, prices and counters of the packs are left to RefPacks, which gets the parent and
    // the list of packs.
    ShoppingItemView::RefPacks(_cashItemParent, _cashItemView, storage, box);
}

void ShoppingHudView::DrawPearls(Game::Config::ShoppingStorage& storage) {
    const std::vector<const l_ShopConfig*> rows = l_ShopConfig::OfKind(ShopType::GetPearl);
    ShowSection(_pearlItemParent, rows);
    // Rows and widgets are paired by index, so on a count mismatch none are filled; the section's
    // visibility has been set by then.
    if (rows.empty() || rows.size() != _pearlItemView.size()) return;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (_pearlItemView[i]) _pearlItemView[i]->RefData(storage, *rows[i], static_cast<int>(i));
}

void ShoppingHudView::DrawDeals(Game::Config::ShoppingStorage& storage, int box) {
    const std::vector<const l_ShopConfig*> rows = l_ShopConfig::OfKind(ShopType::AdvFree);
    ShowSection(_dailyDealParent, rows);
    if (rows.size() != _dailyDealItemView.size()) return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A copy, so the drawn amount does not alter the table. With a box of 900 the third deal
        // adds 300 to 449 and shows 1200 to 1349.
        l_ShopConfig deal = *rows[i];
        // Drawn anew at every redraw: box + [box / 3, box / 2).
        if (i == ThirdDeal) deal.AwardCount = box + RandomRange(box / 3, box / 2);
        const int taken = CountAt(storage.advShopBuyCount, static_cast<int>(i));
        // The marker goes by the row's id, while the mediator gives the free claim by index 0, so
        // this row has to stay the first deal for the two to agree.
        if (deal.Id == FreeGiftDealId) SetShown(_ishad, taken == 0);
        if (_dailyDealItemView[i]) _dailyDealItemView[i]->RefData(deal, static_cast<int>(i), taken);
    }
}

// --- Scrolling and time ---------------------------------------------------------------------

void ShoppingHudView::RefContent(int index) {
    // contentArray holds one scroll offset per section. Only the last is worked out here, from the
    // visible panels; the others are used as they stand.
    if (contentArray.empty()) return;
    float sum = 0.0f;
    for (const Engine::Ref<Engine::RectTransform>& panel : ShopGroup)
        if (panel && panel->gameObject().activeInHierarchy()) sum += panel->rect().height + SectionSpacing;
    const int last = static_cast<int>(contentArray.size()) - 1;
    // An index outside the list goes to the nearest end: with 4 offsets, 5 becomes 3.
    TweenIndex = std::clamp(index, 0, last);
    if (TweenIndex != last || !_content) return;
    const Engine::Ref<Engine::Transform> viewport = _content->transform().parent();
    const auto viewportRect = viewport ? viewport->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
    const float shown = viewportRect ? viewportRect->rect().height : 0.0f;
    // The bottom offset is the content's height less the visible part: 2400 in a viewport of 1500
    // gives 900. Content shorter than the viewport gives 0, so the list does not move.
    contentArray.back() = std::max(0.0f, sum - shown);
}

void ShoppingHudView::RefGameTime(const std::string& text) {
    SetText(_youHuiTime, text);
}

void ShoppingHudView::ScrollToChosen() {
    if (!_content || contentArray.empty()) return;
    // Clamped again, because the opening animation calls this whether or not RefContent has set
    // the index.
    const float y = contentArray[static_cast<std::size_t>(std::clamp(TweenIndex, 0, static_cast<int>(contentArray.size()) - 1))];
    _scroll.Kill();
    // x is passed back unchanged, so only the vertical position moves.
    _scroll = Engine::Tweens::DOAnchorPos(*_content, {_content->anchoredPosition.x, y}, TweenSeconds)
                  .SetEase(Engine::Ease::OutExpo);
}

// --- Opening and closing --------------------------------------------------------------------

void ShoppingHudView::OnEnable() {
    _closing = false;
    _scroll.Kill();
    // Starts each opening at the top, from where ScrollToChosen slides down to the section.
    if (_content) _content->anchoredPosition.y = 0.0f;
    SidePanelsTween::Open(_tween, canvasGroups, _rest, *this).OnComplete([this] { ScrollToChosen(); });
}

// _closing is raised before the animation starts, so the mediator ignores further close requests
// while it runs.
void ShoppingHudView::TweenOff(std::function<void()> onClosed) {
    _closing = true;
    _scroll.Kill();
    SidePanelsTween::Close(_tween, canvasGroups, _rest, *this, [this, onClosed = std::move(onClosed)] {
        // Lowered before onClosed, which hides the window; nothing here touches the view after
        // that call.
        _closing = false;
        if (onClosed) onClosed();
    });
}

// Also covers a view disabled in mid-animation: both tweens are stopped, the closing flag is
// lowered and the groups are put back at rest, ready for the next opening.
void ShoppingHudView::OnDisable() {
    _tween.Kill();
    _scroll.Kill();
    _closing = false;
    GroupFadeSlide::ShowAtRest(canvasGroups, _rest);
}

} // namespace Game::UI::Hud
