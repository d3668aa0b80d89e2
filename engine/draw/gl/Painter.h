#pragma once

#include "engine/draw/gl/Batcher.h"
#include "engine/draw/gl/Programs.h"
#include "engine/draw/gl/SolidPainter.h"
#include "engine/draw/gl/TextureStore.h"

namespace nivaro {

/// Carries out draw lists in the current GL context, which must outlive it.
class Painter {
public:
    /// Paints the list over `background` into `viewport` of the bound framebuffer, and answers the draw calls made.
    int paint(const DrawList& list, const Rect& viewport, Color background);
    /// Whether painting the list uses depth or stencil: a mask, a camera whose models write depth, or a command of
    /// its own.
    static bool needsDepthOrStencil(const DrawList& list);

    const TextureStore& textures() const { return store; }
    TextureStore& textures() { return store; }
    const Programs& compiledPrograms() const { return programs; }
    Programs& compiledPrograms() { return programs; }
    /// Software GL holds what each call of a frame will draw until the frame is drawn, in bins for every tile that
    /// the call reaches. For a frame of a great many large calls, which only prepares what later frames draw, waiting
    /// for each call keeps to one call's bins at a time.
    void setWaitingForEachCall(bool waits) { waitsForEachCall = waits; }
    /// The bound framebuffer's depth is no longer what the last paint left in it, as after drawing into another, so
    /// that the next camera that tests depth clears all of it. Without this, a camera clears only where models wrote
    /// depth since the last clear, and none at all where nothing did: software GL pays for every pixel that it clears.
    void forgetDepth() { depthWritten.reset(); }

private:
    struct Mask {
        bool inverted;
        float alphaThreshold;
        /// Its shapes are still being drawn into the stencil buffer.
        bool open = true;
    };

    /// The last shape that hides everything before it. A picture that might is uploaded to learn whether it does, so
    /// that what it hides is never decoded.
    std::optional<std::size_t> findCover();
    /// Whether the solids of a camera leave no pixel of the view as it was, so that clearing it is wasted.
    bool isFilledBySolids();
    /// Whether a shape drawn through a camera covers all that it shows.
    bool fillsTheView(const DrawList::Shape& shape, const Matrix& worldToClip) const;
    /// The colour of a shape that is one flat colour and hides what is behind it: filling with it is a clear.
    std::optional<Color> plainColorOf(const DrawList::Shape& shape) const;
    /// Whether each pixel of its picture falls on exactly one of the target.
    bool isPixelForPixel(const DrawList::Shape& shape) const;
    /// Whether a picture is drawn by shading its corners, as it may be where nothing else reads its pixels.
    bool isShadedRamp(const DrawList::Shape& shape) const;
    void resetState();
    /// The one opaque colour that a shape is drawn over, where that is known: a plain block that holds all of it, or
    /// the clear, with nothing else in between. Blending over it can then be done once for the shape's corners.
    std::optional<Color> groundUnder(const DrawList::Shape& shape, std::size_t first) const;
    /// The opaque colour that a shape leaves on every pixel of its box, where it is one.
    std::optional<Color> solidColorOf(const DrawList::Shape& shape) const;
    /// Counts a draw call just made.
    void called();
    void drawShapes(std::size_t first, std::size_t end);
    void drawBatch(const Batcher::Batch& batch);
    /// With the picture filtered or not, where the shapes sample one.
    void drawCall(std::span<const DrawList::Shape* const> shapes, BatchState::Part part,
                  std::optional<bool> unfiltered);
    /// Answers whether it has added the shape's vertices.
    /// Whether the shape is drawn by its picture's outline, when it covers at least that many square pixels.
    bool isOutlined(const DrawList::Shape& shape, float smallestArea) const;
    /// Whether an opaque lower part of its picture is drawn apart, without blending.
    bool hasOpaqueBottom(const DrawList::Shape& shape) const;
    bool hasPlainEnds(const DrawList::Shape& shape) const;
    bool addOutlined(const DrawList::Shape& shape, BatchState::Part part);
    bool addOutlinedQuad(std::span<const DrawList::Point> points, const TexturePlacement& placement,
                         BatchState::Part part);
    /// With their places in the texture, which lie in `area` of the GL texture.
    void addPoints(std::span<const DrawList::Point> points, const Rect& area);
    void addRampPoints(const DrawList::Shape& shape);
    bool applyState(const BatchState& state);
    void applyClip(const std::optional<Rect>& clip) const;
    void applyMasks() const;
    const Mask* openMask() const;
    /// Around all that a mask and what it clips draw, where the stencil must be cleared for it; none when unknown.
    std::optional<Rect> reachOf(const DrawList::Command& mask) const;
    void run(const DrawList::Command& command);
    /// A sky or backdrop at the far end of the depth waits for the opaque models that come after it, so that the
    /// depth test leaves out what they hide of it; whatever else comes first lets it draw.
    bool isFar(const DrawList::Command& command) const;
    bool hidesTheFar(const DrawList::Command& command) const;
    void drawTheFar(std::vector<const DrawList::Command*>& far);
    /// Whether anything that a camera shows writes the depth buffer, or might.
    static bool writesDepth(const DrawList& list, const DrawList::Command& setCamera);
    const TexturePlacement& placementOf(const DrawList::Shape& shape) const;
    /// In whole pixels of the framebuffer, left and bottom in, right and top out.
    struct PixelBox {
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;

        bool empty() const { return right <= left || top <= bottom; }
        PixelBox united(const PixelBox& other) const;
    };
    /// Where the models that a camera shows may write depth, within the viewport; none when that is not known.
    std::optional<PixelBox> depthReach(const DrawList::Command& setCamera) const;
    /// Where a solid's triangles may land; none when some of it lies behind the eye.
    std::optional<PixelBox> reachOf(const DrawList::Solid& solid) const;
    /// Sets the depth buffer to the far end wherever it may hold anything else, with the stencil too where no mask is
    /// open.
    void clearDepth();

    TextureStore store;
    Programs programs;
    Batcher batcher;
    std::vector<TexturePlacement> placements;
    /// For each shape: what it is blended over on the processor, and the one colour that it leaves, where known.
    std::vector<std::optional<Color>> grounds, solidColors;
    /// The colour cleared to, while nothing has been drawn over it but the shapes of the first run.
    std::optional<Color> clearGround;
    std::vector<DrawList::Point> vertices;
    /// Of a batch that samples: the shapes drawn one to one before the others, the others, and those drawn one to
    /// one after them.
    std::vector<const DrawList::Shape*> exactShapes, otherShapes, lastShapes;
    enum class Run : std::uint8_t { first, filtered, last };
    /// For each shape of the batch.
    std::vector<Run> runs;
    /// Each has one bit of the stencil buffer, in order.
    std::vector<Mask> masks;

    const DrawList* list = nullptr;
    /// The list's shapes without those that are covered.
    std::span<const DrawList::Shape> shapes;
    Rect viewport;
    Matrix worldToClip;
    int drawCalls = 0;
    bool waitsForEachCall = false;
    /// Under a camera of its own.
    bool depthTested = false;
    /// Whether anything has been drawn since the present camera was set.
    bool drawnUnderCamera = false;
    std::optional<Camera> camera;
    /// Where the depth buffer may differ from the far end that it is cleared to; none when not known.
    std::optional<PixelBox> depthWritten;
    SolidPainter solids{programs};
};

} // namespace nivaro
