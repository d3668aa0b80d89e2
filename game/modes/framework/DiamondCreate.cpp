/*
 * Turns the play time, scores and bonus of a game into diamonds by a formula chosen by data id. A
 * game and sub-mode are first translated into that id. Its table row then supplies five reward
 * parameters, and `formulas` supplies the function and the cap. `Terms` gathers all the inputs so
 * that the formulas share one signature, and the result is limited and cut to a whole number in
 * one place. An id without a row earns nothing, and one with a row but no formula earns the least
 * reward.
 */
#include "game/modes/framework/DiamondCreate.h"

#include "engine/core/Services.h"
#include "game/data/Date.h"
#include "game/data/Records.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nivaro {
namespace {

/// What a formula reads. Each is evaluated left to right in single precision, until a double literal enters it.
struct Terms {
    // At least 1, as the caller raises it, so `pace` does not divide by zero on account of the
    // time.
    float seconds;
    float altScore;
    float score;
    float bonus;
    bool finished;
    float p1, p2, p3, p4, p5;

    // A `p3` of zero makes this infinite or not a number, which `getDiamondMunByDataID` turns into
    // the least reward.
    float scaled() const { return score / p3; }
    float pace() const { return score / (seconds * p3); }
};

constexpr int raceTiles = 50;

// Parts of a course count here: a score of 25 pays as half of the 50 tiles.
double raceGivenUp(const Terms& t) {
    return t.pace() * (t.score / double{raceTiles}) * t.p1 * t.p2 * 20;
}

// The finished branch is worked out in float and widened only at the end. Regrouping its factors
// can change the rounding and tip a result over a whole number.
double race(const Terms& t) {
    return t.finished ? t.pace() * t.p1 * t.p2 * t.p4 + t.p5 * t.pace() : raceGivenUp(t);
}

// The literal 5.88 puts the first term in double, while the second stays in float until the two
// are added.
double timedRace(const Terms& t) {
    return t.finished ? t.score / (5.88 * t.seconds) * t.p5 + t.pace() * t.p1 * t.p2 * t.p4 : raceGivenUp(t);
}

/// A race given up counts only whole courses.
double strictTimedRace(const Terms& t) {
    // A score of 120 counts as 2 courses, where `raceGivenUp` would count 2.4. Below 50 the
    // product is zero, and the later clamp lifts it to 1.
    return t.finished ? timedRace(t) : t.pace() * std::trunc(t.score / raceTiles) * t.p1 * t.p2 * 20;
}

double product(const Terms& t) {
    return t.scaled() * t.p1 * t.p2 * t.p4;
}

double productWithFinish(const Terms& t) {
    return t.finished ? t.scaled() * t.p1 * t.p2 * t.p4 + t.p5 * t.scaled() : product(t);
}

double weighted(const Terms& t) {
    return t.scaled() * (t.p1 * t.p2 * t.p5 + t.p4);
}

double proportional(const Terms& t) {
    return t.scaled() * t.p4;
}

struct IdRange {
    int first;
    // Lets a single id be written as {201}; with two numbers, both ends belong to the range.
    int last = first;
};

struct Formula {
    double (*value)(const Terms&);
    int cap;
    std::vector<IdRange> dataIDs;
};

constexpr int capped = 100;
// The largest int rather than infinity, so that the clamp keeps even an uncapped value within what
// the cast to int can hold.
constexpr int uncapped = std::numeric_limits<int>::max();

// The first matching range wins, so an id listed twice would use the upper row. Neighbours may
// differ: 2301 adds a bonus to `weighted`, while 2311 is `proportional`. The 2301 row narrows
// `weighted` back to float so that its bonus is added in single precision.
const Formula formulas[] = {
    {race, uncapped, {{101, 104}}},
    {product, uncapped, {{201}, {901}, {1701}}},
    {productWithFinish, uncapped, {{301, 304}}},
    {product, capped, {{401, 402}, {501}}},
    {[](const Terms& t) { return 0.8 * t.seconds + t.scaled() * t.p4 * (t.seconds / 60); }, uncapped, {{601}}},
    {[](const Terms& t) -> double { return t.scaled() * t.p4 + 3 * t.p5; }, capped, {{701}}},
    {weighted,
     capped,
     {{801},        {902},        {1001}, {1101, 1109}, {1201},       {1501},       {1601}, {1604, 1605}, {1801, 1803},
      {1901, 1902}, {2001},       {2101}, {2201, 2202}, {2501, 2503}, {2601, 2604}, {2701}, {2801},       {3101, 3102},
      {3201, 3202}, {3301, 3304}, {3401}, {3501},       {3801, 3803}, {4001, 4004}, {4101}, {4201, 4202}}},
    {weighted, uncapped, {{1301}, {1602, 1603}, {4401, 4404}, {4501, 4503}, {4601}, {4701, 4704}, {5101}}},
    {[](const Terms& t) -> double { return static_cast<float>(weighted(t)) + t.bonus; }, capped, {{2301, 2302}}},
    {strictTimedRace, uncapped, {{2401}}},
    {timedRace, uncapped, {{2901}}},
    {[](const Terms& t) { return 0.01 * t.altScore * t.p5 + double{t.seconds} / t.p3 * t.p4; }, capped, {{3001}}},
    {proportional,
     uncapped,
     {{2311, 2314}, {3601, 3602}, {3701, 3703}, {4801}, {4901}, {5001}, {5102}, {5201}, {5301}, {5401, 5402}, {5601}}},
    {proportional, capped, {{3901, 3904}, {4301, 4302}, {6901, 6904}}},
    {[](const Terms& t) -> double { return (t.score + t.bonus / t.p3) * t.p4; },
     uncapped,
     {{5501}, {5701, 5703}, {5711, 5714}}},
    {[](const Terms& t) -> double { return t.score + t.p4 * t.p1 * t.bonus / 1.5f; }, uncapped, {{5801, 5804}}},
    {[](const Terms& t) -> double { return t.score * t.p4; }, uncapped, {{5901, 5905}}},
    {[](const Terms& t) -> double { return t.score; }, uncapped, {{6001}}},
    {[](const Terms& t) -> double { return t.p4 * t.p1 * t.bonus + t.score; }, uncapped, {{6101}}},
    {[](const Terms& t) { return t.score * t.p4 / 1.5; }, uncapped, {{6201}}},
    {[](const Terms& t) -> double { return t.altScore * t.p4; }, uncapped, {{6301, 6303}, {6801, 6802}}},
    {[](const Terms& t) -> double { return t.altScore * t.p4 / t.p3; }, uncapped, {{6401}, {6501}}},
    {[](const Terms& t) -> double { return t.altScore; }, uncapped, {{6601}}},
    {[](const Terms& t) -> double { return t.altScore / t.p3 * t.p1 * t.p2 * t.p4; }, uncapped, {{6701}}},
};

// Ids in the gaps between ranges, such as 2402, yield null.
const Formula* formulaOf(int dataID) {
    for (const Formula& formula : formulas)
        for (const auto [first, last] : formula.dataIDs)
            if (dataID >= first && dataID <= last)
                return &formula;
    return nullptr;
}

} // namespace

