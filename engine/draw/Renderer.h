#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Texture.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace nivaro {

struct Shader;

class Node;

struct RenderStats {
    /// Of the frame drawn last.
    int drawCalls = 0;
    /// What GL holds.
    int textures = 0;
    std::size_t textureBytes = 0;
    /// Linked, the painter's own among them.
    int programs = 0;
};

/// Where the design size lies in a frame, in whole pixels from its bottom left: as large as fits, and centred.
Rect viewportFor(Size framePixels, Size designSize);

/// Turns the director's scenes into pixels with OpenGL ES 2.0. Unless it is given a window's context, its first
/// drawing brings up an off-screen one; where there is none to be had, that is logged and images come out empty.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// From now on it uses the calling thread's current context, which must outlive it. Before each frame it asks
    /// `windowDepth`, where given, for a window surface with depth and stencil or one without (at once, or after
    /// some frames), and it answers whether the surface has them; without it, the window's own are asked once.
    /// Where the window has no depth and stencil, the frames that need them are drawn apart and copied into it.
    void useCurrentContext(std::function<bool(bool depth, bool atOnce)> windowDepth = {});
    /// Draws the present frame into that context's window, which is this large now. The caller swaps the buffers.
    /// `panels` belong to no scene and are drawn above everything.
    void drawToWindow(Size pixels, const std::vector<Node*>& panels = {});
    /// Draws the present frame off screen at the director's frame size, and waits until GL has finished.
    bool drawOffscreen();
    /// The present frame at the director's frame size.
    Image screenshot();
    /// What a node and its children show of `area`, a rectangle in its parent's space, at one pixel a point.
    Image capture(Node& node, const Rect& area, Color background = colors::clear);

    /// Decodes a picture that nothing shows yet right after the next frame is drawn, so that the frame that first
    /// shows it need not: for a game that knows what comes next and when it can spare the time. It may be dropped for
    /// room again, or once a scene has gone, as any picture that is not drawn.
    void prepare(TexturePtr texture);

    /// Before the next frame, draws each kind of shape that it can draw, where that frame then covers it, so that
    /// software GL has compiled what each needs before a frame that matters waits for it. For a loading screen.
    /// Models are drawn with each of `modelPrograms` too, the programs that games will give their models.
    void warmUp(std::vector<std::shared_ptr<const Shader>> modelPrograms = {});
    /// Once a scene has gone: the programs that the next frame does not draw with are deleted after it, but the
    /// painter's own, and kept as binaries (`Programs::deleteUnused`); and the pictures with textures of their own
    /// that neither it nor the two scenes before have drawn are dropped from GL, to be decoded again when next drawn
    /// (`TextureStore::dropUndrawn`).
    void letGoOfUnused();

    RenderStats stats() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

Renderer& renderer();

} // namespace nivaro
