/*
 * Shows a thank-you panel before a mode starts, once for each key, and holds the start back until
 * the panel has left. `showOnce` either starts at once or hands `start` to a panel, which goes
 * through `ThanksIN`, `ThanksOUT` and `RealStart`, each scheduling the next. The panel comes from
 * the top, or turned over from the bottom, and `drop` lowers its place of rest so that it stays
 * clear of the help panel.
 */
#include "game/modes/framework/ThanksPanel.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <fmt/core.h>

namespace nivaro {
namespace {

constexpr float panelHeight = 200;
constexpr float restSeconds = 2.5f;
/// How far it swings back on coming to rest, and again before it leaves.
constexpr float recoil = 30;

} // namespace

void ThanksPanel::showOnce(Node& mode, const Thanks& thanks, std::function<void()> start) {
    // A key that was never stored reads as true, which means that the thanks are still to be
    // shown.
    if (thanks.key.empty() || !settings().getBool(thanks.key, true))
        return start();
    // Stored before the panel appears, so leaving the mode halfway does not bring it back.
    settings().setBool(thanks.key, false);
    const Node* help = mode.child(HelpPanel::nodeName);
    const float ceiling = help && help->isVisible() && !thanks.fromBelow ? help->y() : windowSize().height;
    mode.add<ThanksPanel>({.z = 1000}, thanks, ceiling, std::move(start));
}

// `drop` is how far the panel's top would stand above the ceiling at rest, or 0 if it fits. In a
// window 960 high with a ceiling of 600 it is 480 + 30 + 200 - 600 = 110. The panel then moves
// from 960 down to 370 and swings back to 400, so its top is exactly at 600.
ThanksPanel::ThanksPanel(const Thanks& thanks, float ceiling, std::function<void()> start)
    : ColorLayer({57, 96, 170}, {windowSize().width, panelHeight}), start(std::move(start)),
      leaveSeconds(thanks.leaveSeconds), fromBelow(thanks.fromBelow),
      drop(std::max(windowSize().height / 2 + recoil + panelHeight - ceiling, 0.0f)) {
    setY(fromBelow ? -panelHeight : windowSize().height);
    setRotation(fromBelow ? 180 : 0);
    addText(thanks);
    if (thanks.delay > 0)
        scheduleOnce(&ThanksPanel::ThanksIN, thanks.delay);
    else
        ThanksIN();
}

void ThanksPanel::addText(const Thanks& thanks) {
    const auto addLine = [&](const Place& place, const std::string& english, const std::string& chinese) {
        add<Label>(place, localized(english, chinese), thanks.font ? thanks.font : fonts::title(),
                   isChinese() ? thanks.chineseSize : thanks.englishSize)
            .shrinkToWidth(width() - 24);
    };
    const std::string opening = "Thank a player for";
    const std::string idea = fmt::format("this {} idea!", thanks.praise);
    const std::string chineseOpening = thanks.isBrief ? "感谢 一位玩家 " : "感谢 一位玩家 为本模式";
    // The mode's own wording comes first. Otherwise a panel with a picture, or a brief one, gets
    // one stock ending and the rest get the other.
    const std::string chineseIdea = thanks.chineseIdea                 ? thanks.chineseIdea
                                    : thanks.picture || thanks.isBrief ? "提供精彩创意!"
                                                                       : "提供创意来源!";
    if (!thanks.picture)
        return addLine({.at = size().centre(), .z = 1}, opening + " " + idea, chineseOpening + chineseIdea);

    // With a picture the sentence is split into two lines, which start 90 to the right of the
    // picture's middle. Without one it fills a single centred line.
    const float textX = add<Sprite>({.at = size().centre() - Vec2{220, 0}, .z = 1}, thanks.picture).x() + 90;
    addLine({.at = {textX, 0.65f * panelHeight}, .anchor = anchor::left, .z = 1}, opening, chineseOpening);
    addLine({.at = {textX, 0.35f * panelHeight}, .anchor = anchor::left, .z = 1}, idea, chineseIdea);
}

void ThanksPanel::ThanksIN() {
    const float way = (fromBelow ? 0.45f : -0.5f) * windowSize().height - drop;
    run(act::sequence(act::moveBy(0.2f, {0, way}), act::moveBy(0.15f, {0, fromBelow ? -recoil : recoil})));
    MusicManager::getInstance().startInSound();
    // The time counts from the start of the entry, which itself takes 0.35 seconds, so the panel
    // rests for about 2.15.
    scheduleOnce(&ThanksPanel::ThanksOUT, restSeconds);
}

void ThanksPanel::ThanksOUT() {
    // `drop` is added back here, so that a lowered panel rises by as much more as it came down.
    const float way = (fromBelow ? -0.45f : 0.4f) * windowSize().height + drop;
    run(act::sequence(act::moveBy(0.2f, {0, fromBelow ? recoil : -recoil}), act::moveBy(0.3f, {0, way})));
    MusicManager::getInstance().startOutSound();
    // The way out takes 0.5 seconds, and a shorter `leaveSeconds` cuts it off, since the panel is
    // removed when the mode starts.
    scheduleOnce(&ThanksPanel::RealStart, leaveSeconds);
}

void ThanksPanel::RealStart() {
    remove();
    start();
}

} // namespace nivaro
