#pragma once

#include "game/modes/action/boards/ActionMode.h"

#include <optional>
#include <string>
#include <vector>

namespace nivaro {

class Label;
class Sprite;

/// How the deck jumper's ball moves, a frame at a time: still, diving, bouncing, bouncing high, falling.
struct Mode108Ball {
    enum State { fall = 1, dive = 2, perfectBounce = 3, bounce = 4, idle = 5 };

    /// Does nothing when already in that state.
    bool changeBallState(int next);
    /// The next frame's step, in points, to add to the ball.
    Vec2 updateBall();
    bool rises() const { return state == bounce || state == perfectBounce; }

    int state = idle;
    /// Points a frame, and points a frame each frame.
    float xSpeed = 0, ySpeed = 0, pull = 0;
};

/// How a deck jumper looks.
struct DeckLook {
    std::string ball;
    /// Ink for a white ball; none keeps the picture's colours.
    std::optional<Color> ballInk;
    /// The decks' colour; none takes the player's tile colour.
    std::optional<Color> deckTint;
    Color band{128, 128, 128};
};

/// A ball bounces from deck to deck while the decks scroll left; a tap makes it dive. A deck landed on scores and
/// sinks away; a landing near its middle is perfect, scores two (three with a coin) and bounces higher. Sub-mode 1
/// narrows the decks as they come, 2 draws any width, 3 keeps them narrowest, 4 narrows them and moves most up and
/// down.
class DeckJumpMode : public ActionMode {
public:
    /// Whether a ball of that radius at that point meets the deck's top strip: 3 points deep, reaching 4 points
    /// beyond its left edge only. The deck is given by its top centre and width.
    static bool meetsStrip(Vec2 ball, float radius, Vec2 deckTop, float width);
    /// The width of the next deck in the narrowing sub-modes, after that many decks and with draws from 1 to 10.
    static float narrowedWidth(float width, int decksMade, int widthDraw, int growDraw);

    const std::vector<Node*>& deckList() const { return decks; }
    const Node& ballPicture() const { return *picture; }
    const Mode108Ball& flight() const { return motion; }
    struct Landing {
        const Node* deck;
        /// From the deck's middle.
        float offset;
    };
    /// Where a dive begun after that many frames would land; none when it falls past every deck.
    std::optional<Landing> diveLanding(int waitFrames = 0) const;
    /// Whether a landing that far from the middle of a deck that wide is perfect.
    virtual bool isPerfectOn(float offset, float width) const = 0;

protected:
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    /// The deck has been landed on and has scored.
    virtual void onLanded(Node& deck, bool perfect) = 0;
    /// The red mark that a perfect landing leaves on the deck's top strip, as wide as given.
    virtual float perfectMarkWidth(float deckWidth) const = 0;

    DeckLook look;
    /// The song's next note comes with each landing rather than with each tap.
    bool playsOnLanding = false;
    Node* world = nullptr;

private:
    void createMonsters();
    float nextWidth();
    Vec2 nextPlace() const;

    void playStep();
    void land(Node& deck, bool perfect);
    void ballRotate(bool perfect);
    void MonsterMoveFunc(Node& deck, float dy);
    void addTouchColor(Node& parent, Size size, Vec2 topLeft, Color colour);
    void addCoinPoint(Node& coin);

    void onHalt() override;
    Node* prepareResume() override;
    void onRun() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    std::vector<Node*> decks;
    int deckCount = 0;
    float deckWidth = 83;
    Sprite* picture = nullptr;
    Mode108Ball motion;
    Label* perfectLabel = nullptr;
    bool continued = false;
};

} // namespace nivaro
