/*
 * Runs a round of the song game: rows of tiles scroll down, touches are judged against them, and
 * hits bring points, notes, stars and speed. `rows_` holds the rows still to be played, lowest
 * first, while `tileLayer` holds their nodes until they have scrolled well out of view. A played
 * row leaves the list at once but goes on scrolling. Nothing moves until the start tile is
 * touched, and both kinds of mistake end in `lose`.
 */
#include "game/classic/MainGame.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/core/FrameTime.h"
#include "engine/draw/DrawNode.h"
#include "game/audio/MusicManager.h"
#include "game/classic/ClassicPictures.h"
#include "game/classic/GameBase.h"
#include "game/classic/MainGameUi.h"
#include "game/classic/SongBand.h"
#include "game/data/Records.h"

#include <algorithm>

namespace nivaro {

namespace {

constexpr int frontZ = 999;
constexpr int rowsAtStart = 6;
/// Rows are made up to this many window heights from the bottom.
constexpr float supplyHeight = 2.5f;

// Speeds are points a second.
constexpr float speedPerSongUnit = 10;
constexpr float referenceHeight = 1136;
constexpr float speedGainPerFrame = 1.0f / 6;
constexpr float drummingSpeed = 10;
/// Over its last taps a big tile lets the rows gather speed again.
constexpr int gatheringTaps = 10;

/// The notes within a tile are spread as if the rows moved at this speed, whatever they do.
constexpr float noteTimingSpeed = 1200;

constexpr float lossSeconds = 1;

// As long as the wait before `overData`, so the blinking ends when the round is wrapped up.
Action lossBlink() {
    return act::blink(lossSeconds, 6);
}

} // namespace

// Speed grows with the window's height, so a song takes as long to cross any window. A song speed
// of 60 gives 600 points a second at height 1136 and 1200 at 2272.
MainGame::MainGame(const tagDataMusic& song, std::vector<TileGroup> groups, int best, std::function<void()> onOver)
    : songRecord(song), onOver(std::move(onOver)), rowMaker(std::move(groups)), background(add<GameBase>({.z = -1})),
      hud(add<MainGameUi>({.z = 10})), tileLayer(add<Node>({.z = 1})), laneLines(tileLayer.add<Node>()),
      baseSpeed(song.speed * speedPerSongUnit * (height() / referenceHeight)), targetSpeed(baseSpeed),
      speed_(baseSpeed) {
    background.bgType(0);
    drawDown(best);
    drawLine(songLaneCount, 1, colors::white.withAlpha(125));

    armatureCache().add(gradeAnimationFile);
    gradeArmature =
        &add<Armature>({.at = {width() / 2, height() / 7 * 6}, .z = 9, .visible = false}, "Songpad_dh_dengji");
    // Undoes the `scoreType(false)` with which `starGrade` began the animation.
    gradeArmature->setOnComplete([this] {
        gradeArmature->setVisible(false);
        hud.scoreType(true);
    });

    infoScene();
    setTouchMode(TouchMode::AllAtOnce);
    setTouchEnabled(true);
    scheduleUpdate();
}

void MainGame::drawDown(int best) {
    songBand = add<SongBand>({.z = frontZ}, songRecord, best);
}

void MainGame::drawLine(int count, float radius, Color color) {
    auto& lines = laneLines.add<DrawNode>();
    for (int i = 0; i < count; ++i) {
        // Draws each lane's left edge. Four lanes in a width of 640 give lines at 0, 160, 320 and
        // 480, and none at the right edge.
        const float x = width() / count * i;
        lines.drawSegment({x, 0}, {x, height()}, radius, color);
    }
}

void MainGame::infoScene() {
    // The row maker already has its first plan, so this row takes `newest`. Calling `next` would
    // skip that plan.
    Tiles& startTile = addRow(rowMaker.newest()).firstTile();
    startTile.setTag(startTileTag);
    startTile.add<Sprite>({.at = {0, height() / 8}, .name = "playItem"}, classicPictures::common("Bt_MMPlay_ph5.png"));
    for (int row = 1; row < rowsAtStart; ++row)
        addTiles();
}

void MainGame::addTiles() {
    addRow(rowMaker.next());
}

TileBase& MainGame::addRow(const RowPlan& plan) {
    return *rows_.emplace_back(&tileLayer.add<TileBase>({}, plan));
}

void MainGame::update(float) {
    if (!started)
        return;
    // Closes the gap to the target bit by bit: 30 points a second take 180 frames.
    if (speed_ < targetSpeed)
        speed_ += speedGainPerFrame;
    scroll(speed_ * frameTime);
    // Plan positions count quarter windows. At height 1136, with the layer at -1136 and a newest
    // top of 10, the rows reach 1704, which is below 2840, so one more is made.
    if (tileLayer.y() + rowMaker.newest().top() * height() / 4 < supplyHeight * height())
        addTiles();
    // Misses are judged before rows are removed. For a wide row whose first tile is a quarter
    // window high, both limits lie half a window down, so removing first would let the miss go by.
    tilesFall();
    removePassedRows();
    chordTiles(frameTime);
}

void MainGame::scroll(float distance) {
    tileLayer.shift({0, -distance});
    // The lines are children of the moving layer, so the opposite offset holds them still in the
    // window.
    laneLines.setY(-tileLayer.y());
    if (songBand && songBand->y() >= -height() / 4)
        songBand->shift({0, -distance});
    else
        songBand.discard();
}

void MainGame::removePassedRows() {
    for (Node* child : tileLayer.children()) {
        auto* row = dynamic_cast<TileBase*>(child);
        if (row && row->bottom() + row->firstTile().height() < -height() / 4) {
            std::erase(rows_, row);
            row->remove();
        }
    }
}

void MainGame::tilesFall() {
    if (rows_.empty())
        return;
    // The list runs from the bottom up, so the first row is the one to fall out first. `pop_front`
    // drops a pointer and leaves the node alive for the code below.
    const TileBase& row = *rows_.front();
    const float depth = -row.bottom();
    if (depth <= height() / (row.wideRow ? 2 : 4))
        return;
    rows_.pop_front();
    if (row.hiddenRow)
        return;

    lose();
    // The missed row comes back into view.
    const float seconds = depth / height();
    tileLayer.run(act::moveBy(seconds, {0, depth}));
    laneLines.run(act::moveBy(seconds, {0, -depth}));
    for (Tiles* tile : row.tiles) {
        if (tile->tapsLeft > 0)
            tile->run(lossBlink());
    }
}

void MainGame::chordTiles(float seconds) {
    // Any finger on the screen keeps the hold going, not just the one that began it.
    if (touches.empty())
        heldTile = nullptr;
    if (!heldTile)
        return;

    for (const StandardTiles* segment : heldTile->advanceHold(speed_ * seconds, speed_)) {
        // A segment with a transparent marker still scores, but its notes are not played.
        if (segment->marker->opacity() != 0)
            playMusic(segment->notes);
        scoreManager(1);
    }
    if (heldTile->isHeldToTheTop()) {
        heldTile->finishHold();
        heldTile = nullptr;
    }
}

void MainGame::onTouchesBegan(const Touches& began) {
    if (gameOver)
        return;
    for (const Touch& touch : began) {
        touches.insert(touch.id);
        // A false answer drops the remaining touches of this batch.
        if (!judge(touch.location))
            return;
    }
}

void MainGame::onTouchesMoved(const Touches& moved) {
    // Also picks up a finger whose beginning was dropped with its batch, so that it counts for a
    // hold.
    for (const Touch& touch : moved)
        touches.insert(touch.id);
}

void MainGame::onTouchesEnded(const Touches& ended) {
    for (const Touch& touch : ended)
        touches.erase(touch.id);
}

bool MainGame::judge(Vec2 at) {
    // Bands overlap. A completed row leaves the list, so the index then steps over the row above it, which is spared.
    for (std::size_t index = 0; index < rows_.size() && rows_[index]->bottom() <= height(); ++index) {
        TileBase& row = *rows_[index];
        if (row.hiddenRow || !row.band().contains(at))
            continue;

        Tiles* tile = tileAt(row, at);
        if (!started) {
            // Before the start, a touch elsewhere is ignored and costs nothing. The right one goes
            // on below and counts as an ordinary hit.
            if (!tile || tile->tag() != startTileTag)
                return false;
            tile->child("playItem")->setVisible(false);
            started = true;
        }
        // Touching a row beside its tiles loses the round, and so does touching a tile already
        // played while its row is unfinished, since `tileAt` skips tiles without taps left.
        if (!tile) {
            kickWrong(at, row.bottom(), row.firstTile().sheetTileCount);
            return false;
        }
        if (tile->kind == SongTileKind::big)
            hitBigTile(row, *tile);
        else
            hitTile(row, *tile, at);
    }
    return true;
}

Tiles* MainGame::tileAt(const TileBase& row, Vec2 at) const {
    const auto hit = std::ranges::find_if(
        row.tiles, [&](const Tiles* tile) { return tile->tapsLeft > 0 && tile->hitRect(speed_).contains(at); });
    return hit == row.tiles.end() ? nullptr : *hit;
}

void MainGame::hitTile(TileBase& row, Tiles& tile, Vec2 at) {
    --tile.tapsLeft;
    countHit();
    if (tile.kind == SongTileKind::held) {
        tile.startHold(at.y - row.bottom());
        heldTile = tile;
    } else {
        tile.showPressed();
    }

    // In a row of two, the first hit only counts; the second completes the row, takes it off the
    // list so that it can no longer be missed, and plays the notes of both tiles.
    if (++hitsInRow == row.tileCount()) {
        hitsInRow = 0;
        std::erase(rows_, &row);
        for (const Tiles* played : row.tiles)
            playMusic(played->firstNotes());
    }
}

void MainGame::hitBigTile(TileBase& row, Tiles& tile) {
    playBigTileMusci(tile);
    if (!tile.firstTapDone()) {
        countHit();
        speed_ = drummingSpeed;
    } else {
        // `tileAt` has ensured at least one tap left, so the divisor is not 0. From 10 towards 610
        // with ten taps left, the gain is 600 / 120 = 5; with one left, it is a twelfth of the
        // gap.
        if (tile.tapsLeft <= gatheringTaps)
            speed_ =
                std::min(targetSpeed, static_cast<float>(speed_ + (targetSpeed - speed_) / (tile.tapsLeft * 12.0)));
        if (tile.tapsLeft > 1)
            scoreManager(1);
    }

    tile.drum();
    // Tested after `drum`, which uses up the tap. The tile is done, so the full speed returns at
    // once.
    if (tile.tapsLeft == 0) {
        speed_ = targetSpeed;
        std::erase(rows_, &row);
    }
}

void MainGame::countHit() {
    scoreManager(1);
    // Stars depend on this count, which leaves out the extra points of holds and of repeated taps
    // on a big tile.
    ++hitCount;
    starGrade();
}

void MainGame::scoreManager(int points) {
    score_ += points;
    hud.rushScore(score_);
}

void MainGame::starGrade() {
    if (starCount_ >= std::ssize(songRecord.starThresholds) || hitCount < songRecord.starThresholds[starCount_])
        return;
    hud.scoreType(false);
    gradeArmature->setVisible(true);
    // Plays the animation numbered by the old count, so the first star plays 0, and leaves the new
    // count for `bgType` below.
    gradeArmature->play(starCount_++, Looping::Once);
    // The rise is a share of the base speed and does not compound: with a base of 600 and 5
    // percent, the target goes to 630, then 660.
    targetSpeed += baseSpeed * songRecord.speedRisePercent / 100;
    background.bgType(starCount_);
}

void MainGame::playMusic(const TileNotes& notes) {
    if (!MusicManager::getInstance().IsCanPlayMusic())
        return;
    // At height 1136 a tile's notes spread over 284 / 1200, or about 0.24 seconds.
    const float tickSeconds = height() / 4 / noteTimingSpeed / ticksPerTile;
    for (const structTileNote& note : notes) {
        if (!note.isSilent())
            run(act::after(note.time * tickSeconds, [this, sample = note.path] { startNote(sample); }));
    }
}

void MainGame::startNote(const std::string& sample) {
    MusicManager& music = MusicManager::getInstance();
    playingNotes.push_back(music.playEffect(sample));
    // Reaching the cap stops the oldest sound, so at most one fewer than the cap stay in the list.
    if (std::ssize(playingNotes) == songRecord.noteCap) {
        music.stopEffect(playingNotes.front());
        playingNotes.pop_front();
    }
}

void MainGame::kickWrong(Vec2 at, float rowY, int tileHeights) {
    lose();
    const float laneWidth = width() / songLaneCount;
    // A touch on the right edge would give a lane too many: 640 / 160 is 4, which is held to lane
    // 3.
    const int lanesToTheLeft = std::min(static_cast<int>(at.x / laneWidth), songLaneCount - 1);
    auto& mark = add<Sprite>({.at = {lanesToTheLeft * laneWidth, rowY}, .anchor = anchor::bottomLeft, .z = frontZ},
                             classicPictures::wrong());
    mark.setScaleY(static_cast<float>(tileHeights));
    mark.run(lossBlink());
}

void MainGame::lose() {
    gameOver = true;
    // Stops scrolling, supply and further misses, while `gameOver` turns new touches away. Actions
    // still run, so the blinking and the slide back can play until `overData`.
    unscheduleUpdate();
    MusicManager::getInstance().overSound();
    scheduleOnce(&MainGame::overData, lossSeconds);
}

} // namespace nivaro
