/*
 * Adds lines of text in the games' common styles and returns each label, so that the caller can
 * adjust it further. The invitation is built from a title line, so a change to `addTitleText`
 * reaches it too.
 */
#include "game/modes/framework/GameText.h"

#include "engine/action/Actions.h"
#include "game/shell/Fonts.h"

namespace nivaro {

Label& addScoreText(Node& parent, const Place& place, std::string text, float size) {
    auto& label = parent.add<Label>(place, std::move(text), scoreFont, size);
    label.setTextColor({35, 27, 51});
    label.setShadow({40, 40, 40, 100}, {1, -2});
    // Dark tiles pass behind it.
    label.setOutline(colors::white.withAlpha(200), 2);
    return label;
}

Label& addTitleText(Node& parent, const Place& place, SizedText english, SizedText chinese) {
    const SizedText& line = isChinese() ? chinese : english;
    auto& label = parent.add<Label>(place, line.text, fonts::title(), line.size);
    // The given size is an upper limit: a line wider than the window less 16 points is made
    // smaller.
    label.shrinkToWidth(windowSize().width - 16);
    return label;
}

Label& addInvitation(Node& parent, const Place& place, SizedText english, SizedText chinese) {
    Label& label = addTitleText(parent, place, english, chinese);
    label.setFont(fonts::body);
    // The tile under it may be nearly white.
    label.setOutline({35, 27, 51, 200}, 2);
    // The way back undoes the growth to 1.08, so the repeats do not add up.
    label.run(act::forever(act::thereAndBack(act::scaleBy(0.6f, 1.08f))));
    return label;
}

} // namespace nivaro
