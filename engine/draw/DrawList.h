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

struct Box3;
struct Mesh;
struct Shader;

struct Vertex {
    Vec2 at;
    /// Fractions of the frame, from its top left corner.
    Vec2 uv;
    Color color;
    /// Before or behind the node's plane, under a camera of its own.
    float z = 0;
};

struct Paint {
    Blend blend = Blend::Normal;
    const Shader* shader = nullptr;
    /// Whether the edges of a turned rectangle are smoothed. A picture with a clear margin can do without.
    bool smoothEdges = true;
    /// Whether triangles leave no gap in the rectangle around them, as a backdrop drawn in pieces does: opaque, they
    /// then hide what is behind them, and nothing needs to clear the window first.
    bool fillsBox = false;
};

/// A light as the painter needs it, in world space.
struct LightSource {
    enum class Kind { Ambient, Directional, Point };

    Kind kind = Kind::Ambient;
    /// From 0 to 1, multiplied by the intensity.
    Vec3 color;
    /// Where a directional light shines, of length 1.
    Vec3 direction;
    /// Where a point light stands, and how far it reaches.
    Vec3 position;
    float range = 0;
    unsigned flag = 1;

    bool operator==(const LightSource&) const = default;
};

struct SolidPaint {
    /// Given `model`, `view`, `projection` and `camera` besides the usual uniforms; it stays whatever the lights. It
    /// places each corner at `camera * model * position`, as the usual one does, since the depth buffer is cleared only
    /// where the models may have written it.
    const Shader* shader = nullptr;
    /// The lights whose flag it has shine on it; without any it shows its tint and picture unshaded.
    unsigned lightMask = ~0u;
    /// Drawn behind everything that follows, wherever the camera stands; for a sky.
    bool far = false;
    /// With the others so marked under its camera, and what they are drawn with, it leaves no pixel of the view as it
    /// was: a sky around the eye, for one. Nothing then needs to clear the window first, if they are opaque.
    bool fillsView = false;
    /// Tested against and written to the depth buffer. Where no model under a camera uses it, the buffer is neither
    /// cleared nor touched, which software GL pays for in memory: for a scene that draws its models back to front.
    bool depth = true;
    /// Far, and drawn before the models of its camera without a depth test, rather than after the opaque ones so that
    /// the test leaves out what they hide: for a sky that they hide little of, since the test costs more than that.
    bool first = false;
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
    /// The same with a colour at each corner, which runs evenly between them: a plain face with a linear gradient.
    void polygon(const Matrix& toWorld, std::span<const Vertex> corners, const Paint& paint = {});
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

    /// What follows is seen through this camera; without one, through the window's flat camera again. A node is drawn
    /// when its camera mask has the flag; the window's camera has flag 1. A camera of its own starts with an empty
    /// depth buffer and draws over what is there.
    void setCamera(const std::optional<Camera>& camera, unsigned flag = 1);
    /// Runs at this place in the order, with the GL context current. It may change any state but the target.
    void custom(std::function<void(const Matrix& worldToClip)> command);

    // The third dimension

    /// A model. The mesh is kept until it has been rendered. A see-through one leaves the depth buffer alone.
    void solid(const Matrix& toWorld, std::shared_ptr<const Mesh> mesh, const TexturePtr& texture, Color tint,
               const SolidPaint& paint = {});
    /// Straight lines a pixel wide, from each even end to the next, in the node's space.
    void lines(const Matrix& toWorld, std::vector<Vec3> ends, Color color);
    unsigned cameraFlag() const { return cameraFlag_; }
    /// Where the present camera stands in the world; the window's camera looks from in front of the middle.
    Vec3 cameraEye() const;
    /// The lights that the present camera shows.
    void setLights(std::vector<LightSource> lights) { lights_ = std::move(lights); }
    const std::vector<LightSource>& lights() const { return lights_; }

    const Rect& shown() const { return shown_; }
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    /// Whether anything in this box of the world could be seen.
    bool canSee(const Rect& worldBox) const;
    /// Whether a model of these bounds, placed by `toWorld`, could be seen through a camera of the game's; through
    /// the window's camera it always could.
    bool canSee(const Box3& bounds, const Matrix& toWorld) const;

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
        /// It has no points: a model, drawn by the command before it.
        bool solid = false;
    };
    struct Solid {
        /// Without one, it is lines between these ends.
        std::shared_ptr<const Mesh> mesh;
        std::vector<Vec3> lineEnds;
        Matrix toWorld;
        /// Premultiplied.
        Color tint;
        std::vector<LightSource> lights;
        bool writesDepth = true;
        bool far = false;
        bool fillsView = false;
        bool first = false;
        /// Models drawn alike one after another are drawn at once: their corners are then in the world, and
        /// `toWorld` is the identity.
        bool inWorld = false;
    };
    /// A change of state, which comes before the shape at `position`.
    struct Command {
        enum class Kind { BeginMask, EndMask, PopMask, SetCamera, Custom, Solid };

        Kind kind;
        std::size_t position = 0;
        bool inverted = false;
        float alphaThreshold = 1;
        std::optional<Camera> camera;
        std::function<void(const Matrix&)> run;
        /// Of `solids()`.
        std::size_t solid = 0;
    };
    const std::vector<Point>& points() const { return points_; }
    const std::vector<Shape>& shapes() const { return shapes_; }
    const std::vector<Command>& commands() const { return commands_; }
    const std::vector<Solid>& solids() const { return solids_; }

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
    void addSolid(Solid solid, const TexturePtr& texture, const Shader* shader);
    /// Adds the model to the models just before it when it is drawn as they are, and answers whether it did.
    bool joinLastSolid(const Solid& solid, const TexturePtr& texture, const Shader* shader);

    /// The corners of the last solid, while it holds several models.
    std::shared_ptr<Mesh> joined;
    const Rect& visibleBox() const { return clips.empty() ? shown_ : clips.back().box; }

    Rect shown_;
    float pixelsPerPoint_;
    std::vector<Point> points_;
    std::vector<Shape> shapes_;
    std::vector<Command> commands_;
    std::vector<Clip> clips;
    int masksOpen = 0;
    bool flatCamera = true;
    /// Whether the present camera shows the plane z = 0 as the window's camera does.
    bool flatPlane = true;
    std::vector<Solid> solids_;
    std::vector<LightSource> lights_;
    std::optional<Camera> camera_;
    unsigned cameraFlag_ = 1;
};

} // namespace nivaro
