#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

class Label;

/// The running time of a race, at the top of the window. The minutes appear when there are any.
class RaceClock final : public Node {
public:
    enum class Style {
        /// Like the score and in its corner, to a hundredth.
        corner,
        /// The same in the other corner, where there is no room for minutes: it counts on in seconds.
        leftCorner,
        /// Bold, red and in the middle, to a thousandth.
        banner
    };

    explicit RaceClock(Style style = Style::corner);

    void show(float seconds);
    /// A bright colour, which gets a dark edge so that it can be read on white.
    void setTextColor(Color color);
    /// An edge around every part, for a clock that pictures pass under.
    void setEdge(Color color, float width);

private:
    Label& addPart(const char* text);

    Style style;
    Label& secondsLabel;
    Label& colonLabel;
    Label& minutesLabel;
    Label& quoteLabel;
};

} // namespace nivaro
