#include "engine/draw/Renderer.h"

#include "engine/core/FreePages.h"
#include "engine/core/Services.h"
#include "engine/draw/gl/Offscreen.h"
#include "engine/draw/gl/Painter.h"
#include "engine/draw/gl/WarmUp.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace nivaro {
namespace {

constexpr float largestTargetSide = 8192;

bool isDrawable(Size pixels) {
    return pixels.width >= 1 && pixels.height >= 1 && pixels.width <= largestTargetSide &&
           pixels.height <= largestTargetSide;
}

/// What software GL compiles to sample pixels goes by their kind and not their size, but for whether each side is a
/// power of two: the pixels that the warm-up copies need be no larger than this.
float warmingSide(float side) {
    constexpr int most = 256;
    const auto whole = static_cast<unsigned>(side);
    if (whole <= most)
        return side;
    return std::has_single_bit(whole) ? most : most - 1;
}

float pixelsPerPoint(Size framePixels, Size designSize) {
    return std::min(framePixels.width / designSize.width, framePixels.height / designSize.height);
}

} // namespace

Rect viewportFor(Size framePixels, Size designSize) {
    // The slack keeps the side that fits exactly from losing a pixel to rounding.
    constexpr float slack = 0.01f;
    const Size exact = designSize * pixelsPerPoint(framePixels, designSize);
    const Size size{std::floor(exact.width + slack), std::floor(exact.height + slack)};
    return {{std::floor((framePixels.width - size.width) / 2), std::floor((framePixels.height - size.height) / 2)},
            size};
}

struct Renderer::State {
    /// Where a frame goes.
    enum class Target { window, frame };

    bool usesWindow = false;
    std::function<bool(bool, bool)> windowDepth;
    std::optional<OffscreenContext> context;
    std::optional<Painter> painter;
    std::optional<PictureCopy> copy;
    std::optional<Framebuffer> frame;
    /// Where the window's frames that need depth or stencil are drawn, when the window has neither.
    std::optional<Framebuffer> deepFrame;
    /// By the frame drawn last.
    bool deepFrameUsed = false;
    /// Whether the last frame was the first in a row drawn apart, with pixels made for it.
    bool apartOnce = false;
    std::optional<bool> windowIsDeep;
    DrawList list;
    int drawCalls = 0;
    std::vector<std::weak_ptr<Texture>> prepared;
    bool warmsUp = false;
    std::vector<std::shared_ptr<const Shader>> warmedPrograms;
    bool lettingGo = false;
    /// What was drawn into last, and at what size: a depth buffer is kept only in the same one.
    const void* lastTarget = nullptr;
    Size lastPixels;
    /// Software GL keeps the window's depth buffer from frame to frame; other drivers may not.
    std::optional<bool> windowKeepsDepth;

    bool makeReady() {
        if (!usesWindow && !(context ? *context : context.emplace()).makeCurrent())
            return false;
        if (!painter) {
            painter.emplace();
            copy.emplace();
        }
        return true;
    }

    int paint(const Rect& viewport, Color background) {
        const int calls = painter->paint(list, viewport, background);
        // Letting go of the textures lets the caches see which are unused.
        list.reset({}, 1);
        return calls;
    }

    /// Before drawing into a target; null for one that is new or may not keep its depth buffer.
    void drawInto(const void* target, Size pixels) {
        const bool same = target && target == lastTarget && pixels == lastPixels;
        if (!same)
            painter->forgetDepth();
        lastTarget = target;
        lastPixels = pixels;
    }

    bool keepsWindowDepth() {
        if (!windowKeepsDepth) {
            const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
            const std::string_view renderer = name ? name : "";
            windowKeepsDepth = renderer.find("llvmpipe") != std::string_view::npos ||
                               renderer.find("softpipe") != std::string_view::npos;
        }
        return *windowKeepsDepth;
    }

