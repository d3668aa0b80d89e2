/*
 * Makes a game's tile and dresses it by one of three paths: two particular game IDs get an
 * animation laid over the tile, and other tiles of the named kind get a title size and badges. A
 * tile of another kind is handed back as ModeTile built it. The helpers measure the tile itself,
 * so it must have its size once constructed.
 */
#include "game/menus/browser/BrowserTile.h"

#include "engine/action/Actions.h"
#include "engine/animation/AnimatedLayout.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/data/GameIds.h"
#include "game/data/ModeConfig.h"
#include "game/menus/FreeModeByADV.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

namespace nivaro {

namespace {

// Games not listed here keep the title font that the tile came with.
void sizeTitle(Label& title, int gameID) {
    if (gameID == games::game2048) {
        title.setFont(fonts::bold);
        title.setFontSize(38);
    } else if (!isChinese() && (gameID == games::eightLanes || gameID == games::flashbang)) {
        title.setFontSize(28);
    } else if (!isChinese() && gameID == games::speedWaves) {
        title.setFontSize(30);
    }
}

void addBadges(ModeTile& tile) {
    const tagDataMod& record = *tile.game.record;
    // Shown from two sub-modes up. With three, a white title style picks littleNum_3.png and
    // another style littleNum_3b.png, so a picture must exist for each count in use.
    if (const std::size_t count = tile.game.subModeNames.size(); count > 1)
        tile.add<Sprite>({.at = {tile.width() - 5, 5}, .anchor = anchor::bottomRight, .scale = 0.5f},
                         fmt::format("littleNum_{}{}.png", count, record.titleStyle == TitleStyle::white ? "" : "b"));

    const Vec2 corner = tile.size().at(anchor::topRight);
    if (record.badge == TileBadge::hot || record.badge == TileBadge::hotAndVideoOffer)
        tile.add<Sprite>({.at = corner, .anchor = anchor::topRight}, "Icon_HOT.png");
    if (record.badge == TileBadge::isNew)
        tile.add<Sprite>({.at = corner, .anchor = anchor::topRight}, "ui/ModeSelection/new_icon.png");
    // A tile marked hotAndVideoOffer passes both this test and the hot one, which is why these are
    // separate ifs and not a chain.
    const bool mayOfferVideo = record.badge == TileBadge::videoOffer || record.badge == TileBadge::hotAndVideoOffer;
    if (mayOfferVideo && FreeModeByADV::checkShowFreeModeUI(tile.game.gameID))
        tile.add<Sprite>({.at = corner - Vec2{20, 20}}, "ui/startMain/videoicon001.png");
}

/// Plays a picture that is a grid of tile-sized frames.
void vipAction(ModeTile& tile) {
    const Size cell = tile.size();
    const SpriteFrame grid = SpriteFrame::named(cell == ModeTile::square ? "ui/ModeSelection/vip_iph5.png"
                                                                         : "ui/ModeSelection/vip_ipad.png");
    std::vector<SpriteFrame> frames;
    // Cuts the grid row by row: a picture three cells wide and two high gives six frames. A
    // remainder narrower than a cell would still count as one, so the picture must measure a whole
    // number of cells each way.
    for (int row = 0; row * cell.height < grid.size().height; ++row)
        for (int column = 0; column * cell.width < grid.size().width; ++column)
            frames.push_back(grid.part({cell.at({column, row}), cell}));
    tile.add<Sprite>({.at = cell.centre()}, grid.part({{}, cell}))
        .run(act::forever(act::sequence(act::animate(std::move(frames), 0.032f), act::delay(1))));
}

void addDancingNote(ModeTile& tile) {
    const float scale = tile.size() == ModeTile::square ? 0.9f : 0.8125f;
    tile.add<AnimatedLayout>({.at = tile.size().centre() + Vec2{0, 10}, .scale = scale}, "action/yinfu/yinfu.csb")
        .playFrames(0, 120, Looping::Forever);
}

} // namespace

std::unique_ptr<ModeTile> createBrowserTile(const MODE_DATA_STRUCT& game) {
    auto tile = std::make_unique<ModeTile>(game);
    // The IDs are tested before the kind, so these two go without badges even if their kind is
    // named.
    if (game.gameID == games::vipEntry) {
        vipAction(*tile);
    } else if (game.gameID == games::classicSong) {
        addDancingNote(*tile);
    } else if (game.kind == TileKind::named) {
        sizeTitle(tile->title(), game.gameID);
        addBadges(*tile);
    }
    return tile;
}

} // namespace nivaro
