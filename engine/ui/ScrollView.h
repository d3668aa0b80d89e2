#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollMotion.h"

namespace nivaro {

enum class ScrollDirection { Vertical, Horizontal };

/// A clipped window on larger content, which a drag scrolls with inertia. It is touchable from the start. A drag that
/// begins on a widget inside it scrolls it too and cancels that widget's tap.
class ScrollView : public Layout {
public:
    explicit ScrollView(Size size = {}, ScrollDirection direction = ScrollDirection::Vertical);

    /// The node that scrolls; add to it. Move it with `setContentOffset`, never by itself.
    Node& content() const { return *content_; }
    /// Never less than the view's size. The content's top left corner stays where it is.
    void setContentSize(Size size);
    void setSize(Size size) override;

    /// Where the content's lower left corner is in the view: x is 0 at the left end, y is 0 at the bottom end, and both
    /// are negative elsewhere.
    Vec2 contentOffset() const { return content_->position(); }
    /// Kept within the content. With `seconds` it glides there, until a finger stops it.
    void setContentOffset(Vec2 offset, float seconds = 0);
    /// The start is the top or the left end.
    void scrollToStart(float seconds = 0);
    void scrollToEnd(float seconds = 0);
    /// Whether it is being dragged or is moving by itself.
    bool isScrolling() const { return dragging || motion.isMoving(); }

    /// Whether the content can be pulled beyond its ends and springs back. Off at first.
    void setBounce(bool value) { motion.setBounce(value); }
    /// A bar that shows while it scrolls, `margin` from the edge; a width of 0 is no bar. Only lists start with one.
    void setScrollBar(float width, float margin = 5);

protected:
    void onEnter() override;
    void drawContents(DrawList& list, const Matrix& toWorld) override;
    bool followsFingers() const override { return true; }
    void onFinger(TouchPhase phase, const Touch& touch) override;

    /// Once a frame, after the content has moved.
    virtual void onFrame() {}
    virtual void onScrolled() {}
    /// The finger has let go, `distance` along the axis from where it landed and at `speed` points a second. The
    /// content coasts unless this sends it somewhere.
    virtual void onReleased(float /*distance*/, float /*speed*/) {}

    bool isVertical() const { return direction == ScrollDirection::Vertical; }
    /// The part of a point or a size that lies along the axis.
    float along(Vec2 point) const { return isVertical() ? point.y : point.x; }
    float along(Size size) const { return isVertical() ? size.height : size.width; }
    bool isHeld() const { return finger.has_value(); }
    /// Whether the finger that holds it, or last held it, went far enough to scroll.
    bool wasDragged() const { return dragged; }
    /// Stops following the finger that holds it.
    void letGo();
    /// Leaves undrawn the content's children that lie well outside the view. They need sizes for that.
    void skipUnseenChildren();

private:
    class Content;

    void step();
    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void placeContent();
    void drawScrollBar(DrawList& list, const Matrix& toWorld);

    ScrollDirection direction;
    ScrollMotion motion;
    Node* content_;
    Size wantedContentSize;
    std::optional<int> finger;
    bool dragging = false;
    bool dragged = false;
    /// The finger stopped a fast scroll, which is no tap on whatever passed under it.
    bool caught = false;
    float barWidth = 0;
    float barMargin = 5;
    /// Seconds until the bar has faded.
    float barTime = 0;
};

} // namespace nivaro
