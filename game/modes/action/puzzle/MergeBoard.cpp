/*
 * Finds and applies merges on a small grid of numbers and plays out the chain that one placement
 * sets off. settleMove builds a MergeMove from the landed cells and keeps asking it for the next
 * merge. MergeMove hands its front cell to mergeAt, which changes the board itself and reports
 * what it did. The caller looks at the origin after each merge, since a bomb formed there must be
 * exploded before the move ends. The mergeDeal functions draw numbers and touch no board.
 */
#include "game/modes/action/puzzle/MergeBoard.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <set>

namespace nivaro {
namespace {

struct Reach {
    Cell step;
    /// The three cells beyond the direct neighbour, the straight one first, with the streak each one draws.
    std::array<std::pair<Cell, int>, 3> beyond;
    int directEffect;
};

// Up, down, left and right, in the order they are tried.
constexpr std::array<Reach, 4> reaches{{
    {{0, 1}, {{{{0, 1}, 5}, {{1, 0}, 13}, {{-1, 0}, 12}}}, 1},
    {{0, -1}, {{{{0, -1}, 6}, {{1, 0}, 10}, {{-1, 0}, 15}}}, 2},
    {{-1, 0}, {{{{-1, 0}, 7}, {{0, 1}, 16}, {{0, -1}, 11}}}, 3},
    {{1, 0}, {{{{1, 0}, 8}, {{0, 1}, 9}, {{0, -1}, 14}}}, 4},
}};

constexpr std::array<Cell, 4> sides{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

// Gives the set a strict order by x and then y, so a cell reached by two routes is kept once.
struct ByColumn {
    bool operator()(Cell a, Cell b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

} // namespace

int MergeBoard::emptyCount() const {
    int empty = 0;
    for (const auto& column : cells)
        empty += static_cast<int>(std::ranges::count(column, 0));
    return empty;
}

bool MergeBoard::pairFits() const {
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            if (!isFull({x, y}) && std::ranges::any_of(sides, [&](Cell s) {
                    const Cell next = Cell{x, y} + s;
                    return isOnBoard(next) && !isFull(next);
                }))
                return true;
    return false;
}

int MergeBoard::highest(int floor) const {
    for (const auto& column : cells)
        floor = std::max(floor, *std::ranges::max_element(column));
    return floor;
}

// Gathers equal squares outward from the origin: the direct neighbours, the three cells beyond
// each match, then the sides of those. The search stops there, so a fourth square along a straight
// line stays on the board.
std::optional<Merge> MergeBoard::mergeAt(Cell origin) {
    const int type = at(origin);
    if (type == 0 || type == bomb)
        return std::nullopt;
    const auto matches = [&](Cell cell) { return isFull(cell) && at(cell) == type; };
    std::set<Cell, ByColumn> group{origin};
    std::vector<int> effects;
    std::vector<int> plainDirect;
    int direct = 0;
    bool extended = false;
    for (const Reach& reach : reaches) {
        const Cell near = origin + reach.step;
        if (!matches(near))
            continue;
        ++direct;
        group.insert(near);
        bool thisExtends = false;
        for (const auto& [offset, effect] : reach.beyond) {
            const Cell far = near + offset;
            if (!matches(far))
                continue;
            thisExtends = true;
            group.insert(far);
            // Two routes to one far cell each add a streak: in a 2 x 2 of equal squares the corner
            // up and right of the origin gives 13 by way of up and 9 by way of right.
            effects.push_back(effect);
            for (Cell s : sides)
                if (isOnBoard(far + s) && at(far + s) == type)
                    group.insert(far + s);
        }
        extended = extended || thisExtends;
        if (!thisExtends)
            plainDirect.push_back(reach.directEffect);
    }
    // One matching neighbour with nothing beyond it makes only a pair; two neighbours and the
    // origin already make three.
    if (!extended && direct < 2)
        return std::nullopt;
    effects.insert(effects.end(), plainDirect.begin(), plainDirect.end());

    Merge merge{.origin = origin, .type = type, .effects = std::move(effects), .popDelay = extended ? 0.5f : 0.4f};
    for (Cell cell : group) {
        set(cell, cell == origin ? type + 1 : 0);
        merge.group.push_back(cell);
    }
    return merge;
}

void MergeBoard::explode(Cell origin) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (isOnBoard(origin + Cell{dx, dy}))
                set(origin + Cell{dx, dy}, 0);
}

MergeMove::MergeMove(const MergeBoard& board, std::vector<Cell> landed) : pending(std::move(landed)) {
    if (pending.size() == 2 && board.at(pending[0]) > board.at(pending[1]))
        std::swap(pending[0], pending[1]);
}

// The front cell stays pending after a merge, so the next call checks it again with its new
// number. A landed cell swallowed by an earlier merge reads 0 and is dropped.
std::optional<Merge> MergeMove::next(MergeBoard& board) {
    while (!pending.empty()) {
        if (std::optional<Merge> merge = board.mergeAt(pending.front())) {
            merges.emplace_back(merge->type, static_cast<int>(merge->group.size()));
            return merge;
        }
        pending.erase(pending.begin());
    }
    return std::nullopt;
}

// Three 2s alone give 2 * 3 = 6; if the new 3 then merges in a group of three, the chain gives (2
// + 3) * (3 + 3) = 30.
int MergeMove::points() const {
    if (merges.empty())
        return 0;
    if (merges.size() == 1)
        return merges.front().first * merges.front().second;
    int product = 1;
    for (const auto& [type, size] : merges)
        product *= type + size;
    return product;
}

int settleMove(MergeBoard& board, const std::vector<Cell>& landed) {
    MergeMove move(board, landed);
    while (const std::optional<Merge> merge = move.next(board))
        if (board.at(merge->origin) == MergeBoard::bomb) {
            board.explode(merge->origin);
            move.bombWentOff();
        }
    return move.points();
}

namespace mergeDeal {

int drawType(int highest) {
    if (highest <= 6)
        return randomInt(1, highest);
    return randomInt(1, 30) > 2 ? randomInt(1, 6) : MergeBoard::highestDealt;
}

int drawSecond(int highest, int first) {
    std::vector<int> others;
    for (int type = 1; type <= highest; ++type)
        if (type != first)
            others.push_back(type);
    // The list is ascending, so stopping at size - 2 leaves out its last entry: with highest 7 and
    // first 3 it holds 1, 2, 4, 5, 6, 7 and the draw ends at 6.
    if (highest > 6)
        return randomInt(1, 30) > 2 ? others[randomInt(0, static_cast<int>(others.size()) - 2)]
                                    : MergeBoard::highestDealt;
    return others[randomInt(0, static_cast<int>(others.size()) - 1)];
}

} // namespace mergeDeal
} // namespace nivaro
