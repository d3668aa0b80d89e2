/*
 * Gives tiles random colours and marks each as target or trap by comparing its colour with those
 * of the badges. The badges therefore have to exist before the base builds the rows, and tiles
 * must be painted again when the badges change. A chain of scheduled steps presents the badges,
 * and its last step turns touch on. In some sub-modes a one-second timer counts down to new target
 * colours. Tapped tiles and the start band are done, which keeps them out of repainting.
 */
#include "game/modes/tilelane/Mode30.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/tilelane/TargetColorBadge.h"

namespace nivaro {
namespace {

/// A waiting tile's tag is its place in this table.
constexpr std::array<Color, 5> tileColors{{{255, 41, 77}, {255, 112, 0}, {0, 203, 31}, {0, 139, 235}, {212, 10, 236}}};
// The tag is outside the colour table, so a done piece must be skipped wherever a tag is used as a
// colour.
constexpr TileState done{999, TileRole::spent};

struct Variant {
    bool twoTargets;
    bool colorsChange;
    float speed;
    float speedStep;
};

constexpr std::array<Variant, 4> variants{{
    {false, false, 15, 0.005f},
    {true, false, 15, 0.005f},
    {false, true, 14, 0.001f},
    {true, true, 12, 0.001f},
}};

// Draws until a colour is not excluded. At least one of the five must be left, or the loop never
// ends.
int anyColorBut(const std::vector<int>& excluded) {
    int color = 0;
    do
        color = ModeBase::getRandomNumber(0, tileColors.size());
    while (std::ranges::count(excluded, color) > 0);
    return color;
}

} // namespace

// Building

void Mode30::initBaseModeStruct() {
    const Variant variant = forSubMode(variants, variants.front());
    twoTargets = variant.twoTargets;
    scoreBoardId = numbered("com.quillmere.NV4_truecolor_", std::min<int>(modeID, variants.size()));
    olderBestKey = numbered("bestNumMode30_", modeID);
    board = {.hasSkins = false, .scoreDisplay = ScoreDisplay::popping};
    scroll = {.speed = variant.speed, .speedStep = variant.speedStep, .maxSpeed = 46, .touchMargin = 50};
    setHelpTextSize(50, 30, 34);
    if (!variant.colorsChange)
        return;
    thanks = {.key = numbered("isThanksMode30_", modeID),
              .picture = "image/thanks/thanks03.png",
              .praise = "great",
              .englishSize = 35,
              .chineseSize = 35,
              .leaveSeconds = 0.5f};
    whileUnderWay(&Mode30::timedForchange, 1);
}

void Mode30::Wbody() {
    scoreLabel->setPosition({winSize.width / 2, winSize.height - 50});
    // Comes before the base's Wbody, since onTileMade and paint read the targets.
    createCertainColor();
    ScrollingTileMode::Wbody();
}

void Mode30::createCertainColor() {
    const auto addTarget = [this](TargetColorBadge::Corner corner, float showAcross) {
        // The colour is drawn before the new badge joins the list, so a second target differs from
        // the first.
        targets.push_back(&add<TargetColorBadge>({.z = 8}, anyColorBut(targetColors()), corner, scoreBg->y(),
                                                 winSize.at({showAcross, 0.625f})));
    };
    addTarget(TargetColorBadge::Corner::right, twoTargets ? 0.75f : 0.5f);
    if (twoTargets)
        addTarget(TargetColorBadge::Corner::left, 0.25f);
}

void Mode30::onTileMade(Tile& tile) {
    // Row 1 gets a target colour, so the player has a tile to begin with. Other rows draw from all
    // five.
    paint(tile, tile.row == 1 ? targets.front()->colorIndex() : anyColorBut({}));
}

Tile& Mode30::addStartBand() {
    Tile& band = ScrollingTileMode::addStartBand();
    band.setState(done);
    band.setOpacity(255);
    return band;
}

void Mode30::paint(Tile& tile, int color) const {
    tile.setColor(tileColors[color]);
    // The colour is kept as the tag, and the role holds only for the targets of the moment.
    tile.setState({color, std::ranges::count(targetColors(), color) > 0 ? TileRole::target : TileRole::trap});
}

std::vector<int> Mode30::targetColors() const {
    std::vector<int> colors;
    for (const TargetColorBadge* target : targets)
        colors.push_back(target->colorIndex());
    return colors;
}

// The show that presents the targets

void Mode30::RealStart() {
    // The steps wait 0.3, 0.3 and 0.5 seconds, so touch comes on 1.1 seconds plus the badges'
    // flight after this call.
    scheduleOnce(&Mode30::certainColorAni, 0.3f);
}

void Mode30::certainColorAni() {
    for (TargetColorBadge* target : targets)
        target->crashDown();
    scheduleOnce(&Mode30::BiankuangCameraShock, TargetColorBadge::landingSeconds);
    scheduleOnce(&Mode30::certainColorAni2, 0.3f);
}

void Mode30::certainColorAni2() {
    musicManager->newBestSound();
    scheduleOnce(&Mode30::certainColorAni3, 0.5f);
}

void Mode30::certainColorAni3() {
    for (TargetColorBadge* target : targets)
        target->flyToCorner();
    musicManager->startInSound();
    scheduleOnce(&Mode30::StartGo, TargetColorBadge::flightSeconds);
}

// The change of colours

void Mode30::timedForchange() {
    // From 8, seven ticks count down to 1, and the eighth sets 8 again and changes the colours.
    if (changeCountdown > 1)
        return showCountdown(changeCountdown - 1);
    showCountdown(changeInterval);
    autoChangeColors();
}

void Mode30::showCountdown(int seconds) {
    changeCountdown = seconds;
    for (TargetColorBadge* target : targets)
        target->showCountdown(seconds);
}

void Mode30::autoChangeColors() {
    // A tile that is about to leave must not become one that had to be tapped.
    std::vector<int> taken;
    // Collects the colours of open tiles whose lower edge is within one tile's height of the
    // bottom.
    for (const Tile* piece : field.pieces())
        if (!piece->is(done) && piece->y() <= piece->height())
            taken.push_back(piece->tag());
    for (TargetColorBadge* target : targets) {
        // The old colour is excluded during the draw and then replaced by the new one, so a badge
        // does change and the next cannot match it. With targets 0 and 3 and no tile leaving, the
        // first may become 2, and the second then draws from 0, 1 and 4.
        taken.push_back(target->colorIndex());
        target->changeTo(anyColorBut(taken));
        taken.back() = target->colorIndex();
    }
    // Tiles keep their colours here. Painting them again brings their roles into line with the new
    // targets.
    for (Tile* piece : field.pieces())
        if (!piece->is(done))
            paint(*piece, piece->tag());
}

// Playing

Tap Mode30::onPieceTouched(Tile& piece, Vec2 point) {
    if (piece.role() != TileRole::trap)
        return ScrollingTileMode::onPieceTouched(piece, point);
    loseOnTrap(piece, 1.2f);
    return Tap::taken;
}

void Mode30::markTapped(Tile& tile) {
    ScrollingTileMode::markTapped(tile);
    // Set after the base has marked the tile, so that done is the state that remains.
    tile.setState(done);
}

Tile* Mode30::prepareResume() {
    for (Tile* piece : field.pieces())
        if (piece->is(done) || isForgiven(*piece))
            markTapped(*piece);
    // The lowest open tile is made a target, so that play can go on from it. There may be none,
    // and then null is returned.
    Tile* next = field.lowest([](const Tile& piece) { return !piece.is(done); });
    if (next)
        paint(*next, targets.front()->colorIndex());
    return next;
}

} // namespace nivaro
