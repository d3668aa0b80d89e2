#pragma once

#include "engine/draw/Blend.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Node.h"

namespace nivaro {

/// A fading ribbon along the places where this node has been, as a ball's or a blade's trail. Its points lie in the
/// parent's space, so the ribbon turns and scales with the parent, and they last `fade` seconds: a trail that stops
/// moving fades away. Each point takes the node's colour when it is laid down. The node's opacity does not apply.
///
///     auto& trail = add<MotionStreak>({.z = 8}, 0.5f, 2, 20, colors::sky, "image/trail.png");
///     trail.setPosition(ball.position());
class MotionStreak : public Node {
public:
    /// As `minSeg`: a fifth of the stroke.
    static constexpr float automaticSegment = -1;

    /// A point lies at least `minSeg` from the one before; `stroke` is the ribbon's width. It keeps at most 60 points
    /// for each second of `fade`, and two more.
    MotionStreak(float fade, float minSeg, float stroke, Color color, TexturePtr texture);
    MotionStreak(float fade, float minSeg, float stroke, Color color, std::string_view path);

    /// In fast mode a new point places only its own edge of the ribbon. Otherwise every edge is placed again across
    /// the bend of its two segments, which is smoother on curves.
    void setFastMode(bool value) { fastMode = value; }
    bool isFastMode() const { return fastMode; }
    /// Until it is set, as at first, nothing is recorded. The first move of the node sets it.
    void setStartingPositionInitialized(bool value);
    bool isStartingPositionInitialized() const { return hasStarted; }
    /// Also colours the points that it already has.
    void tintWithColor(Color color);
    /// Forgets every point.
    void reset();

    const TexturePtr& getTexture() const { return picture.texture; }
    void setTexture(TexturePtr texture) { picture = SpriteFrame(std::move(texture)); }
    Blend getBlendFunc() const { return blend; }
    void setBlendFunc(Blend value) { blend = value; }

    /// Two for each point, oldest first.
    const std::vector<Vertex>& vertices() const { return strip; }

    /// Fades the points by that time and takes the node's place as a new one. Called with 0 right after a move, it
    /// records the move at once.
    void update(float seconds) override;
    Matrix localTransform() const override { return {}; }

protected:
    /// After a frame that changed the number of points; by then they are stretched along the picture again.
    virtual void onCountChanged() {}
    void setAlpha(std::size_t point, float alpha);
    std::size_t pointCount() const { return points.size(); }

private:
    struct Point {
        Vec2 at;
        /// From 1 down to 0.
        float life = 1;
    };

    void draw(DrawList& list, const Matrix& toWorld) override;

    void fadePoints(float seconds);
    bool hasMovedOn() const;
    void appendPoint();
    void placeEdge(std::size_t point, Vec2 direction);
    void placeEveryEdge();

    SpriteFrame picture;
    Blend blend = Blend::Normal;
    float stroke;
    /// Life lost in a second.
    float fadeDelta;
    float minSegSquared;
    std::size_t maxPoints;
    std::size_t previousCount = 0;
    bool fastMode = false;
    bool hasStarted = false;
    /// Where the node stood when recording was last switched off.
    Vec2 restingPlace;
    std::vector<Point> points;
    std::vector<Vertex> strip;
};

} // namespace nivaro
