#include "game/modes/action/boards/ActionMode.h"

#include "game/modes/framework/ColorManage.h"

namespace nivaro {

void ActionMode::Wbody() {
    loadBest(olderBestKey);
    colorManage->getTileColors();
    addBackdrop();
    buildBoard();
    ThanksPanel::showOnce(*this, thanks, [this] { RealStart(); });
}

void ActionMode::showHint(std::string_view frame, Vec2 position) {
    helpFinger = &add<GestureHint>({.at = position, .z = 9}, frame);
}

void ActionMode::start() {
    underWay = true;
    gameRunCount();
    onStart();
}

void ActionMode::halt() {
    underWay = false;
    setTouchEnabled(false);
    onHalt();
}

void ActionMode::scoreAt(Vec2 windowPoint, int points) {
    addScore(points);
    markNewBest(toLocal(windowPoint));
}

Color ActionMode::anyFixedColor() {
    colorManage->colorMode = ColorManage::fixedMode;
    colorManage->colorNum = ColorManage::anyFixedColor;
    colorManage->getTileColors();
    return colorManage->currentTileColor;
}

} // namespace nivaro
