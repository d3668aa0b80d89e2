/*
 * Builds the resource paths of the classic game's pictures. Most names get a suffix chosen from
 * the window's current height on each call, so a path is right only for the window it was asked
 * in.
 */
#include "game/classic/ClassicPictures.h"

#include "engine/scene/Node.h"

namespace nivaro::classicPictures {

namespace {

constexpr int tallWindowHeight = 1386;

std::string sized(const std::string& stem, const char* tabletSuffix = "ipad") {
    const float height = windowSize().height;
    // Heights are compared exactly, and any other one takes the tablet suffix. At 1136,
    // "Bt_MMbigA" becomes "Duskpad2Res/style_classic_res/Bt_MMbigA_ph5.png".
    const char* suffix = height == 960 ? "ph4" : height == 1136 ? "ph5" : isTallWindow() ? "phx" : tabletSuffix;
    return common(stem + "_" + suffix + ".png");
}

} // namespace

std::string common(std::string_view file) {
    return "Duskpad2Res/style_classic_res/" + std::string(file);
}

std::string longBottom() {
    return sized("Bt_MMchangA");
}

std::string longMiddle() {
    return sized("Bt_MMchangB");
}

std::string longTop() {
    return sized("Bt_MMchangC");
}

std::string normalStrip() {
    // The strip's tablet file ends in "_pad", not "_ipad".
    return sized("Bt_MMchangD", "pad");
}

std::string big() {
    return sized("Bt_MMbigA");
}

std::string head() {
    return sized("Bt_MMDianJiA");
}

std::string fill() {
    return sized("Bt_MMDianJiB");
}

std::string wrong() {
    return sized("Bt_MMlou");
}

bool isTallWindow() {
    return windowSize().height == tallWindowHeight;
}

} // namespace nivaro::classicPictures
