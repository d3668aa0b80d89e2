/*
 * Checks the three scrolling views with fingers simulated frame by frame. Each fixture builds its
 * view and passes the Layouts inside to watch(), which notes the touches they hear as letters in
 * phases, such as B for began and C for cancelled. A test then drags, flicks or taps, lets frames
 * pass with step(), and compares the offset, the letters and any callbacks. Rows and pages exist
 * from the start, while table cells come from the fixture itself and are built as they come into
 * view.
 */
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TableView.h"
#include "tests/support/TouchStage.h"

namespace nivaro {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

/// Twenty rows of 100 in a view of 500, which so starts at an offset of -1500.
class ListViewTest : public TouchStage {
protected:
    // The list below is already in place here, since members are initialised before the
    // constructor's body runs.
    ListViewTest() {
        for (int row = 0; row < 20; ++row)
            watch(list.addItem<Layout>(Size{400, 100}));
    }

    // Distance from the top: 0 at the start, 1500 at the end of the list.
    float scrolled() const { return list.contentOffset().y + 1500; }

    ListView& list = scene().add<ListView>({.at = {0, 100}}, Size{400, 500});
};

TEST_F(ListViewTest, StacksItemsFromTheTopWhateverTheirAnchorAndFollowsChanges) {
    EXPECT_EQ(list.item(0)->worldBox(), (Rect{0, 500, 400, 100}));
    list.setItemMargin(10);
    list.item(0)->remove();
    // The list drops the removed row at the next frame. Until then item(1) is still the second
    // row, the one that step() turns into item(0).
    list.item(1)->setAnchor(anchor::centre);
    list.item(1)->setSize({300, 50});
    step();
    EXPECT_EQ(list.itemCount(), 19);
    // The view's top is at 600, so the row of 50 starts at 550 and the next at 550 - 10 - 100 =
    // 440. The centre anchor does not shift the box.
    EXPECT_EQ(list.item(0)->worldBox(), (Rect{0, 550, 300, 50}));
    EXPECT_EQ(list.item(1)->worldBox(), (Rect{0, 440, 400, 100}));
}

TEST_F(ListViewTest, ADragOnARowScrollsAndCancelsItsTapButAWobbleDoesNot) {
    // Nearly nine points of movement still count as a tap.
    flick({200, 150}, {203, 158}, 1);
    EXPECT_EQ(phases, "BME");
    EXPECT_EQ(scrolled(), 0);

    phases = "";
    drag({200, 150}, {200, 350});
    step(30);
    // No M: once the list takes over the finger, the row hears of the cancelling and of nothing
    // else.
    EXPECT_EQ(phases, "BC");
    // The full way of the finger, including the part before the list took over, and no coasting
    // after a drag.
    EXPECT_FLOAT_EQ(scrolled(), 200);
}

TEST_F(ListViewTest, RowsOutsideTheViewTakeNoTouch) {
    // The sixth row would reach from 0 to 100 here, but the view starts at 100.
    tap({200, 50});
    EXPECT_EQ(phases, "");
}

TEST_F(ListViewTest, AFlickCoastsToRestAndAFingerThatStopsItTapsNothing) {
    flick({200, 150}, {200, 250});
    step(180);
    EXPECT_FALSE(list.isScrolling());
    // 100 by the finger and the rest by coasting.
    EXPECT_NEAR(scrolled(), 540, 100);

    flick({200, 150}, {200, 250});
    phases = "";
    tap({200, 350});
    // The row is touched but loses the touch, as this finger only stops the list.
    EXPECT_EQ(phases, "BC");
    EXPECT_FALSE(list.isScrolling());
}

TEST_F(ListViewTest, OnlyABouncingListGoesBeyondItsEndsAndItComesBackExactly) {
    drag({200, 550}, {200, 250});
    // Already at the top and without bounce, the list does not give way at all.
    EXPECT_EQ(scrolled(), 0);

    list.setBounce(true);
    pull({200, 550}, {200, 250});
    // Beyond the end the content lags behind: the finger went 300, the list less than 200. pull()
    // leaves the finger down, so the touch has to be ended below.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-60), testing::Gt(-200)));
    touch(Cancelled, {200, 250});
    step(60);
    EXPECT_EQ(scrolled(), 0);

    flick({200, 110}, {200, 590}, 2);
    float farthest = 0;
    // Looks at the offset before each frame, to catch the peak that lies between the flick and the
    // rest.
    for (int frame = 0; frame < 120; ++frame, step())
        farthest = std::max(farthest, scrolled());
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(1520), testing::Lt(1750)));
    EXPECT_EQ(scrolled(), 1500);
}

TEST_F(ListViewTest, GlidesOnTimeAndKeepsWithinItsContent) {
    list.scrollToEnd(0.5f);
    // Half a second is 30 frames: still moving after 29, at rest exactly on the end after one
    // more.
    step(29);
    EXPECT_TRUE(list.isScrolling());
    step();
    EXPECT_EQ(list.contentOffset(), Vec2{});
    // Far past the top, so it is held at -1500.
    list.setContentOffset({0, -9000});
    EXPECT_EQ(scrolled(), 0);
}

class PageViewTest : public TouchStage {
protected:
    PageViewTest() {
        for (int page = 0; page < 3; ++page)
            watch(pages.addPage().add<Layout>({}, pages.size()));
        pages.onPageTurned([this](int page) { turns.push_back(page); });
    }

