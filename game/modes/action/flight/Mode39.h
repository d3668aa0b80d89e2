#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/Flight.h"

#include <array>
#include <cstdint>
#include <span>

namespace nivaro {

/// The ball of the hop against the blocks of the track, one frame at a time: the same for the game and its bot.
struct HopBall {
    enum class Kind { startingGround, ground, ceiling };
    struct Piece {
        Rect box;
        Kind kind;
    };
    enum class Outcome { flies, stands, dies };

    /// The centre.
    Vec2 at;
    /// Of its box.
    float size = 64;
    Flight flight;
    bool standing = false;

    Rect box() const { return {at - Vec2{size / 2, size / 2}, {size, size}}; }
    /// Flies, unless it stands, then meets the pieces, at most 64; `on` answers the piece that it stands on.
    Outcome advance(std::span<const Piece> pieces, float ceilingHeight, std::size_t* on = nullptr);
    /// A bit for each piece that the ball's box meets across, which its flight leaves as it is.
    std::uint64_t across(std::span<const Piece> pieces) const;
    /// `advance`, where `meeting` is `across(pieces)` before it.
    Outcome advanceAmong(std::span<const Piece> pieces, std::uint64_t meeting, float ceilingHeight,
                         std::size_t* on = nullptr);
};

/// Tap to hop the ball from ground block to ground block over the holes, below the blocks above. Each new block
/// landed on scores; a block's side, a block above or a hole ends the run.
class Mode39 final : public ActionMode {
public:
    /// The pieces of the track, oldest first, where they stand now.
    std::vector<HopBall::Piece> pieces() const;
    const HopBall& ball() const { return hop; }
    float pillarGap() const { return gap; }

private:
    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    bool onTouchBegan(const Touch&) override;
    void onAgainGame() override { restart(); }
    void onFinalLoss(Loss) override { dim->setVisible(true); }
    void funcOK() override;
    Move moveOnBoard() const override;

    void frame();
    void CreateZhuzi();
    enum class Landing { rollingOff, afterATap };
    /// Whether the ball, standing at the edge of the last ground, can come to stand on the ground `onto` beyond its
    /// hole: untouched, or after a tap at whichever frame of a move the taps come.
    bool canLand(const Node& last, Rect onto, Landing how) const;
    /// The hole before a new ground whose top is at `top`, `hole` wide as drawn.
    float holeBefore(const Node& last, float top, float hole, float width) const;
    void AutoMoved();
    void land(Node& block);
    void crash();
    void HoresDie();
    Label& addGroundLabel(Node& ground, float share);
    void syncBall();
    /// The most moves that the ball lasts, up to the bot's horizon, when it is left alone now, and when it jumps now.
    std::array<int, 2> movesLasted(const HopBall& from) const;

    std::vector<Node*> track;
    Sprite* ballSprite = nullptr;
    Node* dim = nullptr;
    HopBall hop;
    const Node* lastScoredBlock = nullptr;
    float gap = 250;
    bool landingHandled = false;
    bool highNext = true;
    int builds = 0;
};

} // namespace nivaro
