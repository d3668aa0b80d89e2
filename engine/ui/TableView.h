#pragma once

#include "engine/ui/ScrollView.h"

#include <map>

namespace nivaro {

/// One row or column of a table view; it shows only its children. The table sizes it and places it by its corner.
class TableViewCell : public Node {
public:
    int index() const { return index_; }

private:
    friend class TableView;
    int index_ = 0;
};

/// What a table view shows, and who hears of taps on it.
class TableViewSource {
public:
    virtual int numberOfCellsInTableView() const = 0;
    virtual Size tableCellSizeForIndex(int index) const = 0;
    /// Builds a cell that is coming into view. It is dropped when it has scrolled out, so keep only handles into it.
    virtual std::unique_ptr<TableViewCell> tableCellAtIndex(int index) = 0;
    /// A tap that did not scroll and that no widget in the cell swallowed.
    virtual void tableCellTouched(TableViewCell&) {}
    virtual void scrollViewDidScroll() {}

protected:
    ~TableViewSource() = default;
};

/// A bouncing scroll view that builds only the cells in view, from the top or from the left.
///
///     add<TableView>({.at = {10, 140}}, *this, Size{620, 90}, ScrollDirection::Horizontal).reloadData();
class TableView : public ScrollView {
public:
    /// The source must outlive it, as its parent does. It is empty until `reloadData`.
    TableView(TableViewSource& source, Size size, ScrollDirection direction = ScrollDirection::Vertical);

    /// Asks for the count and the sizes again and builds the cells in view anew.
    void reloadData();
    /// Null unless that cell is in view.
    TableViewCell* cellAtIndex(int index) const;
    /// Builds it anew if it is in view.
    void updateCellAtIndex(int index);

protected:
    void onScrolled() override;
    void onOwnTouch(TouchPhase phase, const Touch& touch) override;

private:
    void showCellsInView();
    void buildCell(int index);

    TableViewSource& source;
    /// Where each cell starts, measured from the start of the content, and last where they end.
    std::vector<float> starts{0};
    std::map<int, Handle<TableViewCell>> cells;
};

} // namespace nivaro
