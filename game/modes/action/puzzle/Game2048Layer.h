#pragma once

#include "engine/scene/Layer.h"
#include "game/modes/action/puzzle/Grid2048.h"

#include <array>

namespace nivaro {

class BitmapLabel;
class Mode49;
class Sprite;

/// One cell of the 2048 board: a tile tinted by its number, with the number on it.
class CardSprite final : public Node {
public:
    /// The tile stands at (x, y) in the board picture's points.
    CardSprite(int number, float x, float y);

    /// Tints the tile and writes, colours and sizes the number; 0 is an empty cell.
    void setNumber(int number);
    int getNumber() const { return number; }
    Sprite& getCardLayer() const { return *cardLayer; }

private:
    int number = 0;
    Sprite* cardLayer = nullptr;
    BitmapLabel* numberLabel = nullptr;
};

/// The four by four board of `Mode49`: swipes slide and merge the cards, and the board tells its mode of each sound,
/// score and the end.
class Game2048Layer final : public Layer {
public:
    /// Points from one cell to the next.
    static constexpr float cellPitch = 140;

    explicit Game2048Layer(Mode49& mode);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    const Grid2048& rules() const { return grid; }
    /// Between a move and the next swipe, and for good after the end.
    bool isLocked() const { return locked; }
    /// Puts these cards on the board in place of the ones dealt.
    void setCards(const Grid2048::Cards& cards);
    /// Stops the end that a win or a full board has scheduled, and takes no more swipes.
    void cancelEnd();
    /// The card of a cell; `slides` for the one that shows it travelling.
    CardSprite& card(Grid2048::Cell cell, bool slides = false) const;

private:
    void createCardArr();
    void randomCreateCard();
    /// Grows the card that has just been dealt into its cell.
    void showNew(Grid2048::Cell cell);
    void showSlides(const Grid2048::Turn& turn);
    void showCards();
    /// 0.3 s after a move: the end, or the next swipe.
    void callback01();
    /// The end through the board.
    void callback02();

    Mode49& mode;
    Node* boardLayer = nullptr;
    Node* boardPicture = nullptr;
    using Cards = std::array<std::array<CardSprite*, Grid2048::size>, Grid2048::size>;
    Cards cardArr{};
    Cards slideCardArr{};
    Grid2048 grid;
    Vec2 touchStart;
    bool locked = false;
};

} // namespace nivaro
