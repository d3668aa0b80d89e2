/*
 * Lays out a square grid of numbered boxes and accepts a tap only on the one whose number is due.
 * The order object holds the numbers and decides what a tap does; the boxes and the label at the
 * top mirror it and are updated after each tap. A tapped box either takes a new number or goes,
 * and a cleared board ends the game.
 */
#include "game/modes/action/minigames/Mode131.h"

#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/text/Label.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

constexpr const char* boxPicture = "image/Mode131/Box.png";
/// Between the centres of neighbouring boxes.
constexpr float spacing = 120;
constexpr int side = 5;
constexpr Color dealtTint{68, 102, 170};
constexpr Color renumberedTint{51, 85, 153};
constexpr float flashSeconds = 0.1f;
constexpr float numberSize = 32;
constexpr float nextSize = 60;
constexpr float nextBelowTop = 100;
constexpr float backInset = 20;

} // namespace

Box131::Box131(int number, Color color) : Sprite(boxPicture), color(color) {
    setColor(color);
    // The label has to be added before setNumber, which finds it by its name and fills in the
    // empty text.
    add<Label>({.at = Vec2{width(), height()} / 2, .name = "INDEX", .color = colors::white}, "", fonts::body,
               numberSize);
    setNumber(number);
}

void Box131::setNumber(int value) {
    number = value;
    static_cast<Label*>(child("INDEX"))->setNumber(value);
}

void Mode131::initBaseModeStruct() {
    MiniGameBoard::initBaseModeStruct();
    frame.world.exists = false;
    frame.song.playsOnTimer = false;
}

void Mode131::buildMiniGame() {
    add<ColorLayer>({.z = -2}, colors::white, winSize);
    infoData();
    nextLabel = &add<Label>({.at = {winSize.width / 2, winSize.height - nextBelowTop}, .color = colors::black},
                            std::to_string(order.next()), fonts::body, nextSize);
    const float y = scoreBg ? scoreBg->y() : winSize.height - nextBelowTop;
    back = &add<BackButton>({.at = {backInset, y}, .anchor = anchor::left}, BackButton::Ask{});
}

void Mode131::infoData() {
    order.deal();
    for (int place = 0; place < NumberOrder::places; ++place) {
        // Place 0 is at the top left, 240 points left of and above the centre; place 7 gives row 1
        // and column 0, 120 points straight above it.
        const int row = side / 2 - place / side;
        const int column = place % side - side / 2;
        boxes[place] = &add<Box131>({.at = winSize.centre() + Vec2{column * spacing, row * spacing}},
                                    order.number(place), dealtTint);
    }
}

bool Mode131::onTouchBegan(const Touch& touch) {
    if (isOver)
        return false;
    for (int place = 0; place < NumberOrder::places; ++place) {
        Box131* box = boxes[place];
        if (!box || !box->worldBox().contains(touch.location) || box->number != order.next())
            continue;
        if (order.tap(place) == NumberOrder::Tap::renumbered) {
            box->setColor(colors::white);
            box->run(act::tintTo(flashSeconds, renumberedTint));
            box->setNumber(order.number(place));
            nextLabel->setNumber(order.next());
            continue;
        }
        box->remove();
        // The removed box leaves a null in its slot, so the other places still match the order's,
        // and the loop skips it.
        boxes[place] = nullptr;
        if (!order.isCleared())
            nextLabel->setNumber(order.next());
        break;
    }
    if (order.isCleared()) {
        // This blocks further taps at once, while the result waits for the scheduler instead of
        // running inside the touch handler.
        isOver = true;
        scheduleOnce("result", 0, [this] { GameOver(); });
    }
    return true;
}

Move Mode131::moveOnBoard() const {
    const int place = order.placeOf(order.next());
    if (isOver || place < 0 || (back && back->isAsking()))
        return {};
    return {{boxes[place]->worldBox().centre()}};
}

} // namespace nivaro
