/*
 * Builds the background and the two corner buttons that the photo editor and the naming screen
 * share. The buttons are returned without a handler, so the caller has to attach its own.
 */
#include "game/themes/photo/EditorChrome.h"

#include "engine/draw/Sprite.h"
#include "game/shell/Fonts.h"
#include "game/shell/MenuBackground.h"

namespace nivaro {
namespace {

constexpr float depth = 50;
constexpr int buttonZ = 10;

} // namespace

void addEditorBackground(Node& screen) {
    addMenuBackground(screen).setScaleY(1);
}

Button& addEditorBackButton(Node& screen, int opacity) {
    return screen.add<Button>({.at = {40, screen.height() - depth}, .z = buttonZ, .opacity = opacity},
                              "image/universal/backButton4.png");
}

// The inset runs to the button's middle: a width of 120 with an inset of 80 leaves 20 points free
// at the right edge.
Button& addEditorStepButton(Node& screen, const char* caption, float width, float inset, Color color) {
    return screen
        .add<Button>({.at = {screen.width() - inset, screen.height() - depth}, .z = buttonZ, .color = color},
                     roundedBoxPicture, Size{width, 60}, roundedBoxInsets)
        .setTitle(caption, fonts::bold, 32);
}

} // namespace nivaro
