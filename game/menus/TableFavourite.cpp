/*
 * Lists the favourites in a table that asks this class for its rows. The constructor copies the
 * displayable favourites once, and the row methods read only that copy. A heart changes the saved
 * favourites and not the copy, and its picture is chosen from the saved state, so a row that is
 * built again still shows the hearts correctly.
 */
#include "game/menus/TableFavourite.h"

#include "game/audio/MusicManager.h"
#include "game/data/GameIds.h"
#include "game/data/ModeConfig.h"
#include "game/menus/ButtonCreate.h"
#include "game/menus/GameStart.h"

namespace nivaro {

namespace {

constexpr int columns = 3;
/// The space under a tile, which holds its heart.
constexpr float heartRoom = 80;

} // namespace

std::unique_ptr<TableFavourite> TableFavourite::createByHeight(float height) {
    return std::make_unique<TableFavourite>(height);
}

TableFavourite::TableFavourite(float height) {
    // The list has to be filled before reloadData, which makes the table ask for its rows.
    listFavorites();
    add<TableView>({}, static_cast<TableViewSource&>(*this), Size{winSize.width, height}).reloadData();
}

void TableFavourite::listFavorites() {
    auto& config = ModeConfig::GetInstance();
    // Held in a separate vector because the loop deletes favourites from the config as it goes.
    const std::vector<std::string> keys = config.favorites();
    for (const std::string& key : keys) {
        gameOverData favorite;
        ModeConfig::getGameAndModeID(key, favorite.gameID, favorite.modeID);
        // A retired or unknown game is deleted from the saved favourites. One that exists but is
        // not a regular entry stays saved and is merely not shown.
        if (favorite.gameID == games::retiredFeature || !config.getdataByID(favorite.gameID))
            config.deleteGameToMyFaviote(favorite.gameID, favorite.modeID);
        else if (config.regularEntries().contains(favorite.gameID))
            favorites.push_back(favorite);
    }
}

int TableFavourite::numberOfCellsInTableView() const {
    // Rounds up: 7 favourites need (7 + 2) / 3 = 3 rows, and none need 2 / 3 = 0.
    return (static_cast<int>(favorites.size()) + columns - 1) / columns;
}

Size TableFavourite::tableCellSizeForIndex(int) const {
    return {winSize.width, ModeTile::usualSize().height + heartRoom};
}

std::unique_ptr<TableViewCell> TableFavourite::tableCellAtIndex(int index) {
    auto row = std::make_unique<TableViewCell>();
    // The second condition cuts the last row short: with 7 favourites, row 2 holds only number 6.
    for (int column = 0; column < columns && columns * index + column < std::ssize(favorites); ++column)
        addFavorite(*row, column, favorites[columns * index + column]);
    return row;
}

void TableFavourite::addFavorite(Node& row, int column, gameOverData favorite) {
    const Size tile = ModeTile::usualSize();
    // Equal gaps between the tiles and at both edges. A width of 640 with tiles of 180 gives (640
    // - 540) / 4 = 25 and centres at 115, 320 and 525.
    const float gap = (winSize.width - columns * tile.width) / (columns + 1);
    const float x = gap + column * (tile.width + gap) + tile.width / 2;
    row.add({.at = {x, heartRoom + tile.height / 2}},
            ButtonCreate::createButtonByID(favorite.gameID, favorite.modeID, ButtonCreate::Form::picture))
        .button.onTap([this, favorite] { eventEnterGame(favorite); });

    auto& heart = row.add<ImageView>({.at = {x, heartRoom / 2}});
    heart.onTap([this, &heart, favorite] { eventAddOrDeleteGame(heart, favorite); });
    upateButtonByIDs(heart, favorite);
}

void TableFavourite::eventEnterGame(gameOverData favorite) {
    musicManager.buttonSound();
    tryToStart(favorite.gameID, favorite.modeID, startTransitionOf(favorite.gameID));
}

void TableFavourite::eventAddOrDeleteGame(ImageView& heart, gameOverData favorite) {
    musicManager.buttonSound();
    auto& player = ModeBaseData::GetInstance();
    if (player.getGameOnMyFavorites(favorite.gameID, favorite.modeID))
        player.deleteGameToMyFavorites(favorite.gameID, favorite.modeID);
    else
        player.addGameToMyFavorites(favorite.gameID, favorite.modeID);
    // Asks the saved state again instead of assuming that the change took effect.
    upateButtonByIDs(heart, favorite);
}

void TableFavourite::upateButtonByIDs(ImageView& heart, gameOverData favorite) {
    const bool isOn = ModeBaseData::GetInstance().getGameOnMyFavorites(favorite.gameID, favorite.modeID);
    heart.setPicture(isOn ? "ui/gameOverScene/favorites_on.png" : "ui/gameOverScene/favorites_off.png");
}

} // namespace nivaro
