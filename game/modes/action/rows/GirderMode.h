#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/RowScroller.h"

#include <string>

namespace nivaro {

class ColorLayer;
class GroundStrip;

/// The sizes of a girder pair, and how the pairs come.
struct GirderLook {
    Size girder{600, 52};
    Size cap{30, 52};
    /// How far a cap reaches below its girder, and as far above.
    float capOverhang = 0;
    float gap = 330;
    /// Between the girders of two pairs that follow each other.
    float spacing = 450;
    /// The height of the first pair, as a share of the window's.
    float firstShare = 0.9f;
    /// Pairs kept on the board, ahead of the ball and behind it.
    int pairs = 6;
    /// Two hammers hang from the gap ends of every pair and swing.
    bool hammers = false;
};

/// A ball a little below the middle of a white sky, and pairs of girders with a gap between them that scroll down
/// towards it; the ball must go through the gaps. Passing a pair scores once, touching a girder loses, and after a
/// loss the ball falls to the ground before the continue is offered.
class GirderMode : public ActionMode {
public:
    static constexpr int rightTag = 9;
    static constexpr int passedTag = 90;
    static constexpr int capTag = 99;
    static constexpr int hammerTag = 80;
    static constexpr int hammerPartTag = 88;
    /// Points a frame.
    static constexpr float scrollSpeed = 4.6f;

    const Sprite& ball() const { return *ball_; }
    const RowScroller<>& pairs() const { return girders; }
    const GirderLook& girderLook() const { return look; }
    /// The gap of a pair, from its left edge to its right one.
    std::pair<float, float> gapOf(const ScrolledRow& pair) const;
    /// Where the ball starts, and comes back after a continue.
    Vec2 home() const { return {winSize.width / 2, winSize.height / 2 - 100}; }

protected:
    void addBackdrop() override;
    void buildBoard() override;
    Node* prepareResume() override { return ball_; }
    void funcOK() override;
    int earnedDiamonds() const override;

    /// Adds pairs until there are enough.
    void CreateZhuzi();
    /// One frame of the girders, the sky and the ground coming down.
    void scrollBoard();
    /// Scores the pairs that the ball has passed, and loses when it touches a girder or a hammer. Answers whether
    /// the run goes on.
    bool Score();
    /// Every pair that the ball has passed.
    virtual void onPassed(ScrolledRow&) {}
    /// Stops the run, and lets the ball fall in `HoresDie` each frame until `landed`.
    void crash();
    virtual void HoresDie() = 0;
    /// Settles the loss `delay` seconds later, and clears the board for a continue 0.15 s after that is offered.
    void landed(float delay);
    /// The continue screen has opened.
    virtual void clearForContinue() = 0;
    /// The ball is back after a continue, and takes taps again.
    virtual void onBack() {}
    /// Bobs until the first tap, and after a continue.
    void bob(float seconds);
    void stopBobbing();
    /// Moves the whole board, sky and ground included, by that much.
    void shiftScenery(float dy);
    void removeGirders();
    bool hammerHits() const;

    GirderLook look;
    float ballScale = 0.8f;
    float bobSeconds = 0.5f;
    /// The shake of a loss while the ball is up in the air.
    float crashShake = 1.2f;
    std::string hintFrame;
    /// Which of the four balls.
    int ballLook = 0;
    Sprite* ball_ = nullptr;
    Node* eye = nullptr;
    Node* sky = nullptr;
    GroundStrip* ground = nullptr;
    RowScroller<> girders;

private:
    void addPair(Color color);
};

} // namespace nivaro
