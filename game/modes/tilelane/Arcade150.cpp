#include "game/modes/tilelane/Arcade150.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/ModeFactory.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

constexpr Color startBandColor{87, 62, 144};
constexpr int tappedOpacity = 60;
constexpr int phoneWidth = 640;
constexpr const char* skinName = "SP";

struct Burst {
    const char* file;
    Vec2 offset;
};
/// From the middle of the tapped block.
constexpr std::array bursts{Burst{"image/Whack/xuejianlizi/xj4_daoju_fuhuo_1.plist", {0, 50}},
                            Burst{"image/Whack/xuejianlizi/xj4_daoju_fuhuo_2.plist", {-50, -50}},
                            Burst{"image/Whack/xuejianlizi/xj4_daoju_fuhuo_3.plist", {50, -50}}};
constexpr float burstScale = 1.5f;

} // namespace

std::unique_ptr<Scene> Arcade150::scene(int gameID, int modeID) {
    return ModeBase::scene(makeMode<Arcade150>, gameID, modeID);
}

std::string Arcade150::pictureSize() const {
    return winSize.width == phoneWidth ? "iph5" : "ipad";
}

void Arcade150::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_arcade";
    olderBestKey = "bestNumArcade150";
    board = {.startBandColor = startBandColor, .startHint = StartHint::fingerOverBoard};
    loss = {.delayAfterWrongTap = 1.2f, .wrongTapHidesScore = true};
    setHelpTextSize(50, 30, 34);
}

void Arcade150::Wbody() {
    add<Sprite>({.at = winSize.centre(), .z = -1}, fmt::format("image/Whack/xuejian_{}.png", pictureSize()));
    // The continue is there, but the board offers none.
    relivesLeft = 0;
    ScrollingTileMode::Wbody();
}

void Arcade150::addSkin(Tile& tile) {
    const std::string picture = fmt::format("image/Whack/xuejian_{}_{}.png", getRandomNumber(1, 5), pictureSize());
    tile.add<Sprite>({.at = tile.size().centre(), .name = skinName}, picture);
}

void Arcade150::markTapped(Tile& tile) {
    tile.setState(tiles::tapped);
    if (Node* skin = tile.child(skinName))
        skin->setOpacity(tappedOpacity);
}

Tap Arcade150::onPieceTouched(Tile& piece, Vec2 point) {
    if (piece.role() == TileRole::target)
        for (const Burst& burst : bursts)
            piece.add<ParticleSystem>({.at = piece.size().centre() + burst.offset, .z = 2, .scale = burstScale},
                                      burst.file);
    return ScrollingTileMode::onPieceTouched(piece, point);
}

void Arcade150::onAgainGame() {
    settings().setBool("isAgain", true);
    restart();
}

void Arcade150::gameLogic(float) {
    if (timeLeft > 0)
        return;
    unschedule(&Arcade150::gameLogic);
    halt();
    const Vec2 at = scoreBg->position() - Vec2{0, 20};
    scoreLabel->setVisible(false);
    scoreBg->setPosition(at);
    scoreBg->setScale(1.2f);
    auto& timeOut = addTitleText(*this, {.at = at, .z = 8}, {"Time Out!!", 50}, {"时间到!!", 50});
    timeOut.setFont("arial");
    timeOut.setTextColor(colors::red);
    timeOut.run(act::blink(1.5f, 5));
    scheduleOnce(&Arcade150::GameOver, 1.2f);
}

} // namespace nivaro