    /// Binds what a frame is drawn into, and answers the framebuffer to copy into the window once it is drawn, if
    /// any.
    Framebuffer* bind(Target target, Size pixels, bool deep, bool atOnce) {
        if (target == Target::frame) {
            // Its depth and stencil are made when first needed, and hold nothing of ours then.
            if (deep && !frame->hasDepthAndStencil())
                lastTarget = nullptr;
            frame->bind(deep);
            drawInto(&*frame, pixels);
            return nullptr;
        }
        const std::optional<bool> wasDeep = windowIsDeep;
        // The window makes its surface with depth and stencil in the frame after the first that needs them, which was
        // drawn apart: those pixels go first, so as not to be held beside the new surface's.
        const bool dropped = windowDepth && deep && std::exchange(apartOnce, false);
        if (dropped)
            deepFrame.reset();
        if (windowDepth)
            windowIsDeep = windowDepth(deep, atOnce);
        // A surface made again holds no depth of ours.
        if (windowIsDeep != wasDeep)
            lastTarget = nullptr;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!windowIsDeep) {
            GLint depthBits = 0, stencilBits = 0;
            glGetIntegerv(GL_DEPTH_BITS, &depthBits);
            glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
            windowIsDeep = depthBits > 0 && stencilBits > 0;
        }
        if (!deep || *windowIsDeep) {
            // Once the window has them, the pixels that stood in for it go.
            if (deep)
                deepFrame.reset();
            static const char window = 0;
            drawInto(keepsWindowDepth() ? &window : nullptr, pixels);
            return nullptr;
        }
        deepFrameUsed = true;
        if (!deepFrame || deepFrame->size() != pixels) {
            // Where the window keeps its surface, they are made once more and then kept.
            apartOnce = !atOnce && !dropped;
            deepFrame.emplace(pixels.width, pixels.height);
            lastTarget = nullptr;
        }
        if (deepFrame->bind()) {
            drawInto(&*deepFrame, pixels);
            return &*deepFrame;
        }
        // Drawn without them, what depth and stencil would hide shows.
        deepFrame.reset();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        drawInto(nullptr, pixels);
        return nullptr;
    }

    int paint(const DrawList& drawn, Target target, Size pixels, const Rect& viewport, Color background,
              std::optional<bool> deep = {}) {
        Framebuffer* apart = bind(target, pixels, deep.value_or(Painter::needsDepthOrStencil(drawn)), deep.has_value());
        if (viewport.size() != pixels) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        int calls = painter->paint(drawn, viewport, background);
        if (apart) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            copy->draw(*apart);
            ++calls;
        }
        return calls;
    }

    /// Software GL compiles apart for each kind of pixels drawn into: with depth and stencil and without. In a window
    /// made without them, the copy of a game's first frame with depth, drawn apart, is compiled too. What is drawn
    /// into those pixels apart is compiled in that frame: compiled for all of the list, it would hold some megabytes
    /// for good.
    void warm(const DrawList& warming, Target target, Size pixels, const Rect& viewport) {
        paint(warming, target, pixels, viewport, colors::clear, false);
        returnFreePages();
        if (target == Target::window && windowDepth && !windowIsDeep.value_or(true)) {
            const Size small{warmingSide(pixels.width), warmingSide(pixels.height)};
            Framebuffer apart(static_cast<int>(small.width), static_cast<int>(small.height));
            if (apart.bind(false)) {
                glClearColor(0, 0, 0, 1);
                glClear(GL_COLOR_BUFFER_BIT);
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
                copy->draw(apart);
            }
        }
        paint(warming, target, pixels, viewport, colors::clear, true);
        returnFreePages();
    }

    void drawScenes(Size pixels, Target target, const std::vector<Node*>& panels = {}) {
        const Size design = director().designSize();
        const Rect viewport = viewportFor(pixels, design);
        // Less than a pixel of the design may be cut off, so that a point is exactly as wide as it is high.
        const float density = pixelsPerPoint(pixels, design);
        const Rect shown{0, 0, viewport.width / density, viewport.height / density};
        if (std::exchange(warmsUp, false)) {
            // The list points at the programs.
            const auto programs = std::exchange(warmedPrograms, {});
            const DrawList warming = warmUpList(shown, density, programs);
            painter->setWaitingForEachCall(true);
            warm(warming, target, pixels, viewport);
            // The models' programs are let go once the loading has gone, and come back in a game from their binary
            // form. What software GL compiles for a program goes by what it was linked into, which after a first
            // compile differs from what comes back: they are warmed up as they come back too.
            painter->compiledPrograms().markUnused();
            painter->compiledPrograms().deleteUnused();
            warm(warming, target, pixels, viewport);
            painter->setWaitingForEachCall(false);
        }
        list.reset(shown, density);
        director().drawScenes(list);
        list.fill({}, list.shown(), colors::black.withAlpha(director().veilOpacity()));
        for (Node* panel : panels)
            panel->drawTree(list, {});
        deepFrameUsed = false;
        drawCalls = paint(list, target, pixels, viewport, director().clearColor().withAlpha(255));
        // Letting go of the textures lets the caches see which are unused.
        list.reset({}, 1);
        if (std::exchange(lettingGo, false)) {
            const bool dropped = painter->textures().dropUndrawn();
            if (painter->compiledPrograms().deleteUnused() || dropped)
                returnFreePages();
            if (!deepFrameUsed)
                deepFrame.reset();
        }
        for (const std::weak_ptr<Texture>& each : prepared)
            if (const TexturePtr texture = each.lock())
                painter->textures().prepare(texture);
        prepared.clear();
    }
};

