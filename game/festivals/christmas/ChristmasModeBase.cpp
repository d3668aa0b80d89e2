/*
 * Carries the Christmas games back to their menu and supplies their questions, score label and
 * picture names. The answers to both questions call back into the game itself, so a question must
 * not outlive the game that asked it.
 */
#include "game/festivals/christmas/ChristmasModeBase.h"

#include "engine/core/Random.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"

#include <fmt/core.h>

namespace nivaro {

namespace {

constexpr int topLabelZ = 7;
constexpr int topLabelTag = 10;

} // namespace

void ChristmasModeBase::backToModeSelect() {
    ModeBaseData::GetInstance().removeRes();
    musicManager->playMusicRandom();
    goTo(Screen::christmasMenu, Slide::fromLeft);
}

void ChristmasModeBase::resetGame() {
    if (resetCallback)
        resetCallback();
}

BackButton::Ask ChristmasModeBase::backQuestion() {
    return {.onYes = [this] { backToModeSelect(); }};
}

BackButton::Ask ChristmasModeBase::resetQuestion() {
    return {.tip = localized("Do you want to RESET?", "是否重新开始?"), .onYes = [this] { resetGame(); }};
}

// The position is worked out from the window, so a given parent should share the window's origin.
// topLabel follows the latest call; the node tree owns the label.
void ChristmasModeBase::addTopButton(Node* parent) {
    Node& holder = parent ? *parent : *this;
    auto& label = holder.add<Label>({.at = {winSize.width * 0.5f, winSize.height - 115},
                                     .z = topLabelZ,
                                     .tag = parent ? std::optional<int>(topLabelTag) : std::nullopt,
                                     .color = Color{154, 90, 226},
                                     .visible = false},
                                    "0", "Arial-BoldMT", 60);
    topLabel = &label;
}

std::string ChristmasModeBase::createTitle() {
    return forWindow("HolidayRes/Christmas/classic/christmas_classic_common_", randomInt(1, 3), windowSize().height);
}

// Number 2 gives "ip4_02.png" after the stem at 960, "ipad_02.png" at 1024 and plain "02.png" at
// other heights. The match is exact, so 961 gets the plain name.
std::string ChristmasModeBase::forWindow(std::string_view stem, int number, float height) {
    const char* variant = height == 960 ? "ip4_" : height == 1024 ? "ipad_" : "";
    return fmt::format("{}{}0{}.png", stem, variant, number);
}

} // namespace nivaro
