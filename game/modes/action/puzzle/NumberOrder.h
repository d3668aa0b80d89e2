#pragma once

#include <array>
#include <vector>

namespace nivaro {

/// The numbers on the number-order board: 25 places show 1 to 25 at random. Tapping the next number in order gives
/// its place one of 26 to 50, in random order, while they last; after that a tapped place empties. The board is
/// cleared when 50 is tapped.
class NumberOrder {
public:
    static constexpr int places = 25;
    static constexpr int last = 50;

    enum class Tap { nothing, renumbered, emptied };

    /// Deals on the plain generator: 1 to 25 shuffled and taken from the back, place 0 first, then 26 to 50 shuffled
    /// into the queue, also taken from the back.
    void deal();
    /// A tap on a place: only the number due counts.
    Tap tap(int place);

    /// 0 for an empty place.
    int number(int place) const { return numbers[place]; }
    /// The place showing `wanted`, or -1.
    int placeOf(int wanted) const;
    int next() const { return next_; }
    bool isCleared() const { return next_ > last; }

private:
    std::array<int, places> numbers{};
    std::vector<int> queue;
    int next_ = 1;
};

} // namespace nivaro
