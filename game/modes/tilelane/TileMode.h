#pragma once

#include "game/modes/framework/RunCourse.h"
#include "game/modes/framework/ThanksPanel.h"
#include "game/modes/tilelane/TileField.h"

namespace nivaro {

/// How the first tile invites the first tap.
enum class StartHint {
    /// On a board of more than four lanes it stands over the board, as the start band would cut it off.
    fingerOnTile,
    /// Above the lines and the neighbouring tiles.
    fingerOverBoard,
    /// The word "Start", scaled like the finger.
    word,
    none
};

/// How the score label follows the hits.
enum class ScoreDisplay {
    plain,
    popping,
    /// Once a frame while the run lasts, for a board on which one finger can score after another has lost.
    whileUnderWay,
    /// The game has another use for the label.
    none
};

/// Which way the new-best marker flies from its tile.
enum class BestMarker { inwards, upright, none };

/// What a board looks like and how it takes touches.
struct BoardRules {
    /// The window holds as many rows as lanes.
    int lanes = 4;
    Axis axis = Axis::down;
    /// The whole game stands on its head, and all that the player reads is turned back.
    bool isTurned = false;
    /// Rows built above the start band; 0 is two more than the window holds.
    int firstRows = 0;
    int startBandRow = 0;
    Color startBandColor = colors::startBand;
    int startBandZ = 1;
    int linesZ = 6;
    /// One tile of each colour in every row, in place of one in the player's colour.
    std::vector<Color> rowColors;
    bool hasSkins = true;
    int tappedOpacity = 60;
    /// A tapped tile loses all that it carries, not only its skin.
    bool stripsTapped = false;
    TouchMode touchMode = TouchMode::OneByOne;
    /// Hits that follow a note within this many frames are silent, so that a chord of fingers plays one note.
    int framesPerNote = 0;
    ScoreDisplay scoreDisplay = ScoreDisplay::plain;
    BestMarker bestMarker = BestMarker::inwards;
    StartHint startHint = StartHint::fingerOnTile;
    /// The size of the finger, at the start and after a continue.
    float hintScale = 1;
    /// After a continue the finger stands above the lines and the neighbouring tiles.
    bool resumeHintOverBoard = false;
};

/// The size at which the finger suits the tiles of a board of that many lanes.
float hintScaleFor(int lanes);

struct Blink {
    int times = 8;
    float seconds = 1.2f;
};

/// How a run ends when there is no continue. Delays are seconds from the loss to the result.
struct LossRules {
    float delayAfterMiss = 1.2f;
    float delayAfterWrongTap = 1.6f;
    bool missHidesScore = false;
    bool wrongTapHidesScore = false;
    Blink wrongTapBlink;
    bool missIsSilent = false;
};

/// What the scrolling and the tap-driven board share: rows of tiles, a note for each hit, the loss and the continue.
/// A game sets the rules in `initBaseModeStruct` and overrides the hooks that it differs in.
class TileMode : public RunCourse {
public:
    const TileField& tileField() const { return field; }
    /// The window point at which a finger hits that tile.
    virtual Vec2 tapPointOf(const Tile& tile) const;
    /// The tile that a good player would tap now; null while none is within reach.
    Tile* nextTile() const;
    Move chooseMove() const override;

protected:
    // Building.

    void Wbody() override;
    virtual void readBest() { loadBest(olderBestKey); }
    /// The node that holds the board.
    virtual Node& boardParent() { return *this; }
    virtual void addLines() = 0;
    /// The first rows and the start band.
    virtual void CreateTiles();
    /// Takes the board back to where it waits for its first hit, with new tiles. The score stays.
    void rebuildBoard();
    virtual Tile& addStartBand() = 0;
    /// The thanks panel has left, or there was none: the board takes touches.
    virtual void RealStart() { setTouchEnabled(true); }

    /// The next row of the game; the answer is its leading tile.
    Tile& addRow(float distance);
    /// The lanes of the next row's tiles, in the order of `rowColors`.
    virtual std::vector<int> pickLanes();
    virtual Color nextTileColor();
    /// Gives a tile the skin in the size and the way up that the board needs.
    virtual void addSkin(Tile& tile);
    /// Each tile of a row, once it is complete.
    virtual void onTileMade(Tile&) {}
    virtual void showStartHint(Tile& first);
    int firstRows() const { return board.firstRows > 0 ? board.firstRows : board.lanes + 2; }
    bool isOfFirstBoard(const Tile& tile) const { return tile.row <= firstRows(); }

    // Playing.

    /// Decides a touch at that point of the board.
    virtual void judgeTouch(Vec2 point) = 0;
    /// A correct tap. The marker of a new best starts from the tile that the player `aimedAt`, if that is another.
    void hit(Tile& tile, const Tile* aimedAt = nullptr);
    virtual void markTapped(Tile& tile);
    /// A tap on a tile that is not yet a target.
    virtual void onGuardTapped(Tile&) {}
    /// What a hit earns: a note, `countHit`, and the start of the run.
    virtual void Moved();
    virtual void countHit();
    void playSound();
    void markNewBestOn(const Tile& tile);
    /// Whether a good player would tap that due tile now.
    virtual bool isWithinReach(const Tile& tile) const;

    // Losing.

    /// Shows the flash tile under the finger and loses.
    virtual void wrongTap(Vec2 point);
    /// Where the flash tile goes; nothing leaves it in the row that it had.
    virtual std::optional<Rect> flashCellAt(Vec2 point) const { return field.cellAt(point); }
    /// Stops the game and lets `blinker` blink; then comes the continue screen, or the result after `delay` seconds.
    void lose(Node& blinker, Loss cause, float delay);
    /// For a tile that must not be tapped: it blinks while its row line stays.
    void loseOnTrap(Tile& trap, float delay);
    void onLoss(Loss cause) override;
    bool hasTargetInSight(float beyondWindow = 0) const;
    void onFinalLoss(Loss cause) override;

    // Continuing.

    void funcOK() override;
    /// Tidies the board after a continue, and answers the tile to go on with, if there is one.
    Tile* prepareResume() override { return field.lowestDue(); }
    /// On the tile that `prepareResume` answered.
    void showResumeHint(Node& next) override;

    // Turned boards.

    bool isTurned() const;
    /// The rotation that makes a child read upright.
    float upright() const { return isTurned() ? 180 : 0; }
    /// Moves the score to where it stands in its usual place, upright, once the game is turned over, or back.
    void placeScore(bool turned);

    BoardRules board;
    LossRules loss;
    Thanks thanks;
    /// Where an earlier version of the game stored its best.
    std::string olderBestKey;

    TileField field;
    Node* flashTile = nullptr;
    /// Stands in for the row line of a trap that blinks.
    Handle<Node> pinnedLine;
    int rowsMade = 0;

private:
    bool onTouchBegan(const Touch& touch) final;
    void onTouchesBegan(const Touches& touches) final;
    /// What every tile of this kind of board carries.
    virtual void dress(Tile&) {}
    void turnOver();
    /// Gives a sprung trap its row line back.
    void bilnkOver();
    void onFirstMove() override;
    void updateNums();

    std::optional<std::int64_t> lastNoteFrame;
    Handle<Node> startWord;
    Handle<Node> hintStand;
    Handle<Tile> sprungTrap;
};

} // namespace nivaro
