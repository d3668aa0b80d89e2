/*
 * Covers a game that has ended with a dark sheet, then a plate, then a blinking number, at rising
 * z so that each lies above the one before.
 */
#include "game/modes/framework/FinalFigure.h"

#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/shell/Fonts.h"

namespace nivaro {

void showFinalFigure(Node& mode, const FinalFigure& figure) {
    const Size window = windowSize();
    const Vec2 at = window.at({0.5f, 0.6f});
    // Added for the figure and subtracted for the plate: a spread of 40 puts them 80 points apart,
    // and 0 puts the figure right on the plate.
    const Vec2 spread{figure.spread, 0};
    // Larger than the window, as the game may be shaking.
    mode.add<ColorLayer>({.at = -window.centre(), .z = 6}, colors::black.withAlpha(150), window * 2);
    mode.add<Sprite>({.at = at - spread, .z = 7}, figure.plate);
    mode.add<Label>({.at = at + spread, .z = 8, .color = figure.color}, std::to_string(figure.value), fonts::bold,
                    figure.fontSize)
        .run(act::blink(1.5f, 8));
}

} // namespace nivaro