const DiamondCreate& DiamondCreate::GetInstance() {
    return service<DiamondCreate>();
}

int DiamondCreate::getDiamondMun(int gameID, int modeID, int playSeconds, int altScore, int mainScore, int bonus,
                                 bool finished) const {
    return getDiamondMunByDataID(Date::GetInstance().dataID(gameID, modeID), playSeconds, altScore, mainScore, bonus,
                                 finished);
}

int DiamondCreate::getDiamondMunByDataID(int dataID, int playSeconds, int altScore, int mainScore, int bonus,
                                         bool finished) const {
    constexpr int least = 1;
    const DATA_DATA_STRUCT* entry = Date::GetInstance().find(dataID);
    if (!entry)
        return 0;
    const Formula* formula = formulaOf(dataID);
    if (!formula)
        return least;
    // The names bind by position, so they depend on the order of the fields in `reward`.
    const auto [p1, p2, p3, p4, p5] = entry->record->reward;
    const double value =
        formula->value({static_cast<float>(std::max(playSeconds, 1)), static_cast<float>(altScore),
                        static_cast<float>(mainScore), static_cast<float>(bonus), finished, p1, p2, p3, p4, p5});
    // Limiting comes before the cast, which would be undefined for a value too large for an int. A
    // value of 37.9 pays 37, 0.4 pays 1, and 250 under the cap of 100 pays 100. An infinite value
    // pays the least, not the cap.
    return std::isfinite(value) ? static_cast<int>(std::clamp<double>(value, least, formula->cap)) : least;
}

// A score of 25 at a rate of 0.3 gives 7.5 and so 7. The product must fit an int, since it is cast
// before it is limited, and `least` must not exceed `cap`.
int scoreShare(int score, double rate, int cap, int least) {
    // In double, since a float rate such as 0.3f is a little off the rate and can tip a product over a whole number.
    return std::clamp(static_cast<int>(std::trunc(score * rate)), least, cap);
}

} // namespace nivaro
