/*
 * Shows the score as one centred label near the top of the window, and makes it swell for a moment
 * whenever a new number is set.
 */
#include "game/classic/MainGameUi.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "game/classic/ClassicPictures.h"

namespace nivaro {

MainGameUi::MainGameUi() : scoreLabel(add<Label>({.z = 9}, "0", "fonts/leelawad.ttf", 100)) {
    scoreLabel.setPosition({width() / 2, height() - (classicPictures::isTallWindow() ? 100 : 70)});
    scoreLabel.setTextColor({255, 62, 62});
    scoreLabel.setShadow({0, 0, 0, 100}, {0, -3});
}

void MainGameUi::rushScore(int score) {
    scoreLabel.setNumber(score);
    // A new point can come before the last pulse has ended; stopping it keeps two scalings from
    // running on the label together.
    scoreLabel.stopAllActions();
    scoreLabel.run(act::sequence(act::scaleTo(0.05f, 1.1f), act::scaleTo(0.05f, 1)));
}

void MainGameUi::scoreType(bool shown) {
    scoreLabel.setVisible(shown);
}

} // namespace nivaro