Renderer& renderer() {
    return service<Renderer>();
}

Renderer::Renderer() : state(std::make_unique<State>()) {}

Renderer::~Renderer() {
    if (state->context)
        state->context->makeCurrent();
}

void Renderer::useCurrentContext(std::function<bool(bool depth, bool atOnce)> windowDepth) {
    state->usesWindow = true;
    state->windowDepth = std::move(windowDepth);
    state->windowIsDeep.reset();
    // A context or surface given anew holds no depth of ours.
    state->lastTarget = nullptr;
}

void Renderer::drawToWindow(Size pixels, const std::vector<Node*>& panels) {
    if (pixels.width < 1 || pixels.height < 1 || !state->makeReady())
        return;
    state->drawScenes(pixels, State::Target::window, panels);
}

bool Renderer::drawOffscreen() {
    const Size pixels = director().frameSize();
    if (!isDrawable(pixels) || !state->makeReady())
        return false;
    if (!state->frame || state->frame->size() != pixels) {
        state->frame.emplace(pixels.width, pixels.height);
        state->lastTarget = nullptr;
    }
    if (!state->frame->bind(false))
        return false;
    state->drawScenes(pixels, State::Target::frame);
    glFinish();
    return true;
}

Image Renderer::screenshot() {
    return drawOffscreen() ? state->frame->read() : Image();
}

Image Renderer::capture(Node& node, const Rect& area, Color background) {
    if (!isDrawable(area.size()) || !state->makeReady())
        return {};
    Framebuffer target(area.width, area.height);
    if (!target.bind())
        return {};
    state->drawInto(nullptr, area.size());
    state->list.reset({area.origin(), target.size()}, 1);
    node.drawTree(state->list, {});
    state->paint({{}, target.size()}, background);
    return target.read();
}

void Renderer::prepare(TexturePtr texture) {
    // Held loosely: a picture that goes before it is drawn is not decoded for nothing.
    std::erase_if(state->prepared, [](const auto& each) { return each.expired(); });
    if (texture)
        state->prepared.push_back(texture);
}

void Renderer::warmUp(std::vector<std::shared_ptr<const Shader>> modelPrograms) {
    state->warmsUp = true;
    state->warmedPrograms = std::move(modelPrograms);
}

void Renderer::letGoOfUnused() {
    if (!state->painter)
        return;
    state->painter->compiledPrograms().markUnused();
    state->lettingGo = true;
}

RenderStats Renderer::stats() const {
    if (!state->painter)
        return {};
    return {state->drawCalls, state->painter->textures().count(), state->painter->textures().bytes(),
            state->painter->compiledPrograms().count()};
}

} // namespace nivaro
