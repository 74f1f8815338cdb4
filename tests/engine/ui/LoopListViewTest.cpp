/*
 * Checks a scrolling list that creates row objects only for the rows in view and reuses them as it
 * moves. The fixture builds a viewport, its content and a row template, and hands the list a
 * callback that supplies a row for an index. That callback records the indices asked for and the
 * objects handed out, which lets the tests tell a reused row from a new one.
 */
#include "engine/ui/LoopListView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiTestScene.h"

namespace Engine {
namespace {

// A 500-pixel viewport over 100 rows of 100 pixels, 10 apart.
class LoopListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ref<GameObject> canvas = scene.MakeCanvas("Canvas");
        Ref<GameObject> viewport = scene.MakeElement(canvas, "Viewport", {0, 0, 400, 500});
        Ref<GameObject> content = scene.MakeElement(viewport, "Content", {0, 0, 400, 500});
        Ref<GameObject> row = scene.MakeElement(viewport, "Row", {0, 0, 400, 100});
        // The template is only a pattern to copy; left active it would show as a row itself.
        row->SetActive(false);
        list = viewport->AddComponent<LoopListView>();
        list->content = content->GetComponent<RectTransform>();
        // Rows are requested by the template's object name, "Row", in the callback below.
        list->itemTemplates = {row};
        list->itemSpacing = 10;
    }

    void Init(int count) {
        list->InitListView(count, [this](LoopListView& view, int index) {
            asked.push_back(index);
            Ref<LoopListViewItem> item = view.NewListViewItem("Row");
            made.push_back(item.Get());
            return item;
        });
    }
    // Walks the shown rows by their place on the screen, while ItemIndex is their place in the
    // whole list. After a move to 50, shown row 0 has ItemIndex 50.
    std::vector<int> ShownIndices() const {
        std::vector<int> indices;
        for (int i = 0; i < list->ShownItemCount(); ++i)
            indices.push_back(list->GetShownItemByIndex(i)->ItemIndex);
        return indices;
    }
    int DistinctRows() const {
        // Works on a copy because sorting would destroy the order of requests. The pointers are
        // only compared, never followed.
        std::vector<LoopListViewItem*> distinct = made;
        std::sort(distinct.begin(), distinct.end());
        return static_cast<int>(std::unique(distinct.begin(), distinct.end()) - distinct.begin());
    }

    Testing::UiTestScene scene;
    Ref<LoopListView> list;
    std::vector<int> asked;
    std::vector<LoopListViewItem*> made;
};

TEST_F(LoopListViewTest, OnlyTheRowsInViewExist) {
    Init(100);
    // Rows start every 110 pixels. Row 4 starts at 440 and is partly visible; row 5 would start at
    // 550, beyond the 500-pixel viewport.
    EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list->ItemTotalCount(), 100);
    Rect second = list->GetShownItemByIndex(1)->GetComponent<RectTransform>()->WorldRect();
    // y runs upwards: 500 - 110 puts the row's top at 390, and its height of 100 puts the bottom
    // at 290.
    EXPECT_EQ(second, (Rect{0, 290, 400, 100})) << "second row: 110 below the top of a 500-high viewport";
}

TEST_F(LoopListViewTest, MovingToAnIndexRecyclesTheShownRowsAndAsksAgain) {
    Init(100);
    // Only the indices are cleared. The row objects of the first fill stay recorded, so the check
    // below counts both fills: ten requests served by at most five objects.
    asked.clear();
    list->MovePanelToItemIndex(50);
    EXPECT_EQ(ShownIndices(), (std::vector<int>{50, 51, 52, 53, 54}));
    EXPECT_EQ(asked, (std::vector<int>{50, 51, 52, 53, 54}));
    EXPECT_LE(DistinctRows(), 5) << "rows are reused, not made anew";
    EXPECT_EQ(list->GetShownItemByItemIndex(52)->ItemIndex, 52);
    EXPECT_FALSE(list->GetShownItemByItemIndex(10));

    // The target row stays at the top even though only two rows are left to fill the view.
    list->MovePanelToItemIndex(98);
    EXPECT_EQ(ShownIndices(), (std::vector<int>{98, 99}));
    list->MovePanelToItemIndex(500); // past the end: the last row
    EXPECT_EQ(ShownIndices(), (std::vector<int>{99}));
}

TEST_F(LoopListViewTest, DraggingScrollsRowByRow) {
    Init(100);
    PointerEventData drag;
    drag.delta = {0, 120}; // one row and a bit: row 0 leaves the top
    list->OnDrag(drag);
    EXPECT_EQ(ShownIndices().front(), 1);
    drag.delta = {0, -500}; // back past the top: stops at row 0
    list->OnDrag(drag);
    EXPECT_EQ(ShownIndices().front(), 0);
    // The scroll position would be 120 - 500 = -380 and is held at 0, so row 0 sits flush with the
    // top: 500 - 100 = 400.
    EXPECT_EQ(list->GetShownItemByIndex(0)->GetComponent<RectTransform>()->WorldRect().y, 400);
}

TEST_F(LoopListViewTest, UnknownTemplateIsNullAndLogged) {
    LogCapture log;
    EXPECT_FALSE(list->NewListViewItem("Missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing"));
}

} // namespace
} // namespace Engine
