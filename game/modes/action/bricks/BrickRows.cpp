// The rows of the brick breaker: a new one at the top after each volley, the descent of all of them, and the loss
// when a block reaches the bottom line.

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/text/Label.h"
#include "game/data/Mode113JsonManager.h"
#include "game/modes/action/bricks/Mode113.h"
#include "game/modes/action/bricks/Mode113MusicManager.h"
#include "game/shell/Fonts.h"

#include <algorithm>

namespace nivaro {
namespace {

/// The descent of a turn takes a fifth of a second.
constexpr float descentsPerSecond = 5;
// Rows count from 0 at the bottom, so this is the highest of the nine.
constexpr int topRow = 8;
constexpr Color bonusColor{95, 236, 0};
constexpr float bonusLift = 80;

} // namespace

// Starts a turn: scores it, draws a row, builds its units and hands over to moveUnit(), which is
// scheduled until the rows have come down. Touches stay off until then.
void Mode113::addUnit() {
    addNumber();
    const auto row = bricks::drawRow(bricks::rateFor(Mode113JsonManager::getInstance().rateMap, level()));
    // Only the triangles' corners come from the plain generator.
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    for (Mode113BaseUnit* unit : m_units)
        unit->updateBgColor(level());
    for (int column = 0; column < bricks::columns; ++column) {
        if (row[column] == bricks::Slot::empty)
            continue;
        auto& unit = m_unitLayer->add(Place{.z = 5, .visible = false},
                                      Mode113BaseUnit::create(static_cast<eUnitType>(row[column]), level()));
        unit.setCell(column, topRow);
        unit.updateBgColor(level());
        m_units.push_back(&unit);
        // The unit starts unseen and shrinks to a tenth before it shows, so its full size does not
        // flash up first. Its body was measured in the constructor, so this growth leaves the body
        // alone.
        unit.run(act::sequence(act::scaleTo(0, 0.1f), act::show(), act::scaleTo(0.3f, 1)));
    }
    touchPanelOn = false;
    m_rowShift = 0;
    Mode113MusicManager::getInstance().playNext();
    schedule(&Mode113::moveUnit);
}

// A tick of a sixtieth of a second moves the units by a twelfth of m_rowStep.
void Mode113::moveUnit(float seconds) {
    const float step = m_rowStep * seconds * descentsPerSecond;
    if (m_rowShift + step < m_rowStep) {
        lossPending = false;
        m_rowShift += step;
        for (Mode113BaseUnit* unit : m_units)
            unit->placeAt(unit->position() - Vec2{0, step});
        return;
    }
    // The last tick makes the turn's total exactly one step.
    const float rest = m_rowStep - m_rowShift;
    m_rowShift = m_rowStep;
    unschedule(&Mode113::moveUnit);
    touchPanelOn = true;
    lossPending = false;
    // Collected first and handled after the loop, because removing a unit erases it from m_units.
    std::vector<Mode113BaseUnit*> bottom;
    for (Mode113BaseUnit* unit : m_units) {
        unit->placeAt(unit->position() - Vec2{0, rest});
        if (unit->m_row == 0) {
            bottom.push_back(unit);
            lossPending = lossPending || unit->isBlock();
        }
    }
    // A unit here that is no +1 ball loses the game at once, and +1 balls after it in the list are
    // not collected.
    for (Mode113BaseUnit* unit : bottom) {
        if (unit->m_unitType != eUnitType::extraBall)
            return loseAtTheBottom();
        ++m_extraBalls;
        ++m_ballCountShown;
        Mode113MusicManager::getInstance().playColorChange();
        updateBallNumberText();
        addLabelAdd("+1", bonusColor, launchPoint() + Vec2{0, bonusLift});
        removeUnitByUnit(unit);
    }
    if (lossPending)
        loseAtTheBottom();
}

void Mode113::addNumber() {
    addScore(1);
}

void Mode113::addLabelAdd(const std::string& text, Color color, Vec2 position) {
    auto& label = add<Label>({.at = position, .z = 6}, text, fonts::body, 32);
    label.setTextColor(color);
    label.run(act::spawn(act::sequence(act::moveBy(0.5f, {0, 15}), act::removeSelf()), act::fadeOut(0.5f)));
}

// Taking units off the board

void Mode113::removeUnitByUnit(Mode113BaseUnit* unit) {
    if (!unit)
        return;
    // remove() comes last, as the other steps still need the unit. Box2D destroys no bodies during
    // its step, so this must not be called from a contact callback.
    unit->destroyBody();
    removeUnitFromVector(unit);
    unit->removeEffect();
    unit->remove();
}

void Mode113::removeUnitByBody(b2Body* body) {
    // A body already unbound from its unit gives null here, which removeUnitByUnit() ignores.
    removeUnitByUnit(Mode113Box2dHelper::unitOf(body));
}

void Mode113::removeUnitFromVector(Mode113BaseUnit* unit) {
    if (const auto found = std::ranges::find(m_units, unit); found != m_units.end())
        m_units.erase(found);
}

void Mode113::clearAllUnit() {
    for (Mode113BaseUnit* ball : m_balls) {
        ball->destroyBody();
        ball->removeEffect();
        ball->remove();
    }
    // A copy, since removeUnitByUnit() erases from m_units while the loop runs.
    for (Mode113BaseUnit* unit : std::vector(m_units))
        removeUnitByUnit(unit);
    m_balls.clear();
    m_landedBalls.clear();
    m_gatheringBalls.clear();
    // Bodies queued here may have been destroyed above, so no pointer to them may stay.
    m_bodiesToRemove.clear();
    m_units.clear();
}

} // namespace nivaro
