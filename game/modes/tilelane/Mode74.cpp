#include "game/modes/tilelane/Mode74.h"

#include "engine/action/Actions.h"
#include "engine/io/Settings.h"
#include "game/modes/framework/DiamondCreate.h"

namespace nivaro {
namespace {

constexpr TileState covered{111, TileRole::target};
constexpr int coverTag = 222;
/// Share of the window's height at which a cover starts to fade.
constexpr float revealHeight = 2.0f / 3;

} // namespace

void Mode74::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_mask_1";
    board.lanes = std::clamp(settings().getInt("modeNumMask", 4), 2, 10);
    scroll = ScrollRules::forLanes(board.lanes, 14);
    loss.missIsSilent = true;
    if (isChinese)
        setHelpTextSize(50, 32, 34);
    whileUnderWay(&Mode74::Mask);
    showAdsAgainSoon();
}

void Mode74::onTileMade(Tile& tile) {
    // The top row of the first board, and each row that takes its place.
    if ((tile.row + 1) % (firstRows() + 1) != 0)
        return;
    tile.setState(covered);
    closedCover = tile.add<ColorLayer>({.at = {-tile.x(), 0}, .z = 1, .tag = coverTag}, tile.color(),
                                       Size{winSize.width, tile.height()});
}

void Mode74::Mask() {
    const Node* tile = closedCover ? closedCover->parent() : nullptr;
    if (!tile || tile->tag() != covered.tag || tile->y() > revealHeight * winSize.height)
        return;
    closedCover->run(act::fadeOut(0.5f));
    closedCover = nullptr;
}

int Mode74::earnedDiamonds() const {
    return DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, 0, score, 0, 0, false);
}

} // namespace nivaro
