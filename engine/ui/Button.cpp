/*
 * Shows a press by swapping the picture or, without a pressed one, by swelling, and draws a title
 * that is made on first use. A change of the press only notes the frame number. Each draw works
 * out the zoom from it, so there is no animation to step or stop.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Director.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr float swellFrames = 4;
/// Points. Keeps a wide bar from swelling over its neighbours.
constexpr float maxGrowth = 16;

} // namespace

Button::Button(std::string_view picture, std::string_view pressedPicture) : ImageView(picture) {
    setPressedPicture(pressedPicture);
    setTouchEnabled(true);
}

Button::Button(std::string_view picture, Size size, Rect capInsets) : Button(picture) {
    setNineSlice(size, capInsets);
}

// Defined here because the header only declares `Label`, and `unique_ptr` needs the whole type to
// delete it.
Button::~Button() = default;

Button& Button::setTitle(std::string_view text, std::string_view font, float fontSize, Color color) {
    title().setFont(std::string(font));
    title().setFontSize(fontSize);
    title().setTextColor(color);
    setTitle(text);
    return *this;
}

void Button::setTitle(std::string_view text) {
    title().setText(std::string(text));
}

Label& Button::title() {
    if (!title_) {
        title_ = std::make_unique<Label>();
        title_->setAlignment(TextAlign::Centre, VerticalAlign::Centre);
    }
    return *title_;
}

std::string Button::shownText() const {
    // Does not go through `title()`, which would make a label just to read it.
    return title_ ? title_->text() : std::string();
}

const SpriteFrame& Button::shownFrame() const {
    return isPressed() && pressedFrame ? pressedFrame : ImageView::shownFrame();
}

void Button::onPressedChanged() {
    pressChangeFrame = director().frame();
}

// It goes by frames and not by an action, so that it also works while the director is paused.
float Button::swelling() const {
    if (!pressChangeFrame || pressedFrame)
        return 0;
    // The 1 lets the swelling show in the very frame of the change: a quarter of the way, full
    // three frames later.
    const float progress = std::min(static_cast<float>(director().frame() - *pressChangeFrame + 1) / swellFrames, 1.f);
    // A bar 400 wide grows by 16 / 400 = 0.04 and not by 0.06. The 1 keeps an empty button from
    // dividing by 0.
    const float full = std::min(pressZoom, maxGrowth / std::max({width(), height(), 1.f}));
    return full * (isPressed() ? progress : 1 - progress);
}

void Button::drawContents(DrawList& list, const Matrix& toWorld) {
    const float zoom = 1 + swelling();
    if (zoom == 1)
        return ImageView::drawContents(list, toWorld);
    // Keeps the centre in place: at zoom 1.06 a centre at 50 goes to 53, and the shift of -3 takes
    // it back.
    const Matrix swell = Matrix::translation(size().centre() * (1 - zoom)) * Matrix::scaling({zoom, zoom});
    ImageView::drawContents(list, toWorld * swell);
}

void Button::draw(DrawList& list, const Matrix& toWorld) {
    ImageView::draw(list, toWorld);
    if (!title_)
        return;
    // The title is drawn by hand and not as a child, so the button's opacity is multiplied in
    // here. It is put back afterwards, or the title would fade further with each draw.
    const int ownOpacity = title_->opacity();
    title_->setOpacity(ownOpacity * shownColor().a / 255);
    title_->drawTree(list, toWorld * Matrix::translation(size().centre()));
    title_->setOpacity(ownOpacity);
}

} // namespace nivaro
