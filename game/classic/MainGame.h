#pragma once

#include "engine/scene/Layer.h"
#include "game/classic/Tiles.h"

#include <deque>
#include <set>

namespace nivaro {

class Armature;
class GameBase;
class MainGameUi;
struct tagDataMusic;

/// The board of the classic song game: tiles that come down four lanes in the rhythm of a song, and play it when hit.
/// The song loops, faster with every star, until a wrong tap or a miss.
class MainGame : public Layer {
public:
    static constexpr const char* gradeAnimationFile = "Duskpad2Res/Animation/Songpad_dh_dengji.ExportJson";
    static constexpr int startTileTag = 999;

    /// `onOver` is called a second after the loss.
    MainGame(const tagDataMusic& song, std::vector<TileGroup> groups, int best, std::function<void()> onOver);

    int score() const { return score_; }
    int starCount() const { return starCount_; }
    /// Points a second.
    float speed() const { return speed_; }
    bool isOver() const { return gameOver; }
    /// The rows still to be played, oldest first.
    const std::deque<TileBase*>& rows() const { return rows_; }

private:
    // Building.
    void drawDown(int best);
    void drawLine(int count, float radius, Color color);
    void infoScene();
    void addTiles();
    TileBase& addRow(const RowPlan& plan);

    // Every frame.
    void update(float seconds) override;
    void scroll(float distance);
    void removePassedRows();
    void tilesFall();
    void chordTiles(float seconds);

    // Touches.
    void onTouchesBegan(const Touches& began) override;
    void onTouchesMoved(const Touches& moved) override;
    void onTouchesEnded(const Touches& ended) override;
    /// False when the touch was astray, which ends its whole event.
    bool judge(Vec2 at);
    /// The tile of the row that the touch hits; null for none.
    Tiles* tileAt(const TileBase& row, Vec2 at) const;
    void hitTile(TileBase& row, Tiles& tile, Vec2 at);
    void hitBigTile(TileBase& row, Tiles& tile);
    void countHit();
    void scoreManager(int points);
    void starGrade();

    // Sound.
    void playMusic(const TileNotes& notes);
    void playBigTileMusci(const Tiles& tile) { playMusic(tile.nextBigTileNotes()); }
    void startNote(const std::string& sample);

    // The end.
    void kickWrong(Vec2 at, float rowY, int tileHeights);
    void lose();
    void overData() { onOver(); }

    const tagDataMusic& songRecord;
    const std::function<void()> onOver;
    RowMaker rowMaker;

    GameBase& background;
    MainGameUi& hud;
    /// Holds the lane lines and the rows, and moves down.
    Node& tileLayer;
    Node& laneLines;
    Armature* gradeArmature = nullptr;
    Handle<Node> songBand;

    const float baseSpeed;
    float targetSpeed;
    float speed_;
    int score_ = 0;
    int hitCount = 0;
    int starCount_ = 0;
    bool started = false;
    bool gameOver = false;

    std::deque<TileBase*> rows_;
    /// Hits since a row was last completed, in whatever rows they fell.
    int hitsInRow = 0;
    Handle<Tiles> heldTile;
    /// The ids of the fingers that are down.
    std::set<int> touches;
    /// Sound ids, oldest first.
    std::deque<unsigned> playingNotes;
};

} // namespace nivaro
