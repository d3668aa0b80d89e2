/*
 * Shows a race time as four labels side by side: minutes, colon, seconds and a closing mark.
 * `show` splits the time, writes the numbers and then places the parts outwards from the seconds,
 * whose width changes with their text. The style settles the font, the decimals, the place and
 * whether minutes are split off. The two colour methods treat the four parts alike, so the clock
 * looks like one piece of text.
 */
#include "game/modes/framework/RaceClock.h"

#include "game/modes/framework/GameText.h"
#include "game/modes/framework/TimeText.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

constexpr float fontSize = 50;
/// From the edge of one part to the middle of the next.
constexpr float partGap = 10;
constexpr Color outline{35, 27, 51};

} // namespace

// `style` is declared before the labels, so it is set by the time `addPart` reads it to choose the
// font. Keep that order in the class.
RaceClock::RaceClock(Style style)
    : style(style), secondsLabel(addPart("")), colonLabel(addPart(":")), minutesLabel(addPart("0")),
      quoteLabel(addPart(secondsMark)) {
    show(0);
}

Label& RaceClock::addPart(const char* text) {
    if (style == Style::banner)
        return add<Label>({.color = colors::red}, text, fonts::bold, fontSize);
    return addScoreText(*this, {}, text, fontSize);
}

void RaceClock::show(float seconds) {
    const int minutes = style == Style::leftCorner ? 0 : static_cast<int>(seconds) / 60;
    const int decimals = style == Style::banner && minutes == 0 ? 3 : 2;
    // At 75.5 seconds the corner shows 1 and 15.50, while the left corner, whose minutes stay 0,
    // shows 75.50.
    secondsLabel.setText(fmt::format("{:.{}f}", seconds - static_cast<float>(60 * minutes), decimals));
    minutesLabel.setNumber(minutes);
    minutesLabel.setVisible(minutes > 0);
    colonLabel.setVisible(minutes > 0);

    const Size window = windowSize();
    const float cornerX = style == Style::leftCorner ? 80 : window.width - 90;
    // The banner moves 25 to the right when there are minutes, since they lengthen it to the left.
    const float x = style == Style::banner ? window.width / 2 + (minutes > 0 ? 25 : 0) : cornerX;
    const float y = window.height - 50;
    const float reach = secondsLabel.width() / 2 + partGap;
    secondsLabel.setPosition({x, y});
    quoteLabel.setPosition({x + reach, y});
    colonLabel.setPosition({x - reach, y});
    minutesLabel.setPosition({x - reach - minutesLabel.width() / 2 - partGap, y});
}

void RaceClock::setTextColor(Color color) {
    for (Label* part : {&secondsLabel, &colonLabel, &minutesLabel, &quoteLabel})
        part->setTextColor(color);
    setEdge(outline, 2);
}

void RaceClock::setEdge(Color color, float width) {
    for (Label* part : {&secondsLabel, &colonLabel, &minutesLabel, &quoteLabel}) {
        // A tint of the whole label would tint its edge too: the letters take it over.
        if (part->color() != colors::white) {
            part->setTextColor(part->color());
            part->setColor(colors::white);
        }
        part->setOutline(color, width);
    }
}

} // namespace nivaro
