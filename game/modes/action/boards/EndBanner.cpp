/*
 * Ends a game with blinking words on a banner, then removes the banner and calls the ending it was
 * given. `show` makes a strip of its own and passes it to `writeOn`, which also serves a banner
 * that already exists.
 */
#include "game/modes/action/boards/EndBanner.h"

#include "engine/action/Actions.h"
#include "engine/ui/Layout.h"
#include "game/shell/Fonts.h"

namespace nivaro {

namespace endWords {
const EndWords noMovesLeft{"NO MOVES LEFT!", "GAME OVER!", fonts::rounded};
const EndWords outOfMoves{"OUT OF MOVES!", "步数用尽!", fonts::bold};
} // namespace endWords

namespace endBanner {

// The strip returned lives just until the words have blinked, so the reference mustn't be kept
// beyond that.
Layout& show(Node& mode, const EndWords& words, std::function<void()> then, const Look& look) {
    const Size window = windowSize();
    // The strip's fill is see-through, its words are not.
    auto& strip = mode.add<Layout>({.at = window.at({0.5f, look.height}), .anchor = anchor::centre, .z = look.z},
                                   Size{window.width, look.stripHeight}, colors::black.withAlpha(stripOpacity));
    writeOn(strip, words, std::move(then), look);
    return strip;
}

Label& writeOn(Node& banner, const EndWords& words, std::function<void()> then, const Look& look) {
    // Takes away the old text under this tag, so the words don't lie on top of it.
    banner.removeChild(textTag);
    auto& label = banner.add<Label>({.at = banner.size().at({0.5f, 0.5f}), .z = look.z, .tag = textTag},
                                    localized(words.english, words.chinese), words.font, look.textSize);
    label.setTextColor(colors::red);
    label.run(act::blink(look.seconds, blinks));
    // The banner keeps the time itself, with the same seconds as the label's blinking, so both end
    // together.
    banner.run(act::sequence(act::delay(look.seconds), act::call([then = std::move(then)](Node& self) {
                                 // Removing the banner stops this very call, so the ending is taken out first.
                                 const auto ending = then;
                                 self.remove();
                                 // An empty ending is allowed: the banner just goes.
                                 if (ending)
                                     ending();
                             })));
    return label;
}

} // namespace endBanner
} // namespace nivaro
