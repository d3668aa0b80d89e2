#pragma once

#include "engine/scene/Node.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace nivaro {

/// One row of a `RowScroller`: the node that holds its pieces at the row's height, and whether the hero has passed it.
struct ScrolledRow {
    Node* node = nullptr;
    bool passed = false;

    float y() const { return node->y(); }
};

/// Rows that scroll past a hero at a set height: walls, girders, screens of boxes, falling blocks. Each row is a node
/// on the parent that holds its pieces, so a row moves, leaves and comes back as one. The rows are kept in the order
/// in which they were made, which is the order in which they leave. A row scores once, when the hero has passed it;
/// the scroll speeds up to a top speed; a row that has left is removed, or moved on beyond the last one to come round
/// again with the pieces it still has.
template <class Row = ScrolledRow>
class RowScroller {
public:
    /// Points a frame, and what it grows by each frame.
    struct Pace {
        float speed = 0;
        float speedUp = 0;
        float topSpeed = std::numeric_limits<float>::max();
    };

    RowScroller() = default;
    RowScroller(Node& parent, int z, Pace pace = {}) : pace(pace), parent(&parent), z(z) {}

    /// A new last row at that height.
    Row& add(float y, Row row = {}) { return add(y, z, std::move(row)); }
    Row& add(float y, int rowZ, Row row) {
        row.node = &parent->add<Node>({.at = {0, y}, .z = rowZ});
        rows.push_back(std::move(row));
        return rows.back();
    }

    bool empty() const { return rows.empty(); }
    Row& first() { return rows.front(); }
    Row& last() { return rows.back(); }
    const Row& last() const { return rows.back(); }
    /// The first row that the hero has not passed yet.
    Row* ahead() {
        const auto row = std::ranges::find(rows, false, &Row::passed);
        return row == rows.end() ? nullptr : &*row;
    }
    const Row* ahead() const { return const_cast<RowScroller*>(this)->ahead(); }
    std::size_t waiting() const { return static_cast<std::size_t>(std::ranges::count(rows, false, &Row::passed)); }

    /// Moves every row up by that much, or down where it is negative.
    void shift(float dy) {
        for (Row& row : rows)
            row.node->shift({0, dy});
    }
    /// One frame: the rows come down by the speed, and the speed grows towards the top speed.
    void advance() {
        shift(-pace.speed);
        speedUp();
    }
    void speedUp() {
        if (pace.speed < pace.topSpeed)
            pace.speed = std::min(pace.speed + pace.speedUp, pace.topSpeed);
    }

    /// Marks each row not yet passed for which `isPast` holds, in order, and hands it to `onPassed`; answers how many.
    template <class IsPast, class OnPassed>
    int pass(IsPast&& isPast, OnPassed&& onPassed) {
        int count = 0;
        for (Row& row : rows)
            if (!row.passed && isPast(row)) {
                row.passed = true;
                ++count;
                onPassed(row);
            }
        return count;
    }
    /// Marks that row as passed.
    void pass(Row& row) { row.passed = true; }

    /// Removes the first rows for which `hasLeft` holds, with all their pieces, at most `most` of them.
    template <class HasLeft>
    void retire(HasLeft&& hasLeft, std::size_t most = std::numeric_limits<std::size_t>::max()) {
        for (; most > 0 && !rows.empty() && hasLeft(rows.front()); --most) {
            rows.front().node->remove();
            rows.pop_front();
        }
    }
    /// Moves the first row, once `hasLeft` holds for it, that far beyond the last one, not passed again.
    template <class HasLeft>
    bool recycle(float spacing, HasLeft&& hasLeft) {
        if (rows.empty() || !hasLeft(rows.front()))
            return false;
        Row row = std::move(rows.front());
        rows.pop_front();
        row.node->setY(rows.empty() ? row.y() : rows.back().y() + spacing);
        row.passed = false;
        rows.push_back(std::move(row));
        return true;
    }
    /// Removes every row.
    void clear() {
        for (Row& row : rows)
            row.node->remove();
        rows.clear();
    }

    std::deque<Row> rows;
    Pace pace;

private:
    Node* parent = nullptr;
    int z = 0;
};

} // namespace nivaro
