/*
 * Plays touches and frames against a page view and a list view and checks where their contents
 * come to rest and when they accept touches. Both views animate over many frames, so the tests
 * step a set number of frames and look at the state midway or at the end.
 */
#include "game/shell/CListView.h"
#include "game/shell/CPageView.h"
#include "tests/support/TouchStage.h"

namespace nivaro {
namespace {

using enum TouchPhase;

class CPageViewTest : public TouchStage {
protected:
    CPageViewTest() {
        // The watched box covers the lower 100 points of the first page, so a touch at y = 50
        // lands on a child and one at y = 300 on the bare page.
        watch(pages.addPage().add<Layout>({}, Size{600, 100}));
        pages.addPage();
    }

    CPageView& pages = scene().add<CPageView>({}, Size{600, 400});
};

TEST_F(CPageViewTest, RemembersTheLastDragWhereverItBegan) {
    for (const int y : {50, 300}) {
        drag({100, y}, {350, y + 20});
        EXPECT_EQ(pages.dragOffset(), (Vec2{250, 20}));
        EXPECT_TRUE(pages.isSingleTouch());
        touch(Began, {100, y});
        EXPECT_EQ(pages.dragOffset().x, 0);
        touch(Cancelled, {100, y});
        step(30);
    }
}

TEST_F(CPageViewTest, ASecondFingerSendsThePagesBackAndDragsNothing) {
    pull({550, 300}, {150, 300});
    pull({500, 50}, {100, 50}, 10, 1);
    touch(Moved, {50, 300});
    step(30);
    EXPECT_EQ(pages.contentOffset().x, 0);
    touch(Ended, {100, 50}, 1);
    EXPECT_FALSE(pages.isSingleTouch());
    touch(Ended, {50, 300});
    EXPECT_TRUE(pages.isSingleTouch());
    EXPECT_EQ(pages.currentPage(), 0);

    drag({550, 300}, {150, 300});
    EXPECT_EQ(pages.currentPage(), 1);
}

class CListViewTest : public Stage {
protected:
    CListViewTest() {
        for (int row = 0; row < 3; ++row)
            list.addItem<Layout>(Size{400, 100}).setTag(row);
    }

    CListView& list = scene().add<CListView>({}, Size{400, 500});
};

TEST_F(CListViewTest, ARemovedRowSlidesOutAndTheRestCloseUp) {
    // Rows 0 to 2 exist, so index 3 is past the end: nothing starts and touches stay enabled.
    list.actRemoveItemByIndex(3);
    EXPECT_TRUE(list.canTouch());

    list.actRemoveItemByIndex(1);
    step(50);
    // Row 1 is now a full width out and row 2 has moved up into its place, but the row is still in
    // the list, and touches stay off until it is taken out.
    EXPECT_EQ(list.item(1)->x(), -400);
    EXPECT_EQ(list.item(2)->y(), 300);
    EXPECT_FALSE(list.canTouch());
    step(7);
    EXPECT_EQ(list.itemCount(), 2);
    EXPECT_EQ(list.item(1)->tag(), 2);
    EXPECT_EQ(list.item(1)->y(), 300);
    EXPECT_TRUE(list.canTouch());
}

TEST_F(CListViewTest, AChangedRowComesBackFromTheRightWithItsNewContent) {
    list.actChangeItemByIndex(0, std::make_unique<Layout>(Size{40, 40}));
    // The new content is in the row at once but hidden at first; it ends in the centre of row 0,
    // which spans y 400 to 500.
    const Node& content = *list.item(0)->children().at(0);
    step(30);
    EXPECT_FALSE(content.isVisible());
    step(10);
    EXPECT_GT(list.item(0)->x(), 300);
    EXPECT_FALSE(list.canTouch());
    step(22);
    EXPECT_TRUE(content.isVisible());
    EXPECT_EQ(content.worldBox().centre(), (Vec2{200, 450}));
    EXPECT_TRUE(list.canTouch());
}

} // namespace
} // namespace nivaro
