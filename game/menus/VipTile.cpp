/*
 * Draws one VIP game in a locked or an unlocked look. The constructor picks the look, and a later
 * call to unlock turns the first into the second by dropping the lock node and showing the title
 * again.
 */
#include "game/menus/VipTile.h"

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/data/GameIds.h"
#include "game/data/Records.h"
#include "game/shell/Fonts.h"
#include "game/shell/WindowShape.h"

namespace nivaro {

namespace {

constexpr Color gold{255, 159, 0};
constexpr Color bronze{205, 155, 102};

} // namespace

VipTile::VipTile(const tagDataMod& game, bool isLocked, float nameSize)
    : ImageView(isTablet() ? "ui/vip_res/vipModeBg_ipad.png" : "ui/vip_res/vipModeBg.png"), game(game),
      title(add<Label>({.at = size().centre()}, game.name.local(), fonts::title(), nameSize)) {
    // Chinese names wrap within a fixed width; others shrink to fit, with 12 to spare on each
    // side.
    if (isChinese()) {
        title.setWrapWidth(game.id == games::fallingBlocks ? 120 : 80);
        title.setAlignment(TextAlign::Centre);
    } else {
        title.shrinkToWidth(width() - 24);
    }
    if (isLocked)
        addLock();
    else
        unlock();
}

void VipTile::addLock() {
    setColor(bronze);
    // Hidden, not removed: its text is reused below the padlock, and unlock shows it again.
    title.setVisible(false);
    lock = add<Node>({.at = size().centre() + Vec2{0, 10}});
    const auto& padlock = lock->add<Sprite>({.scale = 0.8f}, "ui/vip_res/vipLock.png");
    lock->add<Label>({.at = {0, padlock.boundingBox().y - 5}, .anchor = anchor::top}, title.text(), fonts::body, 32);
    // Attached to the tile and not to the lock node, so unlock leaves it in place.
    if (game.badge == TileBadge::isNew)
        add<Sprite>({.at = size().at(anchor::topRight), .anchor = anchor::topRight}, "ui/ModeSelection/new_icon.png");
}

// The constructor also calls this for a tile that was never locked, when the lock handle is still
// empty.
void VipTile::unlock() {
    setColor(gold);
    title.setVisible(true);
    lock.discard();
}

} // namespace nivaro
