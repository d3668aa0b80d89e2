#pragma once

#include "game/modes/action/puzzle/ConnectBoard.h"
#include "game/modes/framework/ModeBase.h"
#include "game/shell/ChangeSceneLoad.h"

#include <array>
#include <string>

namespace nivaro {

class ColorLayer;
class ImageView;
class Label;
class Layout;

/// What tells the connect games' screens apart; the board, its touches, effects, rounds and hints are alike.
struct ConnectLook {
    const ConnectRules& rules;
    /// Holds the creatures, the highlight, the bars, the reset button and the effects.
    const char* folder;
    /// Of the five kinds, numbered from 1, and of the ghost, number 6.
    const char* creature;
    const char* backPicture;
    std::string backTip;
    /// Empty for the dialog's own.
    std::string resetNo;
    /// Where yes on the back button leads.
    Screen backTo;
    /// From the left edge, and below the score background's middle.
    Vec2 backOffset;
    int backOpacity;
    Color backTint;
    /// Where the moves stand, in the middle across: below the score background's middle.
    float movesDrop;
    Color movesColor;
    float movesSize;
    Color roundColor;
    int roundOpacity;
    Color bannerColor;
    std::array<std::string, 2> tips;
    /// When set, every kind is this one picture in the kind's colour, and `creature` names the ghost's.
    const char* tintedCreature = "";
    std::array<Color, ConnectBoard::kinds> kindColors{};
    /// The stem of the caps numbered from 1, one drawn for each creature; none when empty.
    const char* capStem = "";
    int caps = 0;
    const char* highlightPicture = "sanxiao_xuanzhong_01.png";
    const char* rowBarPicture = "sanxiao_di_02.png";
    const char* columnBarPicture = "sanxiao_di_02.png";
    const char* panelPicture = "image/universal/numBg.png";
    Color background{83, 83, 223};
    float roundSize = 40;
    /// The back and reset buttons at the top.
    bool hasButtons = true;
};

/// Six columns by eight rows of creatures with ghosts among them. The player drags a chain through three or more of
/// one kind; the chain clears, the ghosts beside it die, and the board refills from above. A round is won when no
/// ghost is left, and the game ends when the moves run out first. The two connect games differ only in their look.
class ConnectScreen : public ModeBase {
public:
    /// A chain against the ghosts, dragged one cell at a time.
    Move chooseMove() const override;
    /// The middle of a cell in the window.
    Vec2 cellCentre(ConnectBoard::Cell cell) const;
    /// Takes no touch while a round is announced or a move is resolved.
    bool isGuarded() const;

    ConnectBoard board;

protected:
    explicit ConnectScreen(ConnectLook look);

    void Wbody() override;
    /// Backgrounds and backings, between the backdrop colour and the board; sets `backdrop` and `movesBacking`.
    virtual void addScenery() = 0;
    /// The round banner comes 0.3 s after set-up.
    virtual void beginPlay() { scheduleLevelStart(); }
    void scheduleLevelStart();

    /// The faint tiles behind the board.
    void addbgTiles();
    /// Shows a hidden node at opacity 0 and fades it to `opacity` in half a second.
    static void fadeInto(Node* node, int opacity = 255);

    const ConnectLook look;
    std::string picture(std::string_view name) const { return look.folder + std::string(name); }
    /// Under the board, anchored at its top middle.
    ImageView* backdrop = nullptr;
    /// Behind the moves; on the shorter window it shows with them at the first touch.
    ImageView* movesBacking = nullptr;
    Label* levelLabel = nullptr;
    Handle<Node> tipPanel;
    /// The score background's middle.
    float topY = 0;

private:
    void addPanel();
    /// The shorter window moves the backdrop and the panel up, and hides the moves until the first touch.
    void fitToHeight();
    void revealAtFirstTouch();
    void addButtons();
    /// The reset button's yes: the game afresh, as its replay makes it.
    void ReStart() { onAgainGame(); }

    // The board's nodes.
    Node*& nodeAt(ConnectBoard::Cell cell) { return cellNodes[cell.x][cell.y]; }
    Node* nodeAt(ConnectBoard::Cell cell) const { return cellNodes[cell.x][cell.y]; }
    Vec2 footOf(ConnectBoard::Cell cell) const;
    /// A creature, or the ghost for kind 6.
    Node& addCellNode(ConnectBoard::Cell cell, Vec2 at, int kind);
    void resetAllCell();
    /// The cell's node goes and a ghost pops up in its place.
    void showGhost(ConnectBoard::Cell cell, bool shrinkFirst);
    void addArrow(ConnectBoard::Cell cell);
    static void pulse(Node& node);
    void highlight(ConnectBoard::Cell cell);
    void removeHighlights();
    void refreshStep();
    void travel(const ConnectBoard::Travel& travel, float pointsPerSecond);

    // Touches.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void cellTouched(ConnectBoard::Cell cell);
    std::optional<ConnectBoard::Cell> cellUnder(const Touch& touch) const;
    void playChainSound(std::size_t length);
    void guard(bool on);

    // Links and bars.
    void createEffect(ConnectBoard::Cell from, ConnectBoard::Cell to);
    void deleteEffect();
    void deleteAllEffect();
    void checkCreateAllLineEffect(const std::vector<ConnectBoard::Cell>& cells);
    void clearAllLineEffect();
    void deleteLineEffect();
    void removeSpr(ConnectBoard::Cell cell, float delay);

    // After a move.
    void checkCreateNewCells();
    void settle();
    void winRound(const ConnectBoard::Settle& settled);
    void checkChangePosToGetThree();
    void LevelStart();
    void LevelStartOut();
    void finishMove();
    void StepOver();
    void playSong();

    // The hint.
    void checkDisappear();
    void chckeShowPerHint();
    void checkHintClose();
    void stopHint();

    std::array<std::array<Node*, ConnectBoard::rows>, ConnectBoard::columns> cellNodes{};
    Vec2 origin;
    std::vector<Handle<Node>> lineEffects;
    std::vector<Handle<Node>> bombLines;
    int hintStep = 0;
    Handle<ColorLayer> levelBanner;
    Layout* touchLayer = nullptr;
};

} // namespace nivaro
