#pragma once

#include "engine/draw/Texture.h"
#include "game/modes/framework/RaceClock.h"
#include "game/modes/tilelane/SteppingTileMode.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nivaro {

struct ParticleData;

struct RaceRules {
    RaceClock::Style clockStyle = RaceClock::Style::corner;
    /// Of the times on the result screen.
    int decimals = 2;
    /// A crowd greets the finish.
    bool cheers = true;
    /// The pictures of the board pass under the clock, which gets a white edge to stand out from them.
    bool edgedClock = false;
};

/// A window-high backdrop of one colour with small pictures on it, each centred where `pictures` says, from the
/// backdrop's top left corner. Only the small pictures are decoded, which is far faster than one picture of its size.
struct RaceBackdrop {
    Size size;
    Color color;
    std::vector<std::pair<std::string, Vec2>> pictures;
};

/// Pictures in place of the plain board, for a festival's race. What is left empty keeps the plain look.
struct RaceSkin {
    /// Drawn anew for each tile that waits, which then shows only its picture.
    std::function<std::string()> tilePicture;
    /// What a tapped tile shows until it leaves.
    std::function<std::string()> tappedPicture;
    /// Hangs below the top edge of the start band and, mirrored, stands on the lower edge of the finish band, which
    /// both show nothing else.
    std::string barPicture;
    /// Window-high backdrops, in order and repeated, that step down with the board.
    std::vector<RaceBackdrop> backgrounds;
    /// One picture standing on the lower edge behind the board, which never moves.
    std::string stillBackground;
    /// Over the lane of a wrong tap in place of the red tile.
    std::string wrongPicture;
    /// Behind the clock until a wrong tap.
    std::string clockPlate;
    /// Every picture that `tappedPicture` may give, loaded with the board so that the note of a tap never waits for
    /// one.
    std::vector<std::string> tappedPictures;
    /// The particle files that a tap may set off, read with the board for the same reason.
    std::vector<std::string> tapEffects;
};

/// The festival races' reward for a finished race: 80 up to 9 seconds, 10 fewer for each second after, and 1 from 17
/// seconds on.
int festivalRaceDiamonds(float seconds);

/// The tap-driven board against the clock: the result is the time taken for `step.target` tiles, and lower is better.
/// Only a finished race has a result.
class RaceTileMode : public SteppingTileMode {
public:
    static constexpr int usualLength = 50;
    /// The festival races' lengths by sub-mode.
    static constexpr std::array festivalLengths{20, 50, 100, 200};

    RaceTileMode() { step.target = usualLength; }

    /// Seconds on the race clock.
    float time() const { return raceTime; }
    static constexpr int skinPictureTag = 1;

protected:
    /// Seven rows spread over a track of the usual length. The first row is never one of them.
    static std::set<int> drawObstacleRows();

    void Wbody() override;
    void readBest() override { loadBestTime(olderBestKey); }
    void countHit() override {}
    void Win() override;
    void onFinalLoss(Loss cause) override;
    int reliveProgress() const override { return tileCount; }
    Shortfall shortfall() const override { return {step.target - tileCount, false}; }
    void GameOver() override;
    int earnedDiamonds() const override;
    bool isWon() const { return tileCount >= step.target; }

    void addSkin(Tile& tile) override;
    void markTapped(Tile& tile) override;
    Tile& addStartBand() override;
    void addFinishBand(float distance) override;
    void Moved() override;
    void wrongTap(Vec2 point) override;

    RaceRules race;
    RaceSkin skin;
    RaceClock* clock = nullptr;

private:
    void Timed();
    void addBackgrounds();
    void stepBackgrounds();

    std::vector<Node*> backgroundStrip;
    Node* plate = nullptr;
    std::vector<SpriteFrame> heldPictures;
    std::vector<std::shared_ptr<const ParticleData>> heldEffects;

    float raceTime = 0;
};

/// A festival's race: its own pictures, no row lines, no continue, and diamonds only for a finished race, by its time.
class FestivalRace : public RaceTileMode {
protected:
    void addLines() override {}
    bool mayContinue(Loss) const override { return false; }
    int earnedDiamonds() const override { return isWon() ? festivalRaceDiamonds(time()) : 0; }
    /// Marks the replay, which nothing reads any more but earlier versions kept.
    static void markReplay();
};

} // namespace nivaro
