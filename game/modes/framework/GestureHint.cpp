/*
 * Shows one frame from a sheet of finger gestures and fades it out on request.
 */
#include "game/modes/framework/GestureHint.h"

#include "engine/action/Actions.h"
#include "engine/draw/FrameCache.h"

namespace nivaro {

GestureHint::GestureHint(std::string_view frame) {
    // The sheet has to be loaded before a frame of it is looked up by name.
    frameCache().addSheet("image/spriteFrame/helpFingers.plist");
    setPicture(frame);
}

void GestureHint::dismiss() {
    run(act::fadeOut(0.5f));
}

} // namespace nivaro
