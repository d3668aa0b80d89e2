/*
 * Makes flakes fall over a screen and replaces those that are lost. SnowLayer::initData scatters a
 * first batch over the window, then starts two clocks: update() moves each flake every frame and
 * drops the finished ones, while updateCheckSnow() adds new ones above the top edge once a second.
 * Each Snow holds its own speed and its place in the sideways cycle, and the layer applies the
 * fall, the push and the shrinking to it.
 */
#include "game/festivals/SnowLayer.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "game/data/FestivalManager.h"

#include <fmt/core.h>

namespace nivaro {

namespace {

Festival festival() {
    return FestivalManager::getInstance().curFestival;
}

/// New Year in full swing doubles the flakes.
bool isNewYearOn() {
    const FestivalManager& festivals = FestivalManager::getInstance();
    return festivals.curFestival == Festival::newYear && festivals.isFestivalOn;
}

// Both ends double, so a draw of 20 to 50 becomes 40 to 100.
int drawCount(int low, int high) {
    return isNewYearOn() ? randomInt(2 * low, 2 * high) : randomInt(low, high);
}

} // namespace

void Snow::initData(int layerType) {
    // Halloween has no flake of its own and takes the snowflake.
    const std::string picture = festival() == Festival::newYear
                                    ? fmt::format("HolidayRes/NewYear/snow/suipian_0{}.png", randomInt(1, 6))
                                    : fmt::format("HolidayRes/Christmas/ui/rukou_snow_0{}.png", randomInt(1, 7));
    auto& flake =
        add<Sprite>({.scale = randomReal(0.3f, 0.5f), .rotation = static_cast<float>(randomInt(0, 360))}, picture);
    // Remainders 0 to 40 pass, so about 41 flakes in 100 spin, half of them each way.
    if (rand31() % 100 <= 40) {
        const float time = randomReal(0.5f, 1.0f);
        flake.run(act::forever(act::rotateBy(time, rand31() % 2 == 1 ? 45.0f : -45.0f)));
    }
    flake.setOpacity(randomInt(200, 255));
    speed = randomReal(1, 3);
    canScale = rand31() % 100 <= 30;
    // Relies on left and right being neighbouring numbers; a flake always starts with a sideways
    // run.
    direction = randomInt(left, right);
    if (layerType == 2)
        speed = randomReal(2, 4);
    changeTurnCount();
    type = layerType;
}

void Snow::changeTurnCount() {
    turnCount = randomInt(60, 120);
    lineCount = randomInt(5, 10);
    if (type == 2) {
        turnCount = randomInt(30, 60);
        lineCount = randomInt(5, 10);
    }
}

// Counts in frames, not seconds. A type 1 run of 60 to 120 frames at 0.5 covers 30 to 60 units.
void Snow::move(float) {
    const float step = type == 2 ? 0.7f : 0.5f;
    switch (direction) {
    case left:
    case right:
        setX(x() + (direction == left ? -step : step));
        if (--turnCount <= 0) {
            changeTurnCount();
            // The two straight states exist to remember the side just left: left, straight, right,
            // straight, then left again.
            direction = direction == left ? straightAfterLeft : straightAfterRight;
        }
        break;
    case straightAfterLeft:
    case straightAfterRight:
        if (--lineCount <= 0) {
            changeTurnCount();
            direction = direction == straightAfterLeft ? right : left;
        }
        break;
    default:
        break;
    }
}

void SnowLayer::initData(int type) {
    if (festival() == Festival::none)
        return;
    layerType = type;
    const int width = static_cast<int>(winSize.width);
    const int height = static_cast<int>(winSize.height);
    for (int count = type == 1 ? drawCount(20, 50) : drawCount(10, 30); count > 0; --count)
        addSnow({static_cast<float>(randomInt(0, width)), static_cast<float>(randomInt(0, height))});
    schedule(&SnowLayer::updateCheckSnow, 1);
    scheduleUpdate();
}

void SnowLayer::addSnow(Vec2 at) {
    Snow& snow = add<Snow>();
    snow.initData(layerType);
    snow.setPosition(at);
    snows.push_back(&snow);
}

void SnowLayer::update(float dt) {
    // The test also does the moving, which works because erase_if calls it once for each flake. A
    // removed flake must leave the list in the same step, or the next frame would use its pointer.
    std::erase_if(snows, [this, dt](Snow* snow) {
        snow->setY(snow->y() - snow->getSpeed());
        snow->move(dt);
        snow->setX(snow->x() - 4.0f * static_cast<float>(driftDirection));
        // The speed is in units a frame and grows by 0.9 a second: a flake at 2 falls at about 2.9
        // a second later.
        snow->setSpeed(snow->getSpeed() + 0.9f * dt);
        // The divisor is redrawn each frame; a flake of scale 0.5 lasts roughly 1.5 to 2.5 s. It
        // is dropped at 0.01, before the scale can turn negative.
        if (snow->getCanScale())
            snow->setScale(snow->scale() - dt / static_cast<float>(randomInt(3, 5)));
        if (snow->y() > -20 && snow->scale() > 0.01f)
            return false;
        snow->remove();
        return true;
    });
}

void SnowLayer::updateCheckSnow() {
    const int width = static_cast<int>(winSize.width);
    const int height = static_cast<int>(winSize.height);
    // New flakes start up to 150 units outside either side, so that a sideways push still brings
    // some in over the edge it blows from.
    for (int count = layerType == 1 ? drawCount(5, 12) : drawCount(3, 8); count > 0; --count)
        addSnow({static_cast<float>(randomInt(-150, width + 150)), static_cast<float>(height + randomInt(5, 50))});
}

} // namespace nivaro
