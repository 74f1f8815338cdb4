#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/LoopListViewItem.h"

namespace Engine {

class RectTransform;

// A vertical list of many rows of which only those in view exist: the list asks a callback for
// the row of each shown index, and rows that scroll out are pooled and handed out again by
// NewListViewItem. This object's RectTransform is the viewport; `content` (a child) holds the rows,
// laid out top to bottom, `itemSpacing` apart, each at its own height. Dragging scrolls the list.
class LoopListView : public MonoBehaviour, public IBeginDragHandler, public IDragHandler {
public:
    using ItemCallback = std::function<Ref<LoopListViewItem>(LoopListView&, int)>;

    Ref<RectTransform> content;
    std::vector<Ref<GameObject>> itemTemplates; // inactive objects; a template's name is its object's name
    float itemSpacing = 0.0f;

    void InitListView(int itemTotalCount, ItemCallback onGetItemByIndex);
    // A row from the named template: a pooled one when there is one, else a new copy. Null for an
    // unknown name (logged).
    Ref<LoopListViewItem> NewListViewItem(std::string_view templateName);
    // Shows the list from the given index (offset pixels of it hidden above the top), asking
    // the callback again for every shown row.
    void MovePanelToItemIndex(int index, float offset = 0.0f);
    void SetListItemCount(int itemTotalCount, bool resetPosition = true);
    void RefreshAllShownItem();

    int ItemTotalCount() const { return itemTotalCount_; }
    int ShownItemCount() const { return static_cast<int>(shown_.size()); }
    Ref<LoopListViewItem> GetShownItemByIndex(int shownIndex) const;
    Ref<LoopListViewItem> GetShownItemByItemIndex(int itemIndex) const;

    void OnBeginDrag(const PointerEventData& eventData) override {}
    void OnDrag(const PointerEventData& eventData) override;

private:
    void Rebuild();
    void Recycle(const Ref<LoopListViewItem>& item);
    float HeightOf(const Ref<LoopListViewItem>& item) const;
    float ViewportHeight() const;

    ItemCallback onGetItemByIndex_;
    int itemTotalCount_ = 0;
    int firstIndex_ = 0;
    float firstOffset_ = 0.0f; // how much of the first shown row is scrolled above the top
    std::vector<Ref<LoopListViewItem>> shown_;
    std::vector<Ref<LoopListViewItem>> pool_;
};

} // namespace Engine
