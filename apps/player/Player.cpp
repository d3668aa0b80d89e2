#include "apps/player/Player.h"

#include "apps/player/DesktopHost.h"
#include "apps/player/FramePacer.h"
#include "engine/audio/MixerDevice.h"
#include "engine/draw/Image.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "game/shell/AppDelegate.h"

#include <fmt/core.h>

#include <random>
#include <thread>
#include <utility>

namespace nivaro {

namespace {

/// The shape of a window that is not given a size.
constexpr Size phone{640, 1136};

} // namespace

// The engine is started once the display is open: opening it reads the input method's table of key sequences a
// character at a time, and each read takes a lock as soon as there is a second thread.
Player::Player(const PlayerOptions& options)
    : window(options.size, AppDelegate::surfaceFormat,
             [&] { starting = std::async(std::launch::async, &Player::start, std::cref(options)); }),
      controls([this](Vec2 fraction) { return toDesign(fraction); }), target(options.target) {
    Start started = starting.get();
    desktop = started.desktop;
    engine = std::move(started.engine);
    director().setFrameSize(window.pixels());
    // The layout was chosen by the portrait window, so a wide screen shows the same game between bars.
    if (options.fullscreen)
        window.fillScreen();
    renderer().useCurrentContext([this](bool depth, bool atOnce) { return window.drawWithDepth(depth, atOnce); });
    if (!engine->launch(std::make_unique<AppDelegate>()))
        throw std::runtime_error("the game could not be launched");
}

Player::~Player() {
    desktop->dropPanels();
}

/// On a thread of its own, while the window opens: nothing here waits for the window, whose size is not known yet.
Player::Start Player::start(const PlayerOptions& options) {
    const Size frame = options.size.value_or(phone);
    Start started;
    started.engine = std::make_unique<Engine>(configure(options, frame, started.desktop));
    textureCache().decodeAhead(AppDelegate::firstPicture(frame), options.cacheFolder);
    return started;
}

EngineConfig Player::configure(const PlayerOptions& options, Size frame, DesktopHost*& desktop) {
    auto host = std::make_unique<DesktopHost>();
    desktop = host.get();
    return {.frameSize = frame,
            .language = options.language,
            .seed = std::random_device()(),
            .writableFolder = options.dataFolder,
            .host = std::move(host),
            .audioDevice = openMixerDevice(),
            .httpTransport = sendOverNetwork};
}

void Player::run() {
    using Steady = std::chrono::steady_clock;
    FramePacer pacer;
    // The first frame is due at once.
    auto last = Steady::now() - std::chrono::duration_cast<Steady::duration>(pacer.untilNextFrame());
    while (!director().hasQuit()) {
        controls.setWindowSize(window.size());
        if (engine->isInBackground())
            SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);

        const auto now = Steady::now();
        const int frames = pacer.advance(now - std::exchange(last, now));
        if (engine->isInBackground())
            continue;
        for (int frame = 0; frame < frames && !director().hasQuit(); ++frame)
            runFrame();
        if (frames == 0) {
            std::this_thread::sleep_for(pacer.untilNextFrame());
            continue;
        }
        draw();
        // Nothing needs the icon before the first frame, and it goes to the display whole.
        if (!hasIcon) {
            window.setIcon(Image::load("icon.png"));
            hasIcon = true;
        }
    }
}

void Player::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        // A phone's game is always sent to the background before it ends, and it keeps its books there.
        engine->enterBackground();
        director().quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window);
    } else if (event.type == SDL_DROPFILE) {
        desktop->takeDroppedFile(event.drop.file);
        SDL_free(event.drop.file);
    } else if (desktop->isVideoPlaying()) {
        handleDuringVideo(event);
    } else {
        controls.handle(event);
    }
}

void Player::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        controls.releaseAll();
        engine->enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        engine->enterForeground();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        controls.releaseAll();
        break;
    default:
        break;
    }
}

void Player::handleDuringVideo(const SDL_Event& event) {
    if (const auto point = controls.pressOf(event))
        desktop->pressVideo(*point);
    else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE)
        desktop->closeVideo();
}

void Player::runFrame() {
    desktop->advance(controls.voice());
    // The video covers the game, which waits for it.
    if (desktop->isVideoPlaying()) {
        controls.releaseAll();
        return;
    }
    controls.beforeFrame();
    engine->runFrame();
    if (target && ChangeSceneLoad::GetInstance().curSceneType == Screen::mainMenu)
        goToTarget();
}

void Player::goToTarget() {
    const auto request = *std::exchange(target, std::nullopt);
    goTo(request);
    if (ChangeSceneLoad::GetInstance().curScene)
        return;
    throw std::runtime_error(request.type == Screen::game
                                 ? fmt::format("there is no game {}:{}", request.gameID, request.modeID)
                                 : fmt::format("there is no screen {}", static_cast<int>(request.type)));
}

void Player::draw() {
    const Node* field = input().textFocus();
    window.setTextInput(field ? std::optional(toWindow(field->worldBox())) : std::nullopt);
    window.setBusyCursor(desktop->isBusy());
    renderer().drawToWindow(window.pixels(), desktop->panels());
    window.present();
}

Vec2 Player::toDesign(Vec2 fraction) const {
    const Rect shown = viewportFor(window.pixels(), windowSize());
    const Vec2 pixel = window.pixels().at({fraction.x, 1 - fraction.y}) - shown.origin();
    return windowSize().at({pixel.x / shown.width, pixel.y / shown.height});
}

SDL_Rect Player::toWindow(const Rect& design) const {
    const Rect shown = viewportFor(window.size(), windowSize());
    const auto scaled = [&](float points) { return static_cast<int>(points * shown.width / windowSize().width); };
    return {static_cast<int>(shown.x) + scaled(design.x),
            static_cast<int>(window.size().height - shown.y) - scaled(design.top()), scaled(design.width),
            scaled(design.height)};
}

} // namespace nivaro
