/*
 * Runs the game frame by frame with a scripted host, a manual clock and, unless the caller brings
 * a device, scripted audio. start() builds these into the config, keeps plain pointers to them and
 * moves the config into the engine; restart() ends that engine and goes through start() again.
 * Touches, text and the back key are queued for a later step(), while refusals are thrown through
 * require().
 */
#include "apps/drive/Harness.h"

#include "apps/drive/AbsentResources.h"
#include "apps/drive/ScriptedAudioDevice.h"
#include "engine/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/draw/Renderer.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "game/shell/AppDelegate.h"
#include "game/shell/ChangeSceneLoad.h"

#include <fmt/core.h>

#include <stdexcept>

namespace nivaro {
namespace {

constexpr int longestBootFrames = 20 * framesPerSecond;

void require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

// Success is judged by the director's pending scene, which must differ from the one before the
// request.
void ask(const ChangeSceneLoad::ChangeSceneData& request) {
    const Scene* pending = director().pendingScene();
    goTo(request);
    require(director().pendingScene() != pending,
            fmt::format("no scene was built for type {}, game {}, mode {}", static_cast<int>(request.type),
                        request.gameID, request.modeID));
}

// Moving the slot later leaves the object where it is, so the pointer returned stays good for as
// long as the new owner keeps it.
template <class Kind, class Slot, class... Arguments>
Kind* install(std::unique_ptr<Slot>& slot, Arguments&... arguments) {
    slot = std::make_unique<Kind>(arguments...);
    return static_cast<Kind*>(slot.get());
}

} // namespace

Harness::Harness(HarnessOptions wanted) : options(std::move(wanted)) {
    // The temporary folder is held by a member declared before the engine, so it lasts through
    // restarts and is destroyed only after the engine.
    if (options.dataFolder.empty())
        options.dataFolder = temporaryData.emplace().path();
    start();
}

// Defaulted here because the header only declares Engine, and unique_ptr needs the whole type to
// delete it.
Harness::~Harness() = default;

void Harness::start() {
    EngineConfig config{.frameSize = options.frameSize,
                        .language = options.language,
                        .seed = options.seed,
                        .packageFolder = options.packageFolder,
                        .writableFolder = options.dataFolder};
    host_ = install<ScriptedHost>(config.host, log);
    if (options.makeAudioDevice)
        config.audioDevice = options.makeAudioDevice();
    else
        audioDevice = install<ScriptedAudioDevice>(config.audioDevice, log);
    clock_ = install<ManualClock>(config.clock, options.clock);
    log.setFrame(0);
    engine = std::make_unique<Engine>(std::move(config));
    holdWorkers();
    files().setMissingObserver([this](const std::string& file) {
        if (isMeantToBeAbsent(file))
            return;
        // Logged first, so the event is kept even if an override of onMissing() throws.
        log.add({OutsideEvent::Kind::missing, file});
        onMissing(file);
    });
}

void Harness::launch() {
    require(!isLaunched(), "the game is launched already");
    require(engine->launch(std::make_unique<AppDelegate>()), "the launch failed");
}

bool Harness::isLaunched() const {
    return engine->isLaunched();
}

void Harness::requireLaunched() const {
    require(isLaunched(), "the game is not launched");
}

int Harness::boot() {
    if (!isLaunched())
        launch();
    int frames = 0;
    // The current type alone is not enough; the loop also waits until no scene is pending. Called
    // at a settled main menu, it answers 0.
    for (; ChangeSceneLoad::GetInstance().curSceneType != Screen::mainMenu || director().pendingScene(); ++frames) {
        require(frames < longestBootFrames, "the main menu did not come up");
        step();
    }
    return frames;
}

void Harness::restart() {
    // The clock went into the engine with the config, so its time is read before the reset;
    // otherwise the new game would start at the old time.
    options.clock = clock_->seconds();
    engine.reset();
    start();
}

void Harness::step(int frames) {
    requireLaunched();
    // A quit ends the loop early. The clock advances after the frame, so the frame still sees the
    // time before it.
    for (int frame = 0; frame < frames && !director().hasQuit(); ++frame) {
        if (!engine->isInBackground())
            runFrame();
        clock_->advanceFrame();
    }
}

void Harness::runFrame() {
    waitForWorkers();
    // Numbered one ahead: with the director at 41, what the host and the frame do is logged under
    // 42.
    log.setFrame(director().frame() + 1);
    host_->beforeFrame();
    engine->runFrame();
    if (options.drawEveryFrame)
        draw();
}

void Harness::open(int type, int game, int mode) {
    requireLaunched();
    ask({.type = static_cast<Screen>(type), .transition = Slide::none, .gameID = game, .modeID = mode});
    step();
}

void Harness::openPhotoEditor(const std::string& path) {
    requireLaunched();
    ask({.type = Screen::photoEditor, .transition = Slide::none, .text = path});
    step();
}

int Harness::screenType() const {
    return static_cast<int>(ChangeSceneLoad::GetInstance().curSceneType);
}

void Harness::fingerDown(Vec2 point, int finger) {
    input().queueTouch(TouchPhase::Began, finger, point);
}

void Harness::fingerMove(Vec2 point, int finger) {
    input().queueTouch(TouchPhase::Moved, finger, point);
}

void Harness::fingerUp(Vec2 point, int finger) {
    input().queueTouch(TouchPhase::Ended, finger, point);
}

void Harness::tap(Vec2 point) {
    requireLaunched();
    fingerDown(point);
    step();
    fingerUp(point);
    step();
}

void Harness::tilt(float x, float y, float z) {
    input().setAcceleration({x, y, z});
}

void Harness::type(const std::string& text) {
    require(input().textFocus(), "no text field has the focus");
    input().queueText(text);
}

void Harness::pressBack() {
    requireLaunched();
    // The host's listener hears of it at once, while the key waits in the queue.
    host_->listener().onBackPressed();
    input().queueBackKey();
}

void Harness::enterBackground() {
    requireLaunched();
    engine->enterBackground();
}

void Harness::enterForeground() {
    requireLaunched();
    engine->enterForeground();
}

std::vector<std::string> Harness::soundsPlaying() const {
    return audioDevice ? audioDevice->playing() : std::vector<std::string>();
}

bool Harness::isSoundPaused() const {
    return audioDevice->isPaused();
}

void Harness::draw() {
    require(renderer().drawOffscreen(), "there is no OpenGL to draw with");
}

void Harness::screenshot(const std::string& file) {
    const Image shot = renderer().screenshot();
    require(!shot.empty(), "there is no OpenGL to draw with");
    require(shot.save(file, Image::Format::Png), "cannot write " + file);
}

} // namespace nivaro
