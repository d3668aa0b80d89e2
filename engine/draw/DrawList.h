#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Blend.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Texture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace nivaro {

struct Shader;

struct Vertex {
    Vec2 at;
    /// Fractions of the frame, from its top left corner.
    Vec2 uv;
    Color color;
};

struct Paint {
    Blend blend = Blend::Normal;
    const Shader* shader = nullptr;
    /// Whether the edges of a turned rectangle are smoothed. A picture with a clear margin can do without.
    bool smoothEdges = true;
};

/// Everything that one frame shows, back to front, as nodes add it in `draw`. It needs no GL. Places are in the
/// node's own space. The shaders that it is given must live until it has been rendered.
class DrawList {
public:
    /// `shown` is the part of the world that will be seen; what lies outside it is left out.
    explicit DrawList(const Rect& shown = {}, float pixelsPerPoint = 1);
    /// Empties it for the next frame and keeps its memory.
    void reset(const Rect& shown, float pixelsPerPoint);

    void fill(const Matrix& toWorld, const Rect& rect, Color color, const Paint& paint = {});
    /// A negative width or height mirrors the picture.
    void picture(const Matrix& toWorld, const Rect& rect, const SpriteFrame& frame, Color tint = colors::white,
                 const Paint& paint = {});
    /// Stretches only `centre`, a rectangle from the frame's top left corner; an empty one is the middle third.
    void nineSlice(const Matrix& toWorld, const Rect& rect, const SpriteFrame& frame, Rect centre,
                   Color tint = colors::white);
    /// A polygon of either winding, convex or not, with smooth edges.
    void polygon(const Matrix& toWorld, std::span<const Vec2> corners, Color color, const Paint& paint = {});
    /// Three vertices for each triangle. With an empty frame they show their colours alone.
    void triangles(const Matrix& toWorld, std::span<const Vertex> vertices, const SpriteFrame& frame = {},
                   const Paint& paint = {});
    void triangleStrip(const Matrix& toWorld, std::span<const Vertex> vertices, const SpriteFrame& frame = {},
                       const Paint& paint = {});

    /// Until `popClip`, only what lies inside the rectangle is drawn. Clips nest, and may be turned.
    void pushClip(const Matrix& toWorld, const Rect& rect);
    /// Until `popClip`, only what `drawMask` covers is drawn, or with `inverted` only the rest. The mask's pixels count
    /// where their alpha, from 0 to 1, is above the threshold; at 1 its whole shapes count.
    void pushMask(const std::function<void()>& drawMask, bool inverted = false, float alphaThreshold = 1);
    void popClip();
    /// Whether what is drawn now makes up a mask, in which every shape counts, even a clear one.
    bool isMasking() const { return masksOpen > 0; }

    /// What follows is seen through this camera; without one, through the window's flat camera again.
    void setCamera(const std::optional<Camera>& camera);
    /// Runs at this place in the order, with the GL context current. It may change any state but the target.
    void custom(std::function<void(const Matrix& worldToClip)> command);

    const Rect& shown() const { return shown_; }
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    /// Whether anything in this box of the world could be seen.
    bool canSee(const Rect& worldBox) const;

    // What the renderer reads

    struct Point {
        float x, y, z;
        /// Fractions of the texture.
        Vec2 uv;
        /// Premultiplied.
        Color color;
    };
    struct Shape {
        TexturePtr texture;
        const Shader* shader = nullptr;
        Blend blend = Blend::Normal;
        /// Its triangles are these of `points()`.
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        /// Around all of it that can be seen.
        Rect box;
        /// Present when it reaches out of its clip rectangle.
        std::optional<Rect> clip;
        /// How large a whole picture is drawn, in pixels for each of its points.
        float magnification = 1;
        bool opaqueColors = false;
        bool fillsBox = false;
    };
    /// A change of state, which comes before the shape at `position`.
    struct Command {
        enum class Kind { BeginMask, EndMask, PopMask, SetCamera, Custom };

        Kind kind;
        std::size_t position = 0;
        bool inverted = false;
        float alphaThreshold = 1;
        std::optional<Camera> camera;
        std::function<void(const Matrix&)> run;
    };
    const std::vector<Point>& points() const { return points_; }
    const std::vector<Shape>& shapes() const { return shapes_; }
    const std::vector<Command>& commands() const { return commands_; }

private:
    struct Clip {
        Rect box;
        bool isMask = false;
    };

    void quad(const Matrix& toWorld, const Rect& rect, const SpriteFrame& frame, Color color, const Paint& paint);
    static Point pointAt(const Matrix& toWorld, const Vertex& vertex, const SpriteFrame& frame, Blend blend);
    void addFan(std::span<const Point> outline);
    void addFringe(std::span<const Point> outline);
    Shape* finishShape(std::size_t first, const TexturePtr& texture, const Paint& paint);
    void addCommand(Command command);
    const Rect& visibleBox() const { return clips.empty() ? shown_ : clips.back().box; }

    Rect shown_;
    float pixelsPerPoint_;
    std::vector<Point> points_;
    std::vector<Shape> shapes_;
    std::vector<Command> commands_;
    std::vector<Clip> clips;
    int masksOpen = 0;
    bool flatCamera = true;
};

} // namespace nivaro
