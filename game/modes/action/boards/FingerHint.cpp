#include "game/modes/action/boards/FingerHint.h"

#include "engine/action/Actions.h"
#include "engine/io/Language.h"

namespace nivaro {
namespace {

constexpr const char* fingerFrame = "helpFinger_basicWhite.png";
constexpr int firstLineTag = 101;
constexpr float fadeSeconds = 0.5f;

} // namespace

GestureHint& addFingerHint(Node& parent, const Place& place, std::initializer_list<HintLine> lines, const char* font) {
    auto& finger = parent.add<GestureHint>(place, fingerFrame);
    finger.setColor(colors::red);
    int tag = firstLineTag;
    for (const HintLine& line : lines) {
        const SizedText& words = isChinese() ? line.chinese : line.english;
        finger.add<Label>({.at = finger.size().centre() + line.offset, .tag = tag++}, words.text, font, words.size);
    }
    return finger;
}

void fadeFingerHint(GestureHint& hint) {
    hint.dismiss();
    for (Node* line : hint.children())
        if (line->tag() >= firstLineTag)
            line->run(act::fadeOut(fadeSeconds));
}

} // namespace nivaro
