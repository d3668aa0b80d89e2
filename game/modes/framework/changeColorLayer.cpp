/*
 * Keeps a coloured background and an optional gradient at its foot, both coloured from one table
 * of schemes. The first changColor sets the colours directly; later calls draw a different scheme
 * and tint towards it. Each call also sets the blend back to its first step, after which
 * getChangeRolrColor moves one step per call, so the game decides how fast the colours of its
 * pieces advance.
 */
#include "game/modes/framework/changeColorLayer.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "game/modes/framework/GradientFoot.h"

#include <algorithm>
#include <array>

namespace nivaro {
namespace {

/// The backdrop's fade: wider than any window, and up to two thirds of a phone's height.
constexpr Size footSize{960, 760};

constexpr std::array<changeColorLayer::Scheme, changeColorLayer::schemeCount> schemes{{
    {{168, 219, 168}, {243, 255, 186}, {59, 134, 134}},
    {{51, 102, 102}, {255, 255, 0}, {102, 140, 77}},
    {{23, 1, 50}, {92, 0, 125}, {188, 225, 171}},
    {{242, 124, 124}, {205, 72, 220}, {222, 82, 140}},
    {{252, 88, 12}, {255, 103, 14}, {253, 202, 73}},
    {{248, 238, 171}, {169, 255, 255}, {59, 134, 134}},
    {{255, 208, 179}, {100, 76, 74}, {218, 75, 119}},
    {{0, 62, 79}, {240, 45, 86}, {204, 38, 73}},
    {{77, 74, 75}, {255, 240, 246}, {41, 33, 36}},
    {{190, 210, 217}, {137, 170, 182}, {247, 249, 254}},
    {{0, 180, 252}, {27, 255, 255}, {0, 91, 197}},
    {{0, 91, 197}, {1, 45, 140}, {0, 180, 252}},
    {{169, 90, 82}, {199, 106, 96}, {255, 164, 70}},
    {{14, 158, 185}, {255, 96, 165}, {155, 203, 213}},
    {{26, 23, 23}, {255, 0, 0}, {58, 56, 56}},
    {{78, 205, 196}, {100, 115, 132}, {199, 244, 100}},
    {{59, 134, 134}, {69, 158, 158}, {168, 219, 168}},
    {{112, 112, 112}, {221, 229, 255}, {234, 234, 234}},
}};

// One draw is enough, because results from the excluded index upwards move on by one. With 5
// excluded, a 4 stays 4 and a 5 becomes 6.
int anyIndexBut(int excluded) {
    const int drawn = randomInt(0, changeColorLayer::schemeCount - 2);
    return drawn < excluded ? drawn : drawn + 1;
}

void fadeToColor(Node& node, float seconds, Color color) {
    // The next change may come before the last tint has ended, and two tints at once would both
    // write the colour.
    node.stopAllActions();
    node.run(act::tintTo(seconds, color));
}

/// The steps are whole numbers, so a long blend stops short of its end until the last step.
int channelAt(int start, int end, int step, int lastStep) {
    // From 100 to 255 with last step 9, the whole step is 155 / 9 = 17: step 8 gives 236, and step
    // 9 jumps to 255. The test also keeps a last step of 0 out of the division.
    return step == lastStep ? end : start + step * ((end - start) / lastStep);
}

} // namespace

changeColorLayer::changeColorLayer(Style style)
    : background(&add<Layer>()), fill(&background->add<ColorLayer>({}, colors::white)) {
    // The tints run on the parent, and without the cascade they would not reach the fill that
    // shows the colour.
    background->setCascadeColor(true);
    if (style != Style::withBackdrop)
        return;
    backdrop = &add<GradientFoot>({.at = {width() / 2, 0}, .anchor = anchor::bottom}, footSize, *fill);
}

const changeColorLayer::Scheme& changeColorLayer::scheme(int index) {
    // An index out of range gets the nearest scheme, so `none` reads scheme 0.
    return schemes[std::clamp(index, 0, schemeCount - 1)];
}

void changeColorLayer::changColor() {
    blendStep = 0;
    if (currentIndex == none)
        return chooseFirstColor();
    previousIndex = currentIndex;
    currentIndex = anyIndexBut(currentIndex);
    if (backdrop)
        fadeToColor(*backdrop, tintDuration, scheme(currentIndex).backdrop);
    fadeToColor(*background, tintDuration, scheme(currentIndex).background);
}

void changeColorLayer::chooseFirstColor() {
    currentIndex = randomInt(0, schemeCount - 1);
    blendTarget = anyIndexBut(currentIndex);
    // The colour goes to the fill and not to its parent, whose own colour stays free for the later
    // tints.
    fill->setColor(scheme(currentIndex).background);
    if (backdrop)
        backdrop->setColor(scheme(currentIndex).backdrop);
}

Color changeColorLayer::getChangeRolrColor() {
    const Color start = scheme(previousIndex == 0 ? 0 : currentIndex).role;
    const Color end = scheme(previousIndex == 0 ? currentIndex : blendTarget).role;
    const int last = std::max(blendSteps - 1, 0);
    // Once the blend is through, the step stays at the last one, however often the game asks.
    const int step = std::min(blendStep, last);
    blendStep = step + 1;
    if (step == 0)
        return start;
    return {channelAt(start.r, end.r, step, last), channelAt(start.g, end.g, step, last),
            channelAt(start.b, end.b, step, last)};
}

} // namespace nivaro
