#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Node.h"

namespace nivaro {

/// A fading ribbon along the places where this node has been. The ribbon lies in the parent's space and begins once the
/// node has left the origin. It ignores the node's opacity.
class MotionStreak_N final : public Node {
public:
    /// As `minSeg`: a fifth of the stroke.
    static constexpr float automaticSegment = -1;

    /// A point lasts `fade` seconds and lies at least `minSeg` from the one before; `stroke` is the ribbon's width.
    MotionStreak_N(float fade, float minSeg, float stroke, Color color, TexturePtr texture);
    MotionStreak_N(float fade, float minSeg, float stroke, Color color, std::string_view path);

    /// Also colours the points that it already has.
    void tintWithColor(Color color);
    void reset();

    const TexturePtr& getTexture() const { return picture.texture; }
    void setTexture(TexturePtr texture) { picture = SpriteFrame(std::move(texture)); }
    Blend getBlendFunc() const { return blend; }
    void setBlendFunc(Blend value) { blend = value; }

    /// Two for each point, oldest first.
    const std::vector<Vertex>& vertices() const { return strip; }

    Matrix localTransform() const override { return {}; }

private:
    struct Point {
        Vec2 at;
        /// From 1 down to 0.
        float life = 1;
    };

    void update(float seconds) override;
    void draw(DrawList& list, const Matrix& toWorld) override;

    void fadePoints(float seconds);
    bool hasMovedOn() const;
    void appendPoint();
    void spread(std::size_t point, Vec2 direction);
    void setAlpha(std::size_t point, float alpha);
    void rewriteRamp();

    SpriteFrame picture;
    Blend blend = Blend::Normal;
    float stroke;
    /// Life lost in a second.
    float fadeDelta;
    float minSegSquared;
    std::size_t maxPoints;
    std::size_t previousCount = 0;
    bool hasStarted = false;
    std::vector<Point> points;
    std::vector<Vertex> strip;
};

} // namespace nivaro
