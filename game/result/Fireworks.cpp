/*
 * Loads three firework animations and has the screen set off five to ten of them, each after its
 * own random delay. The screen runs the delayed calls, and each one adds an Armature that removes
 * itself once it has played.
 */
#include "game/result/Fireworks.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/core/Random.h"
#include "game/audio/MusicManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace nivaro {
namespace {

constexpr std::array<const char*, 3> kinds{"xuejian4_yanhua", "xuejian4_yanhua2", "xuejian4_yanhua3"};
constexpr std::array<Color, 6> palette{
    {{63, 226, 109}, {205, 85, 227}, {254, 34, 34}, {255, 118, 36}, {206, 255, 36}, {36, 206, 255}}};

void letOff(Node& screen, int z) {
    const Size window = windowSize();
    const char* kind = randomItem(kinds);
    // Keeps 20 points clear of both sides. In a window 960 high the height runs from 0 to 880, 400
    // above the middle.
    const Vec2 at{randomInt(20, static_cast<int>(window.width) - 20),
                  randomInt(0, static_cast<int>(window.height / 2) + 400)};
    auto& firework = screen.add<Armature>({.at = at, .z = z, .color = palette[rand31() % palette.size()]}, kind);
    firework.play(0);
    firework.removeOnComplete();
    MusicManager::getInstance().playEffect(fmt::format("HolidayRes/music/Firework0{}.mp3", randomInt(1, 3)));
}

} // namespace

float fireworkAct(Node& screen, int z) {
    for (const char* kind : kinds)
        armatureCache().add(fmt::format("HolidayRes/NewYear/startMain/{0}/{0}.ExportJson", kind));
    float last = 0;
    for (int count = randomInt(5, 10); count > 0; --count) {
        const float delay = randomReal(0.1f, 1);
        // The delays are not sorted, so the latest is tracked: 0.4, 0.9 and 0.2 return 0.9.
        last = std::max(last, delay);
        screen.run(act::after(delay, act::call([z](Node& node) { letOff(node, z); })));
    }
    return last;
}

} // namespace nivaro
