#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <span>
#include <string>

/// The rules of the fruit-cutting game that need no node: the throws, the cut, the score and the boss's swipes.
namespace nivaro::slice {

/// Tags of the whole objects in flight; a fruit's tag is its kind, 31 to 39.
namespace tag {
inline constexpr int frenzyBanana = 8;
inline constexpr int bomb = 9;
inline constexpr int lastOfFrenzy = 10;
inline constexpr int frozenBanana = 12;
inline constexpr int boss = 99;
} // namespace tag

inline constexpr int firstFruitKind = 31;
inline constexpr int lastFruitKind = 39;

constexpr bool isFruit(int tag) {
    return tag >= firstFruitKind && tag <= lastFruitKind;
}

/// A kind of thrown object: its tag, the path of its pictures without the number and ending (1 the whole, 2 and 3
/// the halves), and the juice it leaves when cut, if any.
struct Kind {
    int number;
    const char* pictures;
    const char* particle;
};

/// What sets one dressing of the game apart from another: its objects, sizes and colours.
struct Skin {
    /// The score board's name before the sub-mode.
    const char* scoreBoard;
    std::span<const Kind> kinds;
    /// The fruits thrown are the kinds from 31 to this one.
    int lastFruit;
    /// Hundredths of the scale of fruit thrown from the left, least and one past the most.
    int leftScaleLow;
    int leftScaleHigh;
    Color scoreColor;
    /// Whether a bomb thrown from the right fizzes twice, as from the left.
    bool rightFusesTwice;
    /// Whether a sub-mode beyond the three plays as the first rather than the nearest.
    bool othersPlayAsFirst;
    /// Whether the timed games' back button is the plain one in the top-left corner rather than the grey round one
    /// beside the score.
    bool cornerBackButton = false;
    /// Whether the timed games' clock stands smaller on a dark plate in the top-right corner, where a pale picture
    /// may lie behind it.
    bool clockOnPlate = false;
};

/// The orchard's fruit on a wooden board.
const Skin& classicSkin();

/// What sets the three games apart.
struct SubMode {
    /// Seconds; none for the game of lives.
    int timeLimit = 0;
    /// Points for a diamond.
    int pointsPerDiamond = 4;
    /// The bomb's picture.
    const char* bomb = "Fruits_zhadan";
    bool hasLives = false;
    bool hasSpecials = false;
};

/// Sub-mode 1 has lives and bombs that end it; 2 a minute of bombs, bananas and the boss; 3 ninety seconds of fruit.
const SubMode& subModeOf(int modeID);

/// Whether a regular throw is a bomb: never in the game of fruit only, never while three throws or fewer have been
/// counted, and then when the side's draw from 1 to 9 comes out 1.
constexpr bool throwsBomb(int modeID, int throwsCounted, int draw) {
    return modeID != 3 && throwsCounted > 2 && draw == 1;
}

/// Where fruit `index` of a volley leaves: from a quarter of the window towards its own edge.
constexpr float volleyX(bool fromLeft, int index, float windowWidth) {
    const float spread = static_cast<float>(index) / 2;
    return windowWidth / 4 * (fromLeft ? 1 - spread : 3 + spread);
}

/// The first centre that lies less than `reach` from the finger. Only the finger's point counts, not its path.
std::optional<std::size_t> firstWithin(std::span<const Vec2> centres, Vec2 finger, float reach = 80);

/// A cut this close to a fruit's centre is worth ten points.
constexpr bool isCritical(float distance) {
    return distance < 20;
}

/// Cuts made within a tenth of a second of the first; three or more earn as many points.
struct Combo {
    static constexpr float window = 0.1f;
    static constexpr int least = 3;

    float timer = window;
    int count = 0;

    void cut() {
        if (timer > 0) {
            ++count;
            return;
        }
        timer = window;
        count = 1;
    }
    /// A frame; answers the cuts of a combo that has just closed, or 0.
    int step(float seconds) {
        timer -= seconds;
        if (timer >= 0 || count < least)
            return 0;
        const int cuts = count;
        count = 0;
        return cuts;
    }
};

/// The picture of a combo of that many cuts, without its ending.
std::string comboPicture(int cuts);

/// The score, which never goes below 0, and the lives, of which one comes back for each hundred points.
struct Tally {
    static constexpr int fullLives = 3;
    static constexpr int pointsForALife = 100;

    bool hasLives = false;
    int score = 0;
    int lives = fullLives;
    /// The score at which the last life came back.
    int milestone = 0;

    /// Answers whether a life came back. The milestone moves by one step a call.
    bool add(int points);
    /// Answers whether it was the last.
    bool loseLife() { return --lives < 1; }
};

/// Diamonds for a score: a share by sub-mode, at most 100.
int diamondsFor(int modeID, int score);

/// The clock of the timed games, "01:30".
std::string clockText(int secondsLeft);

/// The swipes on the boss: a hit is a point far enough from the last counted one, and some time after the last try.
struct BossSwipes {
    static constexpr float reach = 400;
    static constexpr float quickest = 0.08f;

    float fightTime = 0;
    float lastTry = 0;
    Vec2 lastPoint;
    int hits = 0;

    void begin(Vec2 finger) {
        lastTry = fightTime;
        lastPoint = finger;
    }
    /// Answers whether this point of the finger counts as a hit.
    bool swipe(Vec2 finger, float distanceToBoss, float windowWidth);
};

} // namespace nivaro::slice
