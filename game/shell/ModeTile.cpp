/*
 * Builds the button of one game from its data: a picture chosen by kind and size, the record's
 * colour as a tint, and the name shrunk to fit. `addCaption` puts a second line under the name,
 * and `showOwnColors` takes the tint off again where the game has a picture of its own.
 */
#include "game/shell/ModeTile.h"

#include "engine/text/Label.h"
#include "game/data/GameIds.h"
#include "game/data/GlobalData.h"
#include "game/data/ModeConfig.h"
#include "game/shell/Fonts.h"
#include "game/shell/WindowShape.h"

namespace nivaro {

namespace {

constexpr Size wide{174, 130};
constexpr const char* squarePlate = "Table_iPhone5.png";
constexpr const char* widePlate = "Table_iPad2.png";
/// Kept free on either side of a name.
constexpr float textMargin = 7;

// A game counts as having its own picture when its resource is not the shared square plate.
bool hasOwnPicture(const MODE_DATA_STRUCT& game) {
    return GlobalData::getResoureWithModeID(game.gameID) != squarePlate;
}

std::string pictureOf(const MODE_DATA_STRUCT& game, Size size) {
    if (game.kind == TileKind::icon)
        return "ui/pic_icon/" + game.icon;
    // The wide plate stands in for the square one at the wide size alone; a picture of the game's
    // own is used at both sizes.
    return size == wide && !hasOwnPicture(game) ? widePlate : GlobalData::getResoureWithModeID(game.gameID);
}

Color inkOf(const MODE_DATA_STRUCT& game) {
    return game.record->titleStyle == TitleStyle::white ? colors::white : colors::black;
}

float captionSize(int gameID) {
    if (gameID == games::race || gameID == games::zen || gameID == games::laneCounts)
        return 26;
    return isChinese() ? 28 : 22;
}

} // namespace

Size ModeTile::usualSize() {
    return isTablet() ? wide : square;
}

ModeTile::ModeTile(const MODE_DATA_STRUCT& game, Size size) : Button(pictureOf(game, size), size), game(game) {
    // An icon tile is its picture alone, with neither tint nor title.
    if (game.kind == TileKind::icon)
        return;
    setColor(game.record->color);
    const std::string& name = game.record->name.local();
    setTitle(name, fonts::title(), ModeConfig::getFontSizeWithString(name), inkOf(game));
    // On a wide tile, 174 less 7 on either side leaves 160 for the name.
    title().shrinkToWidth(size.width - 2 * textMargin);
}

void ModeTile::addCaption(int modeID) {
    // Modes count from 1: with three names, 1 to 3 get a caption, while 0 and 4 leave the tile as
    // it is.
    if (modeID < 1 || modeID > std::ssize(game.subModeNames))
        return;
    const Vec2 place = size().centre() - Vec2{0, isChinese() ? 35 : 27};
    add<Label>({.at = place, .color = inkOf(game)}, game.subModeNames[modeID - 1], fonts::body,
               captionSize(game.gameID));
    // Makes room between the two lines.
    title().setY(8);
}

void ModeTile::showOwnColors() {
    // White leaves a picture's colours as they are. The shared plates keep their tint, which tells
    // the games apart by the record's colour.
    if (hasOwnPicture(game))
        setColor(colors::white);
}

} // namespace nivaro
