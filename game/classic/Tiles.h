#pragma once

#include "engine/draw/Sprite.h"
#include "game/classic/RowMaker.h"

namespace nivaro {

class Label;

using structTileNote = structMusicSingle;
using TileNotes = std::vector<structTileNote>;

/// The dot near the top of a long tile's segment, which sounds when the light reaches it.
class Chord : public Sprite {
public:
    using Sprite::Sprite;

    bool played = false;
};

/// One step of a tile, with the notes that it plays.
class StandardTiles : public Sprite {
public:
    StandardTiles(SpriteFrame frame, const structStandardTile& sheetTile);

    /// It is unseen, and plays nothing, when one of the notes is silent. A step without notes gets none.
    void addMarker();

    const TileNotes notes;
    Chord* marker = nullptr;
};

/// A tile of the song game: one to tap, a long one to hold, or a big one to drum on. Its origin is its bottom centre.
class Tiles : public Node {
public:
    explicit Tiles(const TilePlan& plan);

    /// The notes that sound when its row is complete.
    const TileNotes& firstNotes() const { return segments.front()->notes; }
    /// In window space. It is wider and higher than the tile, and more so at speed.
    Rect hitRect(float speed) const;

    // A normal tile.

    void showPressed();

    // A long tile.

    /// Lights it up to a finger that landed this far above its bottom.
    void startHold(float fingerHeight);
    /// Moves the light up by one frame's travel, and answers the segments whose markers it has just passed.
    std::vector<const StandardTiles*> advanceHold(float distance, float speed);
    bool isHeldToTheTop() const;
    /// Leaves a pale trace of the tile, and the count of its points.
    void finishHold();

    // A big tile.

    const TileNotes& nextBigTileNotes() const { return bigTileNotes[sheetTileCount - tapsLeft]; }
    /// Uses up one tap.
    void drum();
    bool firstTapDone() const { return tapsLeft < sheetTileCount; }

    const SongTileKind kind;
    const bool hiddenTile;
    const int sheetTileCount;
    int tapsLeft = 1;

private:
    void infoTiles2(const TileGroup& group);
    void buildLong(const TileGroup& group);
    void buildBig(const TileGroup& group);
    StandardTiles& addSegment(const Place& place, SpriteFrame frame, const structStandardTile& sheetTile);
    void setHeadHeight(float y);
    void starEffect(float speed);
    void scoreUp();

    /// A quarter of the window.
    const float stepHeight;
    std::vector<StandardTiles*> segments;
    /// Looked up with the tile, so that the note of its touch waits for no file.
    SpriteFrame fillFrame;
    SpriteFrame headFrame;
    Sprite* fillSprite = nullptr;
    Sprite* headSprite = nullptr;
    int markersPassed = 0;
    Label* countLabel = nullptr;
    std::vector<TileNotes> bigTileNotes;
};

/// One row of the song game, placed by its lower left corner.
class TileBase : public Node {
public:
    explicit TileBase(const RowPlan& plan);

    Tiles& firstTile() const { return *tiles.front(); }
    int tileCount() const { return static_cast<int>(tiles.size()); }
    /// Of its lower edge, in window space.
    float bottom() const { return toWorld({}).y; }
    /// The strip of the window in which a touch concerns this row.
    Rect band() const;

    const bool wideRow;
    const bool hiddenRow;
    std::vector<Tiles*> tiles;
};

} // namespace nivaro
