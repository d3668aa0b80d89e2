/*
 * Lays a copy of the tapped tile over the shade and sends a button from its centre to each place
 * of the fan. A tap on a button starts that sub-mode; a tap on the copy or the shade folds the
 * buttons back and then removes the fan. Opening and folding both run under the tag moving, which
 * keeps taps from cutting in.
 */
#include "game/menus/browser/SubModeFan.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/data/GameIds.h"
#include "game/data/ModeConfig.h"
#include "game/menus/GameStart.h"
#include "game/menus/browser/BrowserTile.h"
#include "game/menus/browser/FanShape.h"
#include "game/shell/Fonts.h"

namespace nivaro {

namespace {

constexpr float foldedScale = 0.01f;
/// Points between a name and the rim of its button.
constexpr float rim = 7;

} // namespace

SubModeFan::SubModeFan(const ModeTile& tile, Size cell) : game(tile.game), origin(tile.worldBox().centre()) {
    add({.at = origin}, createBrowserTile(game)).onTap([this] {
        MusicManager::getInstance().playMusicRandom();
        onJumpToBack();
    });

    const int count = static_cast<int>(game.subModeNames.size());
    const auto direction = static_cast<FanDirection>(game.record->fanDirection);
    const bool isWide = tile.size() != ModeTile::square;
    const bool isFlattened = isWide && (direction == FanDirection::up || direction == FanDirection::down);
    const float scale = count != 9 ? 1 : isWide ? 0.93f : 0.95f;
    // Sub-modes count from 1, while names and colours are indexed from 0, so both lists need an
    // entry for each.
    int modeID = 0;
    for (const Vec2 offset : getPositionWithType(count, direction, cell))
        addSubMode(++modeID, isFlattened ? Vec2{1.1f * offset.x, 0.8f * offset.y} : offset, scale);
}

int SubModeFan::getFontSizeWithString2(const std::string& name) {
    constexpr int smallestSize = 16;
    // Indexed by length in bytes: a name of 3 gets 28, and ten or more fall back to the smallest
    // size. A Chinese character usually takes three bytes in UTF-8, so two make 6 and get 40,
    // while three make 9 and get 35.
    constexpr int sizeByLength[] = {smallestSize, smallestSize, 32, 28, 27, 26, 25, 25, 22, 18};
    if (isChinese())
        return name.size() < 7 ? 40 : 35;
    return name.size() < std::size(sizeByLength) ? sizeByLength[name.size()] : smallestSize;
}

void SubModeFan::addSubMode(int modeID, Vec2 offset, float scale) {
    auto& button =
        add<Button>({.at = origin, .scale = foldedScale, .color = game.subModeColors[modeID - 1]}, "childBgBasic.png");
    buttons.push_back(&button);

    const std::string& name = game.subModeNames[modeID - 1];
    if (game.gameID == games::race || game.gameID == games::zen)
        button.setTitle(name, fonts::bold, 40);
    else if (!isChinese() && (game.gameID == games::laneCounts || game.gameID == games::barrierShift))
        button.setTitle(name, fonts::bold, 38);
    else
        button.setTitle(name, fonts::title(), getFontSizeWithString2(name));
    button.title().shrinkToWidth(button.width() - 2 * rim);

    button.onTap([this, &button, modeID] { onEnterGameEvt(button, modeID); });
    // The button grows past its final scale and settles, 0.25 seconds in total; until then it
    // counts as moving.
    button.run(act::spawn(act::moveBy(0.1f, offset),
                          act::sequence(act::scaleTo(0.1f, scale + 0.4f), act::scaleTo(0.15f, scale))),
               moving);
}

void SubModeFan::onEnterGameEvt(Button& button, int modeID) const {
    if (!button.hasAction(moving))
        onEnterGameEvt2(button, game.gameID, modeID, Slide::fromRight);
}

void SubModeFan::onJumpToBack() {
    for (Button* button : buttons) {
        // Skips buttons still opening or already folding, so that a second tap does not start the
        // way home again.
        if (button->hasAction(moving))
            continue;
        // The fan is removed when the move ends, 0.2 seconds after the tap, without waiting for
        // the shrinking, which is 0.05 seconds longer.
        Action goHome = act::sequence(act::moveTo(0.1f, origin), [this] { onJumpToBackEnd(); });
        button->run(act::sequence(act::scaleTo(0.1f, button->scale() + 0.2f),
                                  act::spawn(act::scaleTo(0.15f, foldedScale), std::move(goHome))),
                    moving);
    }
}

} // namespace nivaro