    PageView& pages = scene().add<PageView>({}, Size{600, 400});
    std::vector<int> turns;
};

TEST_F(PageViewTest, ALongDragOrAFlickTurnsOnePageAndEveryDragIsHeardAtRest) {
    const struct {
        bool fast;
        float distance;
        int page;
    } cases[] = {{false, 290, 0}, {false, -100, 0}, {false, -200, 1}, {true, -80, 2}, {true, -290, 2}, {true, 80, 1}};
    // The cases build on each other, each starting from the page where the last one ended. A slow
    // drag of 100 falls back, one of 200 turns; a flick turns with just 80. At the first and the
    // last page there is nowhere further to go.
    for (const auto& [fast, distance, page] : cases) {
        turns.clear();
        fast ? flick({300, 200}, {300 + distance, 200}) : drag({300, 200}, {300 + distance, 200});
        EXPECT_TRUE(turns.empty());
        step(30);
        // One report for each drag, even if the page stayed the same, and not before the view
        // rests.
        EXPECT_THAT(turns, ElementsAre(page)) << distance;
        EXPECT_EQ(pages.page(page)->worldBox().x, 0) << distance;
    }
    EXPECT_EQ(phases.find('E'), std::string::npos);
}

TEST_F(PageViewTest, TapsAndRequestedPagesAreNoTurns) {
    // Held to the last page, number 2, at -2 * 600. The tap in the middle of the glide must not
    // leave it between pages.
    pages.scrollToPage(7);
    step(3);
    tap({300, 200});
    step(30);
    EXPECT_EQ(pages.currentPage(), 2);
    EXPECT_EQ(pages.contentOffset().x, -1200);
    EXPECT_TRUE(turns.empty());
}

TEST_F(PageViewTest, QuickSwipesEachTurnAPage) {
    flick({500, 200}, {300, 200});
    // Begins while the first turn is still gliding, and must count from the page that turn was
    // heading for.
    flick({500, 200}, {300, 200});
    step(30);
    EXPECT_THAT(turns, ElementsAre(1, 2));
}

class TableViewTest : public TouchStage, public TableViewSource {
protected:
    int numberOfCellsInTableView() const override { return count; }
    Size tableCellSizeForIndex(int) const override { return {100, 100}; }
    void tableCellTouched(TableViewCell& cell) override { touched.push_back(cell.index()); }
    std::unique_ptr<TableViewCell> tableCellAtIndex(int) override {
        auto cell = std::make_unique<TableViewCell>();
        // Fills only a quarter of the cell, so a tap can hit either the Layout or the bare cell.
        // The cell's index is left to the table to set.
        watch(cell->add<Layout>({}, Size{50, 50}));
        return cell;
    }

    TableView& addTable(Size size, ScrollDirection direction) {
        auto& table = scene().add<TableView>({}, *this, size, direction);
        table.reloadData();
        return table;
    }

    std::vector<int> built(const TableView& table) const {
        std::vector<int> indexes;
        // The cast relies on the content holding nothing but cells. They are sorted afterwards, as
        // the order of children need not be that of the indexes.
        for (Node* cell : table.content().children())
            indexes.push_back(static_cast<TableViewCell*>(cell)->index());
        std::sort(indexes.begin(), indexes.end());
        return indexes;
    }

    int count = 50;
    std::vector<int> touched;
};

TEST_F(TableViewTest, BuildsOnlyTheCellsInViewAndReportsTapsOnThem) {
    auto& table = addTable({300, 100}, ScrollDirection::Horizontal);
    EXPECT_THAT(built(table), ElementsAre(0, 1, 2));
    table.setContentOffset({-1050, 0});
    // The view shows 1050 to 1350, so cells 10 and 13 are cut in half and still needed.
    EXPECT_THAT(built(table), ElementsAre(10, 11, 12, 13));
    // At 1170 in the content, this hits cell 11 beside its Layout, and the table reports it. The
    // next tap, at 1110, hits the Layout, which keeps it to itself. The drag reports nothing.
    tap({120, 80});
    tap({60, 20});
    drag({280, 80}, {250, 80});
    EXPECT_THAT(touched, ElementsAre(11));
    EXPECT_EQ(phases, "BE");

    // The offset still points at cell 10, so reloading has to bring it back to where cells exist.
    count = 2;
    table.reloadData();
    EXPECT_THAT(built(table), ElementsAre(0, 1));
    count = 0;
    table.reloadData();
    EXPECT_TRUE(built(table).empty());
}

TEST_F(TableViewTest, FillsFromTheTopAndADragOutlivesTheCellThatItBeganOn) {
    auto& table = addTable({100, 300}, ScrollDirection::Vertical);
    EXPECT_EQ(table.cellAtIndex(0)->worldBox(), (Rect{0, 200, 100, 100}));
    // The finger moves 700, so cell 0, where it began, leaves the view and is dropped on the way.
    // The drag has to go on without it, up to exactly cell 7.
    drag({20, 220}, {20, 920});
    EXPECT_THAT(built(table), ElementsAre(7, 8, 9));
    EXPECT_FALSE(table.isScrolling());
}

} // namespace
} // namespace nivaro
