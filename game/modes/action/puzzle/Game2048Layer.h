#pragma once

#include "engine/scene/Layer.h"
#include "game/modes/action/puzzle/Grid2048.h"

#include <array>
#include <optional>
#include <string>

namespace nivaro {

class BitmapLabel;
class Sprite;

/// The pictures and colours of a 2048 board.
struct Look2048 {
    const char* boardPicture = nullptr;
    /// Under the board, this far below its middle; none without.
    const char* standPicture = nullptr;
    float standDrop = 0;
    const char* cellPicture = nullptr;
    /// One tint for every cell; without it a cell takes the tint of its number.
    std::optional<Color> cellTint;
    /// Laid on a cell while it holds a number.
    const char* tilePicture = nullptr;
    /// One colour for every number; without it small numbers are dark and the rest white.
    std::optional<Color> digits;
    /// The number's scale up to 127, up to 1023, and beyond.
    std::array<float, 3> letterScales{};
    Color hintColor;
    /// A cream ground around the board.
    bool hasGround = false;
};

namespace look2048 {
/// Cream and orange cards tinted by their numbers.
extern const Look2048 classic;
} // namespace look2048

/// What the 2048 board asks of the game around it.
class Board2048Host {
public:
    /// The next note of the song, for a move.
    virtual void autoPlaymusic() = 0;
    virtual void PlayMergeMusic() = 0;
    virtual void setCurScore(int points) = 0;
    /// Ends the game once, whether the board or a clock asks; the argument is unused.
    virtual void GameOver(float) = 0;
    /// The goal above the board.
    virtual const std::string& hintText() const = 0;

protected:
    ~Board2048Host() = default;
};

/// One cell of the 2048 board: a tile with the number on it.
class CardSprite final : public Node {
public:
    static constexpr int tileTag = 1234;

    /// The tile stands at (x, y) in the board picture's points.
    CardSprite(int number, float x, float y, const Look2048& look = look2048::classic);

    /// Tints the tile and writes, colours and sizes the number; 0 is an empty cell.
    void setNumber(int number);
    int getNumber() const { return number; }
    Sprite& getCardLayer() const { return *cardLayer; }

private:
    const Look2048& look;
    int number = 0;
    Sprite* cardLayer = nullptr;
    BitmapLabel* numberLabel = nullptr;
};

/// The four by four board of the 2048 games: swipes slide and merge the cards, and the board tells its game of each
/// sound, score and the end.
class Game2048Layer : public Layer {
public:
    /// Points from one cell to the next.
    static constexpr float cellPitch = 140;

    explicit Game2048Layer(Board2048Host& mode, const Look2048& look = look2048::classic);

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

    Board2048Host& mode;
    const Look2048& look;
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
