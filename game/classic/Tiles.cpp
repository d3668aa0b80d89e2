/*
 * Builds the tiles of a row from its plan and carries each through its touch. A row places its
 * tiles across the lanes, and a tile stacks its segments from the bottom up. For a long tile
 * `startHold` must come first, as it makes the light that `advanceHold`, `isHeldToTheTop` and
 * `finishHold` work with. A big tile is counted down by `drum`. No sound is played here: the notes
 * are handed to the caller.
 */
#include "game/classic/Tiles.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "game/classic/ClassicPictures.h"
#include "game/shell/Fonts.h"

#include <algorithm>

namespace nivaro {

namespace {

constexpr int markerTag = 999;
constexpr float markerBelowTop = 40;
constexpr float markerReach = 10;
constexpr float headBelowFinger = 100;
constexpr int lightZ = 10;
constexpr int stripFrameCount = 4;
/// Points a second.
constexpr float generousSpeed = 1500;

// The strip holds four pictures side by side: if it is 720 wide, index 2 is cut from 360 to 540.
// Index 0 is the untouched tile, and the others follow when it is pressed.
SpriteFrame stripFrame(int index) {
    const SpriteFrame strip = SpriteFrame::named(classicPictures::normalStrip());
    const float width = strip.size().width / stripFrameCount;
    return strip.part({index * width, 0, width, strip.size().height});
}

} // namespace

StandardTiles::StandardTiles(SpriteFrame frame, const structStandardTile& sheetTile)
    : Sprite(std::move(frame)), notes(sheetTile.notes) {}

void StandardTiles::addMarker() {
    if (notes.empty())
        return;
    // A silent marker is made transparent and not left out, because `advanceHold` still counts it
    // and hands back its segment. The opacity is also what tells it to show no stars.
    const bool isSilent = std::ranges::any_of(notes, &structTileNote::isSilent);
    marker = &add<Chord>({.at = {width() / 2, height() - markerBelowTop},
                          .z = 1,
                          .tag = markerTag,
                          .name = "Chord",
                          .opacity = isSilent ? 0 : 255},
                         classicPictures::common("Sp_MMchangdian.png"));
}

Tiles::Tiles(const TilePlan& plan)
    : kind(plan.kind()), hiddenTile(plan.isHidden()), sheetTileCount(static_cast<int>(plan.group.size())),
      stepHeight(windowSize().height / 4) {
    setSize({0, plan.height() * stepHeight});
    // Lets the fading of a used-up big tile reach its picture, which is a child.
    setCascadeOpacity(true);
    setVisible(!hiddenTile);
    infoTiles2(plan.group);
}

void Tiles::infoTiles2(const TileGroup& group) {
    if (kind == SongTileKind::big)
        buildBig(group);
    else if (kind == SongTileKind::held)
        buildLong(group);
    else
        addSegment({.anchor = anchor::bottom, .name = "normalTile"}, stripFrame(0), group.front());
}

void Tiles::buildLong(const TileGroup& group) {
    fillFrame = SpriteFrame::named(classicPictures::fill());
    headFrame = SpriteFrame::named(classicPictures::head());
    using namespace classicPictures;
    // The bottom segment gets no marker, as its notes are the row's first notes. Three sheet tiles
    // give a bottom, a middle and a top, with markers on the last two at most.
    addSegment({.anchor = anchor::bottom, .z = -1}, SpriteFrame::named(longBottom()), group.front());
    for (int i = 1; i < sheetTileCount; ++i) {
        const SpriteFrame frame = SpriteFrame::named(i + 1 < sheetTileCount ? longMiddle() : longTop());
        addSegment({.at = {0, i * stepHeight}, .anchor = anchor::bottom}, frame, group[i]).addMarker();
    }
}

void Tiles::buildBig(const TileGroup& group) {
    const Vec2 middle{0, height() / 2};
    addSegment({.at = middle}, SpriteFrame::named(classicPictures::big()), group.front());
    // The sheet tiles of a big tile are taps, not steps: five of them mean five taps on a tile
    // still two steps high.
    tapsLeft = sheetTileCount;
    countLabel = &add<Label>({.at = middle, .z = 1, .visible = false}, std::to_string(tapsLeft), fonts::body, 100);
    for (const structStandardTile& sheetTile : group)
        bigTileNotes.push_back(sheetTile.notes);
}

StandardTiles& Tiles::addSegment(const Place& place, SpriteFrame frame, const structStandardTile& sheetTile) {
    auto& segment = add<StandardTiles>(place, std::move(frame), sheetTile);
    segment.setTag(static_cast<int>(segments.size()));
    segments.push_back(&segment);
    return segment;
}

// Needs a parent, through which the foot is found. Only one step counts for a long tile, however
// tall it is: at ordinary speed the area runs from 100 below the foot to 200 above the first step.
// In a window 720 wide it is 240 across, or 360 at high speed, against a lane of 180, so
// neighbouring areas overlap.
Rect Tiles::hitRect(float speed) const {
    const Vec2 foot = parent()->toWorld(position());
    const float window = windowSize().width;
    if (kind == SongTileKind::big)
        return {foot.x - window / 4, foot.y - 50, window / 2, height() + 100};
    if (speed > generousSpeed)
        return {foot.x - window / 4, foot.y - 150, window / 2, stepHeight + 400};
    return {foot.x - window / 6, foot.y - 100, window / 3, stepHeight + 300};
}

void Tiles::showPressed() {
    segments.front()->run(act::animate({stripFrame(1), stripFrame(2), stripFrame(3)}, 0.03f));
}

void Tiles::startHold(float fingerHeight) {
    fillSprite = &add<Sprite>({.anchor = anchor::bottom, .z = lightZ}, fillFrame);
    headSprite = &add<Sprite>({.anchor = anchor::bottom, .z = lightZ}, headFrame);
    // A finger at 250 puts the head at 150. Below 100 the result would be negative, so the head
    // stays at the bottom.
    if (fingerHeight >= headBelowFinger)
        setHeadHeight(fingerHeight - headBelowFinger);
}

void Tiles::setHeadHeight(float y) {
    headSprite->setY(y);
    // The fill stands on its lower edge and is stretched to the head's foot: a picture 100 high is
    // scaled by 3 for a head at 300. The check avoids dividing by a height of zero.
    if (fillSprite->height() > 0)
        fillSprite->setScaleY(y / fillSprite->height());
}

std::vector<const StandardTiles*> Tiles::advanceHold(float distance, float speed) {
    setHeadHeight(headSprite->y() + distance);
    const float top = headSprite->y() + headSprite->height();

    std::vector<const StandardTiles*> passed;
    for (const StandardTiles* segment : segments) {
        Chord* marker = segment->marker;
        // The head's upper edge sets off a marker from 10 below its centre. A segment at 320 with
        // its marker at 280 is passed once that edge is above 590. `played` lets each one through
        // only once, and a long frame may pass several.
        if (!marker || marker->played || top <= segment->y() + marker->y() - markerReach)
            continue;
        marker->played = true;
        ++markersPassed;
        passed.push_back(segment);
        if (marker->opacity() != 0) {
            marker->setVisible(false);
            starEffect(speed);
        }
    }
    return passed;
}

void Tiles::starEffect(float speed) {
    // The stars keep pace with the song: a beat lasts 0.1 seconds at a speed of 800 and half that
    // at 1600.
    const float beat = 800 / speed * 0.1f;
    for (const auto& [file, swell] : {std::pair{"star.png", 1.5f}, std::pair{"star02.png", 1.8f}}) {
        const Vec2 crest{headSprite->width() / 2, headSprite->height() - 10};
        headSprite->add<Sprite>({.at = crest, .z = 999}, classicPictures::common(file))
            .run(act::sequence(act::scaleBy(beat, swell), act::scaleBy(beat, 1.1f), act::scaleBy(beat, swell),
                               act::removeSelf()));
    }
}

bool Tiles::isHeldToTheTop() const {
    // The hold is complete once the head's foot enters the top step. With three steps of 320, that
    // is above 640.
    return headSprite->y() > height() - stepHeight;
}

void Tiles::finishHold() {
    // Must come before `scoreUp`, whose label is also a child and would vanish with the rest.
    for (Node* part : children())
        part->setVisible(false);
    // One more for the bottom segment, which has no marker: two markers passed show "+ 3".
    ++markersPassed;
    scoreUp();

    // Added to the row, so that it stays visible while the tile's own parts are hidden.
    auto& trace = parent()->add<Sprite>({.at = position(), .anchor = anchor::bottom}, classicPictures::fill());
    trace.setScaleY(static_cast<float>(sheetTileCount));
    trace.run(act::fadeTo(0.1f, 80));
}

void Tiles::scoreUp() {
    constexpr Color iris{135, 109, 238};
    constexpr float seconds = 0.3f;
    const Vec2 aboveHead = headSprite->position() + Vec2{0, headSprite->height() + 30};
    add<Label>({.at = aboveHead, .z = 9, .name = "lab", .color = iris}, "+ " + std::to_string(markersPassed),
               fonts::body, 70)
        .run(act::sequence(act::spawn(act::moveBy(seconds, {0, 100}), act::fadeOut(seconds)), act::removeSelf()));
}

void Tiles::drum() {
    // Quick taps may cut a pulse short; going back to full size first starts each from the same
    // scale.
    stopAllActions();
    setScale(1);
    run(act::sequence(act::scaleTo(0.05f, 0.95f), act::scaleTo(0.05f, 1)));

    // The first tap shows how many there are in all; each later one, how many are left.
    countLabel->setNumber(firstTapDone() ? tapsLeft - 1 : tapsLeft);
    // `nextBigTileNotes` counts from this number, so a tap's notes have to be fetched before
    // `drum`, and not after the last tap. Three taps show 3, then 1, then hide the label and fade
    // the tile.
    --tapsLeft;
    countLabel->setVisible(tapsLeft > 0);
    if (tapsLeft == 0)
        setOpacity(50);
}

TileBase::TileBase(const RowPlan& plan)
    : wideRow(plan.tiles.front().kind() == SongTileKind::big), hiddenRow(plan.tiles.front().isHidden()) {
    const Size window = windowSize();
    setTag(plan.id);
    setY(plan.bottom * window.height / 4);
    for (const TilePlan& tile : plan.tiles) {
        // Lane 3 in a window 720 wide is centred at 2.5 * 180 = 450. A big tile ignores its lane
        // and stands at 360.
        const float x = wideRow ? window.width / 2 : (tile.lane - 0.5f) * window.width / songLaneCount;
        tiles.push_back(&add<Tiles>({.at = {x, 0}}, tile));
    }
}

Rect TileBase::band() const {
    const Size window = windowSize();
    // A third of the window is more than the quarter of a step, so an ordinary row's band reaches
    // a little into the step above. Half the window is just a big tile's height.
    return {0, bottom(), window.width, window.height / (wideRow ? 2 : 3)};
}

} // namespace nivaro
