/*
 * Supplies the ladder's rows to the recycling list on demand and scrolls it to a step.
 * SetTotalItem comes first: it stores the row pointers and registers OnGetItemByIndex, which the
 * list then calls for an index it wants to show. The table rows are borrowed and have to outlive
 * the list.
 */
#include "progression/person/PersonPowerScrollViewMgr.h"

#include <algorithm>

#include "data/model/GameModel.h"
#include "flow/GameManager.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

namespace {
int PersonLevel() {
    // Without a manager or a model the player counts as level 1.
    GameManager* manager = LoadResourceController::GetInstance().mGameManager;
    return manager != nullptr && manager->Model ? manager->Model->LoadPersonLvl() : 1;
}
} // namespace

void PersonPowerScrollViewMgr::SetTotalItem(const std::vector<const Config::l_PersonPowerConfig*>& rows) {
    if (!mItemDataList.empty() || !mLoopListView) return;
    mItemDataList = rows;
    mLoopListView->InitListView(TotalItemCount(), [this](Engine::LoopListView& list, int index) {
        return OnGetItemByIndex(list, index);
    });
}

void PersonPowerScrollViewMgr::MovePanelToItemIndex(int index) {
    if (!mLoopListView || mItemDataList.empty()) return;
    // Stops at both ends: index 10 puts row 7 at the top, and index 2 gives -1, which becomes 0.
    // The check above keeps the upper bound from being -1.
    const int first = std::min(std::max(index - RowsAbove, 0), TotalItemCount() - 1);
    mLoopListView->MovePanelToItemIndex(first, 0.0f);
}

const Config::l_PersonPowerConfig* PersonPowerScrollViewMgr::GetItemDataByIndex(int index) const {
    if (index < 0 || index >= TotalItemCount()) return nullptr;
    return mItemDataList[static_cast<size_t>(index)];
}

Engine::Ref<Engine::LoopListViewItem> PersonPowerScrollViewMgr::OnGetItemByIndex(Engine::LoopListView& list,
                                                                                 int index) {
    const Config::l_PersonPowerConfig* row = GetItemDataByIndex(index);
    if (row == nullptr) return nullptr;
    Engine::Ref<Engine::LoopListViewItem> item = list.NewListViewItem(ItemTemplate);
    if (!item) return nullptr;
    if (Engine::Ref<PersonPowerView> view = item->GetComponent<PersonPowerView>())
        view->Initialize(*row, PersonLevel(), mItemDataList.back()->TargetLv);
    return item;
}

// Looks only through the items now shown, so a step scrolled out of view gives null and callers
// have to expect it.
Engine::Ref<PersonPowerView> PersonPowerScrollViewMgr::OnGetItemPowerView(int level) const {
    if (!mLoopListView) return nullptr;
    for (int i = 0; i < mLoopListView->ShownItemCount(); ++i) {
        Engine::Ref<Engine::LoopListViewItem> item = mLoopListView->GetShownItemByIndex(i);
        Engine::Ref<PersonPowerView> view = item ? item->GetComponent<PersonPowerView>() : nullptr;
        if (view && view->Config != nullptr && view->Config->TargetLv == level) return view;
    }
    return nullptr;
}

} // namespace Game::UI::Hud
