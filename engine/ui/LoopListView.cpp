/*
 * Shows a window of rows onto a long list, keeping its place as the first row's index plus the
 * pixels of it hidden above the top. Changes of count, jumps and drags adjust that pair and end in
 * Rebuild, which pools the shown rows and asks the callback for rows until the viewport is full.
 * The callback is expected to get its rows from NewListViewItem, which draws on the same pool.
 */
#include "engine/ui/LoopListView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LoopListView::InitListView(int itemTotalCount, ItemCallback onGetItemByIndex) {
    onGetItemByIndex_ = std::move(onGetItemByIndex);
    SetListItemCount(itemTotalCount, true);
}

void LoopListView::SetListItemCount(int itemTotalCount, bool resetPosition) {
    itemTotalCount_ = std::max(0, itemTotalCount);
    if (resetPosition) {
        firstIndex_ = 0;
        firstOffset_ = 0.0f;
    }
    // A shorter list pulls the first row back: index 40 with 10 items left becomes 9. The inner
    // max keeps the range valid for an empty list.
    firstIndex_ = std::clamp(firstIndex_, 0, std::max(0, itemTotalCount_ - 1));
    Rebuild();
}

void LoopListView::MovePanelToItemIndex(int index, float offset) {
    firstIndex_ = std::clamp(index, 0, std::max(0, itemTotalCount_ - 1));
    firstOffset_ = std::max(0.0f, offset);
    Rebuild();
}

void LoopListView::RefreshAllShownItem() {
    Rebuild();
}

Ref<LoopListViewItem> LoopListView::NewListViewItem(std::string_view templateName) {
    auto pooled = std::find_if(pool_.begin(), pool_.end(), [templateName](const Ref<LoopListViewItem>& item) {
        return item && item->ItemPrefabName == templateName;
    });
    // A pooled row still carries the content of its former index, so the callback must fill it in
    // afresh.
    if (pooled != pool_.end()) {
        Ref<LoopListViewItem> item = *pooled;
        pool_.erase(pooled);
        item->gameObject().SetActive(true);
        return item;
    }
    auto found =
        std::find_if(itemTemplates.begin(), itemTemplates.end(),
                     [templateName](const Ref<GameObject>& t) { return t && t->name == templateName; });
    if (found == itemTemplates.end() || !content) {
        Log::Error("LoopListView: no item template named " + std::string(templateName));
        return nullptr;
    }
    Ref<GameObject> copy = Instantiate(**found, &content->transform());
    if (!copy) return nullptr;
    copy->SetActive(true);
    Ref<LoopListViewItem> item = copy->GetComponent<LoopListViewItem>();
    // A template need not carry the row component itself; the copy gets one here. The name stored
    // next is what later finds this row in the pool.
    if (!item) item = copy->AddComponent<LoopListViewItem>();
    item->ItemPrefabName = std::string(templateName);
    return item;
}

void LoopListView::Recycle(const Ref<LoopListViewItem>& item) {
    if (!item) return;
    item->ItemIndex = -1;
    item->gameObject().SetActive(false);
    pool_.push_back(item);
}

float LoopListView::HeightOf(const Ref<LoopListViewItem>& item) const {
    Ref<RectTransform> rect = item->GetComponent<RectTransform>();
    return rect ? rect->rect().height : 0.0f;
}

float LoopListView::ViewportHeight() const {
    Ref<RectTransform> viewport = GetComponent<RectTransform>();
    return viewport ? viewport->rect().height : 0.0f;
}

void LoopListView::Rebuild() {
    // Rows go back to the pool before the callback runs, so it can reuse them instead of making
    // copies.
    std::vector<Ref<LoopListViewItem>> leaving = std::move(shown_);
    shown_.clear();
    for (const auto& item : leaving)
        Recycle(item);
    if (!onGetItemByIndex_) return;
    float viewport = ViewportHeight();
    float top = -firstOffset_; // the next row's top, measured down from the viewport's top
    for (int index = firstIndex_; index < itemTotalCount_ && top < viewport; ++index) {
        Ref<LoopListViewItem> item = onGetItemByIndex_(*this, index);
        // A null row ends the filling, even with room left in the viewport.
        if (!item) break;
        item->ItemIndex = index;
        shown_.push_back(item);
        if (Ref<RectTransform> rect = item->GetComponent<RectTransform>()) {
            // Taken before the anchors change, because a stretched row's height depends on them.
            float height = rect->rect().height;
            rect->anchorMin = {0.0f, 1.0f};
            rect->anchorMax = {0.0f, 1.0f};
            rect->pivot = {0.0f, 1.0f};
            rect->sizeDelta = {rect->sizeDelta.x, height};
            // With the pivot at the top-left, the row's top is its position. With 30 pixels
            // hidden, rows 100 high and spacing 10, top runs -30, 80, 190 and y is 30, -80, -190.
            rect->anchoredPosition = {0.0f, -top};
            top += height + itemSpacing;
        }
    }
}

void LoopListView::OnDrag(const PointerEventData& eventData) {
    // Shown rows come only from the callback, so past this check it is set and can be called
    // below.
    if (shown_.empty()) return;
    // A finger moving up (positive y) pulls later rows into view.
    firstOffset_ += eventData.delta.y;
    // Dragging down brings in earlier rows. An offset of -30 with a previous row of 100 plus
    // spacing 10 becomes 80, one index lower. The previous row is requested just to measure it and
    // pooled at once; Rebuild asks for it again.
    while (firstOffset_ < 0.0f && firstIndex_ > 0) {
        --firstIndex_;
        Ref<LoopListViewItem> previous = onGetItemByIndex_(*this, firstIndex_);
        firstOffset_ += (previous ? HeightOf(previous) : 0.0f) + itemSpacing;
        Recycle(previous);
    }
    // The list cannot be pulled down past its first row.
    if (firstIndex_ == 0) firstOffset_ = std::max(firstOffset_, 0.0f);
    // Dragging up drops rows that have fully left: offset 130 over a 110 step becomes 20, one
    // index higher. The last item is never dropped.
    while (!shown_.empty() && firstIndex_ < itemTotalCount_ - 1) {
        float firstHeight = HeightOf(shown_.front()) + itemSpacing;
        if (firstOffset_ < firstHeight) break;
        firstOffset_ -= firstHeight;
        ++firstIndex_;
        Recycle(shown_.front());
        shown_.erase(shown_.begin());
    }
    Rebuild();
}

// Counts from the topmost shown row, not from the list's start: with item 40 on top, 2 gives item
// 42.
Ref<LoopListViewItem> LoopListView::GetShownItemByIndex(int shownIndex) const {
    if (shownIndex < 0 || shownIndex >= ShownItemCount()) return nullptr;
    return shown_[static_cast<size_t>(shownIndex)];
}

Ref<LoopListViewItem> LoopListView::GetShownItemByItemIndex(int itemIndex) const {
    for (const auto& item : shown_)
        if (item && item->ItemIndex == itemIndex) return item;
    return nullptr;
}

} // namespace Engine
