#pragma once

#include "game/modes/tilelane/CoinTileMode.h"

#include <deque>

namespace nivaro {

/// A scrolling board whose grid changes every few seconds, between 2 x 2 and 10 x 10. Finer grids scroll more slowly,
/// and tapped tiles may leave a coin.
class Mode58 final : public CoinTileMode {
public:
    enum class Change { grow, swing, random, none };

private:
    void initBaseModeStruct() override;
    void Wbody() override;
    /// Every row draws its own lanes.
    void addLines() override {}
    void CreateTiles() override;
    void onTileMade(Tile& tile) override;
    void addLanePieces(Node& row, int first) const;

    void onStart() override;
    void ChangeTileNum();
    int nextLaneCount();
    void showSize(int lanes);

    void AutoMoved() override;
    float nextRowDistance(const Tile& leaving) const override;
    void missTile(Tile& tile) override;
    std::optional<Rect> flashCellAt(Vec2 point) const override;
    void showResumeHint(Node& next) override { fengerStartAct(next); }

    struct SizeMarker {
        const Tile* firstRow;
        int lanes;
    };

    Change change = Change::none;
    int laneStep = 1;
    bool sizeChangePending = false;
    /// The sizes that have been built and have yet to reach the middle of the window, lowest first.
    std::deque<SizeMarker> sizeMarkers;
    Label* sizeLabel = nullptr;
    /// It is no piece of the board: a tap on it is wrong, and no row replaces it.
    Node* startBand = nullptr;
};

} // namespace nivaro
