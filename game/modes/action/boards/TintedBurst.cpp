#include "game/modes/action/boards/TintedBurst.h"

namespace nivaro {

TintedBurst::TintedBurst() : AnimatedLayout("action/boom/boom.csb") {
    setVisible(false);
    setOnComplete([this] { setVisible(false); });
}

void TintedBurst::burstAt(Vec2 at, Color color) {
    setPosition(at);
    setVisible(true);
    // Playing puts every part back in its rest pose, colour included.
    play(0, Looping::Once);
    if (Node* tinted = child(tintedTag))
        tinted->setColor(color);
}

} // namespace nivaro
